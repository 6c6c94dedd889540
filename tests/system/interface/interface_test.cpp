// The interface tree: walks and their order, lookups, copies, typed getters
// and the visibility tests.
#include <gtest/gtest.h>

#include <memory>

#include "test_support.h"
#include "xqsystem/xqinterface.h"

using namespace XqSystem;
using XqTest::XqMessageCapture;
using XqTest::XqStrictness;

namespace {

// Builds trees of categories and parameters in memory and checks how they are walked, searched,
// copied and read. Add and Category create a node through its parent and then set its name and
// order, the two keys of the sorted walks. Names runs an iterator to its end and collects the
// names, so that a walk is compared as one list. Other tests compare node addresses, which tells
// nodes of equal name apart and shows whether a copy has nodes of its own.
XqParameter* Add(XqInterface& itf, const char* type, const char* name, int order = 0) {
  XqParameter* p = itf.AddParamter(type);
  p->SetName(name);
  p->SetOrder(order);
  return p;
}

XqInterface* Category(XqInterface& itf, const char* name, int order = 0) {
  XqInterface* c = itf.AddInterface();
  c->SetName(name);
  c->SetOrder(order);
  return c;
}

// Serves parameters and categories alike, since both offer GetName.
template <class T>
std::vector<std::string> Names(XqIterBase<T>* iter) {
  std::vector<std::string> names;
  for (XqIter<T> it(iter); it; ++it) names.push_back(it->GetName());
  return names;
}

using Strings = std::vector<std::string>;

}  // namespace

// Walks over the parameters, sorted and in insertion order; parameters of
// one name keep their order.
TEST(InterfaceWalks, SortedAndInsertionOrders) {
  XqInterface itf;
  Add(itf, "string", "b");
  Add(itf, "string", "a");
  Add(itf, "string", "B");
  // The argument false gives the sorted walk and true the insertion order. Names are compared by
  // character code, so the capital B comes before a.
  EXPECT_EQ(Names(itf.GetParameters(false)), (Strings{"B", "a", "b"}));
  EXPECT_EQ(Names(itf.GetParameters(true)), (Strings{"b", "a", "B"}));
  Add(itf, "int", "z", -1);
  // The order number counts before the name: z at -1 leads the parameters whose order is 0.
  EXPECT_EQ(Names(itf.GetParameters(false)), (Strings{"z", "B", "a", "b"}));

  XqInterface same;
  XqParameter* first = Add(same, "int", "x");
  XqParameter* second = Add(same, "int", "x");
  XqIter<XqParameter> it(same.GetParameters(false));
  // Both parameters are named x, so only their addresses can show that the first one added comes
  // first.
  EXPECT_EQ(&*it, first);
  ++it;
  EXPECT_EQ(&*it, second);

  XqInterface empty;
  XqIter<XqParameter> none(empty.GetParameters(true));
  EXPECT_FALSE(none);
  // This iterator is held as a bare pointer and not handed to an XqIter, so the test has to delete
  // it. Going to the end of an empty walk must leave it invalid.
  XqIterBase<XqParameter>* sorted = empty.GetParameters(false);
  sorted->ForwardToEnd();
  EXPECT_FALSE(sorted->IsValid());
  delete sorted;
}

TEST(InterfaceWalks, RecursiveCategoryAndParameterWalks) {
  XqInterface root;
  Add(root, "int", "r2");
  Add(root, "int", "r1");
  XqInterface* b = Category(root, "B", 2);
  XqInterface* a = Category(root, "A", 1);
  XqInterface* a2 = Category(*a, "A2");
  XqInterface* a1 = Category(*a, "A1");
  XqInterface* b1 = Category(*b, "B1");
  // Insertion order A2 then A1 with equal orders: the sorted walk puts A1 first,
  // but the direct children of a node are listed in insertion order.
  Add(*b, "int", "b-y");
  Add(*b, "int", "b-x");
  Add(*a, "int", "a-x");
  Add(*a2, "int", "a2-x");
  Add(*a1, "int", "a1-x");
  Add(*b1, "int", "b1-x");
  // B and A come in insertion order, but the descent below them follows the order numbers: the
  // children of A (1) are listed before those of B (2).
  EXPECT_EQ(Names(root.GetInterfaces(true)), (Strings{"B", "A", "A2", "A1", "B1"}));
  // The root's own parameters keep insertion order, r2 before r1. Inside a category they are
  // sorted, so b-x precedes b-y although it was added later.
  EXPECT_EQ(Names(root.GetParameters(true)),
            (Strings{"r2", "r1", "b-x", "b-y", "a-x", "a2-x", "a1-x", "b1-x"}));
  // With false the walk stays on the direct children and sorts them; A2, A1 and B1 do not appear.
  EXPECT_EQ(Names(root.GetInterfaces(false)), (Strings{"A", "B"}));
  EXPECT_EQ(a1->GetParent(), a);
  EXPECT_EQ(b->GetParent(), &root);
}

