// Iterators: the handle, the offset kinds, filtering, mapping,
// concatenation, sorting, the stream-driven kind and the empty iterator.
#include "xqsystem/xqiter.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace XqSystem;
using testing::ExitedWithCode;

namespace {

struct Item {
  int value;
  bool deleted = false;
  bool IsDeleted() { return deleted; }
};

template <class T>
class AcceptAll : public XqUnaryPredicate<T> {
 public:
  bool operator()(const T&) const override { return true; }
  AcceptAll* CreateCopy() const override { return new AcceptAll(*this); }
};

// The tests pass predicates as temporaries that are gone after the full expression, so an iterator
// has to work on a copy of its own. CreateCopy makes one of the real type through the base class.
class Even : public XqUnaryPredicate<Item> {
 public:
  bool operator()(const Item& x) const override { return x.value % 2 == 0; }
  Even* CreateCopy() const override { return new Even(*this); }
};

// Walks an iterator forward from where it stands.
template <class T>
std::vector<int> Values(XqIterBase<T>* it) {
  // The iterator ends up invalid and still belongs to the caller, who must rewind it before using
  // it again.
  std::vector<int> out;
  for (; it->IsValid(); it->Increment()) out.push_back(it->Current().value);
  return out;
}

struct Items {
  Item a{1}, b{2}, c{3}, d{4};
  // Holds the addresses of this object's own members, so a copied Items would still point into the
  // original.
  std::vector<Item*> all{&a, &b, &c, &d};
};

TEST(XqIter, EmptyHandle) {
  XqIter<Item> h;
  EXPECT_FALSE(h);
  EXPECT_TRUE(!h);
  XqIter<Item> copy(h);
  EXPECT_FALSE(copy);
  EXPECT_EQ(copy.GetIter(), nullptr);
}

TEST(XqIter, CopiedHandleStepsIndependently) {
  Items s;
  XqIter<Item> h(new XqVectorPtrIter<Item>(&s.all));
  ++h;
  // The copy gets its own iterator at the same position: h stays on 2 while the copy steps to 3.
  XqIter<Item> copy(h);
  ++copy;
  EXPECT_EQ(h->value, 2);
  EXPECT_EQ(copy->value, 3);
  copy = h;
  EXPECT_EQ((*copy).value, 2);
  XqIterBase<Item>* before = h.GetIter();
  // Comparing the pointer shows that self-assignment neither replaces nor deletes the iterator
  // held.
  h = h;
  EXPECT_EQ(h.GetIter(), before);
  EXPECT_EQ(h->value, 2);
  h = new XqVectorPtrIter<Item>(&s.all);
  EXPECT_EQ(h->value, 1);
}

TEST(XqIter, OffsetKindsMoveAndStepOffBothEnds) {
  Items s;
  Item* array[] = {&s.a, &s.b, &s.c, &s.d};
  std::deque<Item*> dq(s.all.begin(), s.all.end());
  std::vector<Item> values{{1}, {2}, {3}, {4}};
  // Some kinds read the sequences above in place and the cache kinds keep their own; all must
  // behave alike. The new deque is handed over with its iterator, so it is not deleted here.
  std::vector<XqIterBase<Item>*> kinds = {
      new XqVectorPtrIter<Item>(&s.all),
      new XqPtrArrayIter<Item>(array, 4),
      new XqDequePtrIter<Item>(&dq),
      new XqDequePtrCacheIter<Item>(new std::deque<Item*>(dq)),
      new XqVectorPtrCacheIter<Item>(s.all),
      new XqCacheIter<Item>(values),
      new XqVectorCacheIter<Item>(values),
      new XqVectorIter<Item>(&values),
  };
  for (XqIterBase<Item>* it : kinds) {
    SCOPED_TRACE(typeid(*it).name());
    EXPECT_EQ(it->Current().value, 1);
    EXPECT_EQ(it->CurrentPtr(), &it->Current());
    it->Decrement();
    EXPECT_FALSE(it->IsValid());
    // After stepping off the front, Rewind makes the iterator usable again at the first element.
    it->Rewind();
    EXPECT_EQ(it->Current().value, 1);
    it->Forward(0);
    EXPECT_EQ(it->Current().value, 1);
    // A negative count reverses the direction: Retreat(-2) goes from 1 to 3, and Advance(-1) then
    // goes back to 2.
    it->Retreat(-2);
    EXPECT_EQ(it->Current().value, 3);
    it->Advance(-1);
    EXPECT_EQ(it->Current().value, 2);
    it->Backward(0);
    EXPECT_EQ(it->Current().value, 2);
    XqIterBase<Item>* copy = it->Copy();
    // ForwardToEnd stops on the last element, not behind it, so one more Increment is needed to
    // become invalid. The copy taken before stays on 2.
    it->ForwardToEnd();
    EXPECT_EQ(it->Current().value, 4);
    EXPECT_EQ(copy->Current().value, 2);
    it->Increment();
    EXPECT_FALSE(it->IsValid());
    delete copy;
    delete it;
  }
}

TEST(XqIter, OffsetKindsOverEmptySequencesAreInvalid) {
  std::vector<Item*> none;
  std::vector<Item> noValues;
  std::deque<Item*> noDeque;
  std::vector<XqIterBase<Item>*> kinds = {
      new XqVectorPtrIter<Item>(&none), new XqPtrArrayIter<Item>(nullptr, 0),
      new XqDequePtrIter<Item>(&noDeque), new XqVectorPtrCacheIter<Item>(none),
      new XqCacheIter<Item>(noValues),    new XqVectorIter<Item>(&noValues),
      new XqEmptyIter<Item>()};
  for (XqIterBase<Item>* it : kinds) {
    EXPECT_FALSE(it->IsValid());
    it->Rewind();
    EXPECT_FALSE(it->IsValid());
    // With no last element to stop on, the iterator must remain invalid instead of treating some
    // position as the end.
    it->ForwardToEnd();
    EXPECT_FALSE(it->IsValid());
    delete it;
  }
}

TEST(XqIter, PrivateCopiesSurviveTheirSource) {
  XqIterBase<Item>* it;
  {
    // The vector is destroyed at the end of this block, so the values read below can only come
    // from the iterator's own copy.
    std::vector<Item> values{{7}, {8}};
    it = new XqCacheIter<Item>(values);
  }
  EXPECT_EQ(Values(it), (std::vector<int>{7, 8}));
  delete it;
}

TEST(XqIter, OwningVectorCopyStartsAtTheFirstElementWithItsOwnElements) {
  struct Owned {
    int value;
    Owned* CreateCopy() const { return new Owned(*this); }
  };
  // The iterator takes over both objects; deleting it deletes them.
  auto* it = new XqVectorOwnedPtrIter<Owned>({new Owned{1}, new Owned{2}});
  it->Increment();
  XqIterBase<Owned>* copy = it->Copy();
  // Unlike the copies of the offset kinds above, this one does not keep the position: the source
  // stands on 2 and the copy on 1.
  EXPECT_EQ(copy->Current().value, 1);
  // The source is rewound first so that both stand on their first element. Otherwise the pointers
  // would differ merely because the positions do.
  EXPECT_NE(copy->CurrentPtr(), (it->Rewind(), it->CurrentPtr()));
  delete it;
  EXPECT_EQ(copy->Current().value, 1);  // still intact
  delete copy;
}

TEST(XqIter, FilteredVectorStopsAtANullEntry) {
  Items s;
  std::vector<Item*> v{&s.a, nullptr, &s.b};
  XqIter<Item> it(new XqPredVectorPtrIter<AcceptAll<Item>>(AcceptAll<Item>(), &v));
  std::vector<int> seen;
  for (; it; ++it) seen.push_back(it->value);
  // The null entry ends the walk even though the predicate accepts everything, so item 2 behind it
  // is not reached.
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(XqIter, FilteredVectorMovesBetweenAcceptedEntries) {
  Items s;
  auto* it = new XqPredVectorPtrIter<Even>(Even(), &s.all);
  // Construction already moves to the first accepted entry, passing over 1.
  EXPECT_EQ(it->Current().value, 2);
  it->Forward(0);
  EXPECT_EQ(it->Current().value, 2);
  it->Forward(1);
  EXPECT_EQ(it->Current().value, 4);
  it->Advance(-1);
  EXPECT_EQ(it->Current().value, 2);
  // Goes forward to 4, and the next call returns to 2, so the pair cancels out.
  it->Retreat(-1);
  it->Retreat(1);
  EXPECT_EQ(it->Current().value, 2);
  // Only the rejected 1 lies before 2, so the search runs off the front.
  it->Decrement();
  EXPECT_FALSE(it->IsValid());
  // Works from an invalid position too, since it looks for the last accepted entry from the end.
  it->ForwardToEnd();
  EXPECT_EQ(it->Current().value, 4);
  it->Rewind();
  EXPECT_EQ(Values<Item>(it), (std::vector<int>{2, 4}));
  delete it;
}

TEST(XqIter, FilteredIteratorPassesExactlyNAcceptedElements) {
  Items s;
  Item e{6}, f{7};
  // The source is now 1, 2, 3, 4, 6, 7, of which 2, 4 and 6 are accepted. The rejected 7 at the
  // end makes the last accepted element differ from the last one.
  s.all.push_back(&e);
  s.all.push_back(&f);
  auto* it = new XqPredIter<Even>(Even(), new XqVectorPtrIter<Item>(&s.all));
  EXPECT_EQ(it->Current().value, 2);
  it->Forward(0);
  EXPECT_EQ(it->Current().value, 2);
  // Counts accepted elements only: from 2 past 4 to 6. Two steps of the underlying iterator would
  // have ended on 4.
  it->Forward(2);
  EXPECT_EQ(it->Current().value, 6);
  it->Advance(-1);
  EXPECT_EQ(it->Current().value, 4);
  it->Retreat(1);
  EXPECT_EQ(it->Current().value, 2);
  XqIterBase<Item>* copy = it->Copy();
  // Has to step back from the rejected 7 to 6.
  it->ForwardToEnd();
  EXPECT_EQ(it->Current().value, 6);
  EXPECT_EQ(copy->Current().value, 2);
  it->Increment();
  EXPECT_FALSE(it->IsValid());
  delete copy;
  delete it;

  // The handle's filtering constructor.
  XqIter<Item> h(Even(), new XqVectorPtrIter<Item>(&s.all));
  std::vector<int> seen;
  for (; h; ++h) seen.push_back(h->value);
  EXPECT_EQ(seen, (std::vector<int>{2, 4, 6}));
}

TEST(XqIter, NotDeletedFilter) {
  Items s;
  s.b.deleted = true;
  XqIter<Item> h(NotDeleted<Item>(), new XqVectorPtrIter<Item>(&s.all));
  std::vector<int> seen;
  for (; h; ++h) seen.push_back(h->value);
  EXPECT_EQ(seen, (std::vector<int>{1, 3, 4}));
}

TEST(XqIter, ConcatenationWalksPartsInOrder) {
  Items s;
  std::vector<Item*> first{&s.a, &s.b}, second{&s.c}, none;
  auto* head = new XqVectorPtrIter<Item>(&first);
  head->Increment();  // the first part is used from where it stands
  // Concat on a plain iterator returns a new object that owns both parts, so only the joined
  // iterator is deleted at the end.
  XqIterBase<Item>* joined = head->Concat(new XqVectorPtrIter<Item>(&none));
  EXPECT_NE(joined, head);
  joined = joined->Concat(new XqVectorPtrIter<Item>(&second));
  // The walk gives 2 from the moved first part, skips the empty one and gives 3 from the last.
  EXPECT_EQ(Values(joined), (std::vector<int>{2, 3}));
  // The walk left the iterator behind the end; one step back lands on the last element.
  joined->Decrement();
  EXPECT_EQ(joined->Current().value, 3);
  // Crosses the empty part in a single step, from 3 to 2.
  joined->Backward(1);
  EXPECT_EQ(joined->Current().value, 2);
  // Goes to the true start of the first part, item 1, and not to item 2 where that part stood when
  // it was joined.
  joined->Rewind();
  EXPECT_EQ(joined->Current().value, 1);
  joined->ForwardToEnd();
  EXPECT_EQ(joined->Current().value, 3);
  XqIterBase<Item>* copy = joined->Copy();
  joined->Retreat(2);
  EXPECT_EQ(joined->Current().value, 1);
  EXPECT_EQ(copy->Current().value, 3);
  delete copy;
  delete joined;
}

TEST(XqIter, ConcatenationOfEmptiesAndRevival) {
  std::vector<Item*> none;
  XqIterBase<Item>* empties =
      (new XqEmptyIter<Item>())->Concat(new XqVectorPtrIter<Item>(&none));
  EXPECT_FALSE(empties->IsValid());
  delete empties;

  auto* concat = new XqConcatIter<Item>();
  EXPECT_FALSE(concat->IsValid());
  // Stepping with no parts at all must do nothing.
  concat->Increment();
  // A concatenation adds the part to itself and returns itself, which is why the results of the
  // later Concat calls can be ignored.
  EXPECT_EQ(concat->Concat(new XqEmptyIter<Item>()), concat);
  EXPECT_FALSE(concat->IsValid());

  Items s;
  std::vector<Item*> one{&s.a};
  concat->Concat(new XqVectorPtrIter<Item>(&one));
  EXPECT_TRUE(concat->IsValid());
  EXPECT_EQ(concat->Current().value, 1);
  concat->Increment();
  EXPECT_FALSE(concat->IsValid());
  concat->Concat(new XqVectorPtrIter<Item>(&s.all));  // after running off the end
  EXPECT_EQ(concat->Current().value, 1);
  // Shows that the position moved on to the new part: had it gone back to the old one, item 1
  // would appear twice.
  EXPECT_EQ(Values<Item>(concat), (std::vector<int>{1, 2, 3, 4}));
  delete concat;
}

// Maps an item to the item after it in a table.
class NextItem : public XqUnaryFunction<Item*, Item*, 1, 1> {
 public:
  explicit NextItem(std::vector<Item*>* all) : m_all(all) {}
  Item* operator()(Item* const& x) const override {
    // Writing i + 1 < size keeps an empty table out of the loop, where size - 1 would wrap around.
    // The last item and items not in the table give null.
    for (std::size_t i = 0; i + 1 < m_all->size(); ++i)
      if ((*m_all)[i] == x) return (*m_all)[i + 1];
    return nullptr;
  }
  NextItem* CreateCopy() const override { return new NextItem(*this); }

 private:
  // Copies share this pointer, so the table must outlive every iterator that uses the function.
  std::vector<Item*>* m_all;
};

TEST(XqIter, DereferencingKindsMapElements) {
  Items s;
  std::vector<Item*> some{&s.a, &s.c};
  auto* overVector = new XqDerefVectorPtrIter<NextItem>(NextItem(&s.all), &some);
  // Items 1 and 3 of the source are mapped to their successors, 2 and 4.
  EXPECT_EQ(Values<Item>(overVector), (std::vector<int>{2, 4}));
  delete overVector;

  auto* overIter = new XqDerefPtrIter<NextItem>(NextItem(&s.all), new XqVectorPtrIter<Item>(&some));
  XqIterBase<Item>* copy = overIter->Copy();
  overIter->ForwardToEnd();
  EXPECT_EQ(overIter->Current().value, 4);
  // The pointer is that of the mapped item b, not of the source item a, and the copy has not
  // followed the original to the end.
  EXPECT_EQ(copy->CurrentPtr(), &s.b);
  delete copy;
  delete overIter;

  struct Derived : Item {};
  Derived x;
  Item* asItem = &x;
  // A downcast that holds because asItem really points to a Derived. The extra parentheses keep
  // the macro from splitting its arguments at the template's comma.
  EXPECT_EQ((Cast<Item*, Derived*>()(asItem)), &x);
}

TEST(XqIter, ConstIterForwards) {
  Items s;
  XqConstIter<Item> it(new XqVectorPtrIter<Item>(&s.all));
  it.Forward(2);
  const Item& c = it.Current();
  EXPECT_EQ(c.value, 3);
}

class ByValueDescending : public XqBinaryPredicate<Item, Item> {
 public:
  // Compares tens only, so 11, 12 and 13 count as equal; without such ties stability could not be
  // seen.
  bool operator()(const Item& a, const Item& b) const override { return a.value / 10 > b.value / 10; }
  ByValueDescending* CreateCopy() const override { return new ByValueDescending(*this); }
};

TEST(XqIter, SortedIteratorIsStable) {
  std::vector<Item> values;
  for (int v : {11, 25, 12, 5, 21, 13, 22, 7}) values.push_back(Item{v});
  std::vector<Item*> ptrs;
  // Addresses are taken only once the vector is complete, because growing it could move its
  // elements.
  for (Item& v : values) ptrs.push_back(&v);
  auto* sorted = new XqSortedIter<Item>(ByValueDescending());
  EXPECT_FALSE(sorted->IsValid());
  sorted->SetSource(new XqVectorPtrIter<Item>(&ptrs));
  // Groups come in the order of their tens, 2, 1, 0, and keep the source order inside: 25 stays
  // before 21 and 22, and 5 before 7.
  EXPECT_EQ(Values<Item>(sorted), (std::vector<int>{25, 21, 22, 11, 12, 13, 5, 7}));
  sorted->Rewind();
  sorted->Forward(3);
  // Three steps from the start lead to 11, and the copy keeps both the sorted order and that
  // position.
  XqIterBase<Item>* copy = sorted->Copy();
  EXPECT_EQ(copy->Current().value, 11);
  delete copy;
  delete sorted;

  // Without a predicate the source order holds.
  auto* unsorted = new XqSortedIter<Item>(new XqVectorPtrIter<Item>(&ptrs));
  EXPECT_EQ(Values<Item>(unsorted), (std::vector<int>{11, 25, 12, 5, 21, 13, 22, 7}));
  unsorted->ForwardToEnd();
  EXPECT_EQ(unsorted->Current().value, 7);
  delete unsorted;
}

TEST(XqIter, MergeSortOfManyElementsMatchesAStableSort) {
  std::vector<Item> values;
  // Multiplying by 7919 scatters the values (0, 919, 838, ...) without repeats, while the
  // comparison by tens still leaves many ties.
  for (int i = 0; i < 500; ++i) values.push_back(Item{(i * 7919) % 1000});
  std::vector<Item*> ptrs;
  for (Item& v : values) ptrs.push_back(&v);
  // Copied before either sort runs, so that both start from the same order.
  std::vector<Item*> expected = ptrs;
  std::stable_sort(expected.begin(), expected.end(),
                   [](Item* a, Item* b) { return a->value / 10 > b->value / 10; });
  // Braces make this a variable; with parentheses it would be read as a function declaration.
  SortedIterCriterion<Item> criterion{ByValueDescending()};
  XqStableMergeSort(ptrs.data(), static_cast<unsigned>(ptrs.size()), criterion);
  // Compares pointers, so two tied items in the wrong order are noticed.
  EXPECT_EQ(ptrs, expected);
}

// A reading function over a list of numbers standing for a molecule stream.
struct FakeStream {
  std::vector<int> items;
  std::size_t next = 0;
};
struct FakeMol {
  int value = 0;
  bool valid = false;
};
struct NextFake {
  using ElementType = FakeMol;
  using MoleculeType = FakeMol;
  using StreamType = FakeStream;
  FakeStream* stream;
  FakeMol mol;
  FakeStream* GetStream() const { return stream; }
  const FakeMol& GetMolecule() const { return mol; }
  static bool Read(FakeStream& s, FakeMol& m) {
    // The flag is cleared at the end of the input while the old value stays in place, so validity
    // has to be read from the flag.
    m.valid = s.next < s.items.size();
    if (!m.valid) return false;
    m.value = s.items[s.next++];
    return true;
  }
  static bool MoreInput(FakeStream& s) { return s.next < s.items.size(); }
  static bool IsValid(FakeMol& m) { return m.valid; }
  // Points into the molecule passed in, so the next Read into it changes what the pointer shows.
  static FakeMol* Element(FakeMol& m) { return &m; }
};

TEST(XqIter, StreamDrivenIteratorReadsEachElementOnce) {
  FakeStream three{{5, 6, 7}};
  // The function object starts with an invalid molecule, so the iterator has to read the first
  // element itself before the loop tests it.
  XqIncrementPtrIter<NextFake> it(NextFake{&three, {}});
  std::vector<int> seen;
  for (; it.IsValid(); it.Increment()) seen.push_back(it.Current().value);
  EXPECT_EQ(seen, (std::vector<int>{5, 6, 7}));
  // At the end of the stream the pointer form gives null without reporting an error.
  EXPECT_EQ(it.CurrentPtr(), nullptr);

  FakeStream none;
  XqIncrementPtrIter<NextFake> empty(NextFake{&none, {}});
  EXPECT_FALSE(empty.IsValid());
}

using XqIterDeathTest = testing::Test;

TEST(XqIterDeathTest, StreamDrivenIteratorRefusals) {
  FakeStream s{{1, 2}};
  // The position lies in the stream, which moves forward only. Each refusal below runs in a child
  // process, so here the iterator stays on 1.
  XqIncrementPtrIter<NextFake> it(NextFake{&s, {}});
  EXPECT_EXIT(it.Copy(), ExitedWithCode(1), testing::Eq("Fatal: Can't copy an increment iterator.\n"));
  const char* decrement = "Fatal: Can't decrement an increment iterator.\n";
  EXPECT_EXIT(it.Decrement(), ExitedWithCode(1), testing::Eq(decrement));
  EXPECT_EXIT(it.Backward(1), ExitedWithCode(1), testing::Eq(decrement));
  EXPECT_EXIT(it.Advance(-1), ExitedWithCode(1), testing::Eq(decrement));
  EXPECT_EXIT(it.Retreat(1), ExitedWithCode(1), testing::Eq(decrement));
  EXPECT_EXIT(it.Rewind(), ExitedWithCode(1),
              testing::Eq("Fatal: Rewind increment iterator not implemented.\n"));
  EXPECT_EXIT(it.ForwardToEnd(), ExitedWithCode(1),
              testing::Eq("Fatal: Forward to end terminates increment iterator.\n"));
  // A negative Retreat is a forward move, so it reads on from 1 to 2 without a refusal.
  it.Retreat(-1);  // forward: allowed
  EXPECT_EQ(it.Current().value, 2);
}

TEST(XqIterDeathTest, EmptyIteratorDereference) {
  XqEmptyIter<Item> empty;
  EXPECT_EXIT(empty.Current(), ExitedWithCode(1), testing::Eq("Fatal: Dereferencing empty iterator\n"));
  // Still fatal with a lenient handler: no reference can be handed out.
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetStrict(false);
        empty.Current();
      },
      ExitedWithCode(1), testing::Eq("Fatal: Dereferencing empty iterator\n"));
  // The pointer form is an error, and null when processing goes on.
  EXPECT_EXIT(empty.CurrentPtr(), ExitedWithCode(1), testing::Eq("Fatal: Dereferencing empty iterator\n"));
  // Status 3 means the call returned null after the warning, and 4 that it returned something
  // else.
  EXPECT_EXIT(
      {
        XqGlobalErrorHandler.SetStrict(false);
        std::exit(empty.CurrentPtr() == nullptr ? 3 : 4);
      },
      ExitedWithCode(3), testing::Eq("Warning: Dereferencing empty iterator\n"));
  XqIterBase<Item>* copy = empty.Copy();
  // Moving an empty iterator changes nothing and reports nothing; only dereferencing it does.
  copy->Forward(3);
  EXPECT_FALSE(copy->IsValid());
  delete copy;
}

}  // namespace