TEST(InterfaceLookup, ExactAndCaseInsensitive) {
  XqInterface itf;
  XqParameter* in = Add(itf, "string", "-in");
  in->AddAlias("-i");
  XqInterface* cat = Category(itf, "Cat");
  XqInterface* sub = Category(*cat, "Sub");
  XqParameter* deep = Add(*sub, "int", "-deep");
  XqParameter* later = Add(itf, "int", "-i");

  EXPECT_EQ(itf.GetParameter("-i"), in) << "the earlier parameter's alias wins";
  EXPECT_EQ(itf.GetParameter("-deep"), deep);
  // GetParameter is case-sensitive; XqFindParameterNoCase finds the same parameter by name or by
  // alias, at any depth tried here.
  EXPECT_EQ(itf.GetParameter("-IN"), nullptr);
  EXPECT_EQ(XqFindParameterNoCase(itf, "-IN"), in);
  EXPECT_EQ(XqFindParameterNoCase(itf, "-I"), in);
  EXPECT_EQ(XqFindParameterNoCase(itf, "-DEEP"), deep);
  EXPECT_EQ(XqFindParameterNoCase(itf, "-nosuch"), nullptr);
  const XqInterface& constItf = itf;
  EXPECT_EQ(XqFindParameterNoCase(constItf, "-In"), in);

  EXPECT_EQ(itf.GetInterface("Sub"), sub);
  // A category is searched for below the node asked and the node itself is not considered, so Cat
  // does not find Cat.
  EXPECT_EQ(cat->GetInterface("Cat"), nullptr);

  // Removal works from the root on a parameter two levels down. The second attempt with the same
  // pointer finds nothing and returns false.
  EXPECT_TRUE(itf.RemoveParameter(deep));
  EXPECT_EQ(itf.GetParameter("-deep"), nullptr);
  EXPECT_FALSE(itf.RemoveParameter(deep));
  EXPECT_EQ(Names(itf.GetParameters(true)), (Strings{"-in", "-i"}));
  EXPECT_EQ(itf.GetParameter("-i"), in);
  (void)later;
  EXPECT_TRUE(itf.RemoveInterface(sub));
  EXPECT_EQ(itf.GetInterface("Sub"), nullptr);
}

TEST(InterfaceCopies, DeepCopyWithParentLinks) {
  // Lives on the heap so that it can be deleted before the last checks on the copy, which must not
  // depend on any node of the source.
  auto* source = new XqInterface;
  Add(*source, "string", "-a")->AddValue("x");
  XqInterface* cat = Category(*source, "Cat", 3);
  XqInterface* sub = Category(*cat, "Sub");
  Add(*sub, "int", "-n");

  XqInterface copy(*source);
  XqInterface* copyCat = copy.GetInterface("Cat");
  ASSERT_NE(copyCat, nullptr);
  EXPECT_NE(copyCat, cat);
  // Parent links have to lead into the new tree; a link carried over from the source would dangle
  // once the source is deleted.
  EXPECT_EQ(copyCat->GetParent(), &copy);
  EXPECT_EQ(copyCat->GetOrder(), 3);
  XqInterface* copySub = copy.GetInterface("Sub");
  ASSERT_NE(copySub, nullptr);
  EXPECT_EQ(copySub->GetParent(), copyCat);
  EXPECT_EQ(copy.GetParent(), nullptr);
  delete source;
  EXPECT_EQ(copy.GetParameter("-a")->GetValue(0), "x");
  EXPECT_NE(copy.GetParameter("-n"), nullptr);

  XqInterface assigned;
  Add(assigned, "int", "-old");
  // Assignment replaces the former content, so -old disappears, and the top categories get the
  // target as their parent.
  assigned = copy;
  EXPECT_EQ(assigned.GetParameter("-old"), nullptr);
  EXPECT_EQ(assigned.GetInterface("Cat")->GetParent(), &assigned);

  assigned.Clear();
  EXPECT_FALSE(XqIter<XqParameter>(assigned.GetParameters(true)));
  EXPECT_EQ(assigned.GetOrder(), 0);

  XqInterface parent;
  XqInterface* c1 = parent.AddInterface();
  XqInterface* c2 = parent.AddInterface();
  // The link of the first child is checked after the second was added, so that growth of the child
  // list is covered.
  EXPECT_EQ(c1->GetParent(), &parent);
  EXPECT_EQ(c2->GetParent(), &parent);
}

// Typed getters: values and defaults of the right type; a warning for a
// missing parameter, a type mismatch and an unset value.
TEST(InterfaceGetters, TypedGetAndHas) {
  XqInterface itf;
  XqParameter* s = Add(itf, "string", "-s");
  s->SetDefault("dflt");
  s->LoadDefault();
  XqParameter* b = Add(itf, "bool", "-b");
  b->AddValue("yes");
  // AddValue supplies only the text; Load then makes the typed value from it, and "yes" reads as
  // true.
  b->Load();
  Add(itf, "int", "-unset");

  XqMessageCapture messages(XqStrictness::NotStrict);
  EXPECT_EQ(itf.Get<std::string>("-s"), "dflt");
  EXPECT_TRUE(itf.Has<std::string>("-s"));
  EXPECT_TRUE(itf.Get<bool>("-b"));
  // Nothing may be reported up to here, so the messages compared below come from the lookups that
  // follow.
  EXPECT_EQ(messages.Text(), "");

  // A failed Get warns and returns the empty value of its type: false, an empty string or 0. Has
  // answers false without a message, so the six calls leave four warnings.
  EXPECT_FALSE(itf.Get<bool>("nosuch"));
  EXPECT_EQ(itf.Get<std::string>("nosuch"), "");
  EXPECT_EQ(itf.Get<std::string>("-b"), "");
  EXPECT_FALSE(itf.Has<std::string>("-b"));
  EXPECT_EQ(itf.Get<int>("-unset"), 0);
  EXPECT_FALSE(itf.Has<std::string>("-S"));
  EXPECT_EQ(messages.Text(),
            "Warning: XqInterface::Get, requesting value of non-existant parameter nosuch\n"
            "Warning: XqInterface::Get, requesting value of non-existant parameter nosuch\n"
            "Warning: XqInterface::Get, requested parameter -b is not of requested type\n"
            "Warning: XqInterface::Get, requesting value of unset parameter -unset\n");
}

TEST(InterfaceVisibility, SimpleAndVisibleParameters) {
  XqInterface itf;
  Add(itf, "int", "-hidden")->SetVisibility(2);
  XqInterface* cat = Category(itf, "Cat");
  XqParameter* normal = Add(*cat, "int", "-normal");
  normal->SetVisibility(2);
  // Both parameters are at 2, above the level asked for. Lowering the one inside Cat to 1 is
  // enough for the root to answer true, so the check looks into categories.
  EXPECT_FALSE(itf.HasVisibleParameters(1));
  normal->SetVisibility(1);
  EXPECT_TRUE(itf.HasVisibleParameters(1));
  EXPECT_FALSE(itf.HasSimpleParameters());
  // Only visibility 0 counts as simple; at 1 the answer was still false.
  normal->SetVisibility(0);
  EXPECT_TRUE(itf.HasSimpleParameters());
}

// The list iterators step by index; a negative count of Advance or Retreat
// steps the other way, as the other iterators of the family do.
TEST(ListIterators, StepsForwardAndBack) {
  const std::vector<std::string> list{"a", "b", "c"};
  std::unique_ptr<XqIterBase<const std::string>> it(XqMakeListIter(list));
  // The index goes from 0 to 2, back to 1 with Advance(-1), to 2 with Retreat(-1) and to 0 with
  // Retreat(2). Three increments then lead to 3, one past the last element.
  it->Forward(2);
  EXPECT_EQ(it->Current(), "c");
  it->Advance(-1);
  ASSERT_TRUE(it->IsValid());
  EXPECT_EQ(it->Current(), "b");
  it->Retreat(-1);
  ASSERT_TRUE(it->IsValid());
  EXPECT_EQ(it->Current(), "c");
  it->Retreat(2);
  EXPECT_EQ(it->Current(), "a");
  it->Increment();
  it->Increment();
  it->Increment();
  EXPECT_FALSE(it->IsValid()) << "past the end";
  // ForwardToEnd goes to the last element, not past it, and so makes the iterator usable again.
  it->ForwardToEnd();
  EXPECT_EQ(it->Current(), "c");
}
