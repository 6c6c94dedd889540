// Generic data: typed records, type checks, whole records, deletion,
// copies, merging, iteration and the type protocol.
#include "xqsystem/xqbase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "xqtestsupport.h"

using namespace XqSystem;

namespace {

// The smallest concrete XqBase.
class Thing : public XqBase {
 public:
  int GetTypeId() const override { return XqTypeId<Thing>(); }
  // Checks its own id, then asks the base, so a Thing also passes as an XqBase.
  bool IsTypeId(int id) const override { return id == XqTypeId<Thing>() || XqBase::IsTypeId(id); }
  Thing* CreateCopy() const override { return new Thing(*this); }
};

// The whole line as printed, prefix and newline included, so that comparing it with the captured
// text also counts the warnings.
const char mismatch[] = "Warning: data type mismatch found when using generic data\n";

// The cast is unchecked: each record under the tag must be an int record.
std::vector<int> IntRecords(Thing& t, unsigned tag) {
  std::vector<int> values;
  for (XqIter<XqBaseData> it(t.GetData(tag)); it; ++it)
    values.push_back(static_cast<XqBaseDataT<int>&>(*it).GetValue());
  return values;
}

// Gives one entry per record in list order, so repeated tags and their places show.
std::vector<unsigned> Tags(Thing& t) {
  std::vector<unsigned> tags;
  for (XqIter<XqBaseData> it(t.GetData()); it; ++it) tags.push_back(it->GetTag());
  return tags;
}

// Reads, a failed delete, Clear and both iterators must leave the list object unmade, so GetImpl()
// is still null at the end, and a missing tag must not warn.
TEST(XqBase, ObjectWithoutDataMakesNoList) {
  XqTest::XqMessageCapture m;
  Thing t;
  EXPECT_FALSE(t.HasData(7u));
  EXPECT_EQ(t.GetData<int>(7), 0);
  EXPECT_EQ(t.GetData<std::string>(7), "");
  EXPECT_FALSE(t.DeleteData(7u));
  t.Clear();
  XqIter<XqBaseData> all(t.GetData());
  XqIter<XqBaseData> tagged(t.GetData(7));
  EXPECT_FALSE(all);
  EXPECT_FALSE(tagged);
  EXPECT_EQ(t.GetImpl(), nullptr);
  EXPECT_EQ(m.Text(), "");
}

// With 1 and 2 under tag 7, setting 5 leaves 5, 2: the later duplicate stays, and a typed read
// takes the first record.
TEST(XqBase, SetReplacesTheFirstRecordAndAddAppends) {
  Thing t;
  t.AddData(7, 1);
  t.AddData(7, 2);
  EXPECT_TRUE(t.SetData(7, 5));
  EXPECT_EQ(IntRecords(t, 7), (std::vector<int>{5, 2}));
  EXPECT_EQ(t.GetData<int>(7), 5);
}

TEST(XqBase, TypeMismatchWarnsAndChangesNothing) {
  XqTest::XqMessageCapture m;
  Thing t;
  EXPECT_TRUE(t.SetData(7, 1.5));
  EXPECT_FALSE(t.SetData(7, 3));
  EXPECT_EQ(m.Text(), mismatch);
  EXPECT_EQ(t.GetData<double>(7), 1.5);
  // Text() returns everything since the capture began, so one line here means that the matching
  // read as double added no warning.
  EXPECT_EQ(m.Text(), mismatch);
  EXPECT_EQ(t.GetData<int>(7), 0);
  EXPECT_EQ(m.Text(), std::string(mismatch) + mismatch);

  // A float record does not convert to double: the read gives the default 0.0 and leaves the 2.5f
  // in place.
  t.SetData(8, 2.5f);
  EXPECT_EQ(t.GetData<double>(8), 0.0);
  EXPECT_EQ(t.GetData<float>(8), 2.5f);
}

TEST(XqBase, IntAndUnsignedRecordsPassEachOthersTest) {
  XqTest::XqMessageCapture m;
  Thing t;
  EXPECT_TRUE(t.SetData(9, 5u));
  EXPECT_EQ(t.GetData<int>(9), 5);
  EXPECT_TRUE(t.SetData(9, 6));  // stays an unsigned record
  EXPECT_EQ(t.GetData<unsigned>(9), 6u);
  EXPECT_TRUE(t.SetData(10, 5));
  EXPECT_TRUE(t.SetData(10, 7u));
  EXPECT_EQ(t.GetData<int>(10), 7);
  XqIter<XqBaseData> it(t.GetData(9));
  // Tag 9 was first set as unsigned, yet its record reports the type id of int, so a check by id
  // cannot tell the two apart.
  EXPECT_EQ(it->GetDataType(), XqTypeId<int>());
  EXPECT_EQ(m.Text(), "");
}

TEST(XqBase, ValueTypesRoundTrip) {
  Thing t;
  const unsigned char bytes[] = {1, 2};
  const char* text = "text";
  t.SetData(1, true);
  t.SetData(2, std::string("abc"));
  // Without a count the array decays to a pointer and the record holds that pointer, so the read
  // gives back the same address. With a count, as in ArrayRecords, the elements are copied.
  t.SetData(3, bytes);
  t.SetData(4, std::pair<unsigned, unsigned>(3, 4));
  t.SetData(5, text);
  EXPECT_TRUE(t.GetData<bool>(1));
  EXPECT_EQ(t.GetData<std::string>(2), "abc");
  EXPECT_EQ(t.GetData<const unsigned char*>(3), bytes);
  EXPECT_EQ((t.GetData<std::pair<unsigned, unsigned>>(4)), (std::pair<unsigned, unsigned>(3, 4)));
  EXPECT_EQ(t.GetData<const char*>(5), text);
  // The reference shows later in-place sets.
  const std::string& ref = t.GetData<std::string>(2);
  // The set has to assign into the existing record; putting a new one in its place would leave ref
  // dangling.
  t.SetData(2, std::string("xyz"));
  EXPECT_EQ(ref, "xyz");
}

TEST(XqBase, RecordSizes) {
  Thing t;
  const float floats[10] = {};
  t.AddData(1, std::vector<float>(10));
  t.AddData(2, floats, 10u);
  t.AddData(3, std::string("s"));
  t.AddData(4, 1);
  std::vector<unsigned> sizes;
  for (XqIter<XqBaseData> it(t.GetData()); it; ++it) sizes.push_back(it->GetSize());
  // Only the array added with a count has a size of 10. The vector is a single value, however many
  // floats it holds, so its size is 1.
  EXPECT_EQ(sizes, (std::vector<unsigned>{1, 10, 1, 1}));
}

TEST(XqBase, ArrayRecords) {
  XqTest::XqMessageCapture m;
  Thing t;
  const char three[] = {'a', 'b', 'c'};
  EXPECT_TRUE(t.SetData(4, three, 3u));
  // Set from a const char pointer with a count, the record is read as char*, without the const,
  // and points to its own copy.
  const char* stored = t.GetData<char*>(4);
  ASSERT_NE(stored, nullptr);
  EXPECT_NE(stored, three);
  // The stored array has no terminating zero, so the length is passed.
  EXPECT_EQ(std::string(stored, 3), "abc");

  EXPECT_TRUE(t.SetData(4, static_cast<const char*>(nullptr), 0u));  // emptied, kept
  EXPECT_TRUE(t.HasData(4u));
  EXPECT_EQ(t.GetData<char*>(4), nullptr);
  // Copying must also keep a record whose array is null, with its size of 0, rather than drop it.
  Thing copy(t);
  XqIter<XqBaseData> it(copy.GetData(4));
  ASSERT_TRUE(it);
  EXPECT_EQ(it->GetSize(), 0u);

  // A new array record made without a source is zero-filled.
  EXPECT_TRUE(t.AddData(5, static_cast<const int*>(nullptr), 4u));
  XqIter<XqBaseData> five(t.GetData(5));
  const int* zeros = static_cast<XqBaseDataT<int*>&>(*five).GetValue();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(zeros[i], 0);

  // Copies own their arrays.
  const int ints[] = {1, 2, 3};
  t.SetData(6, ints, 3u);
  Thing other(t);
  EXPECT_NE(other.GetData<int*>(6), t.GetData<int*>(6));
  EXPECT_EQ(other.GetData<int*>(6)[2], 3);
  EXPECT_EQ(m.Text(), "");
}

// The tag stands at the start, in the middle and at the end of the list: 7, 8, 7, 9, 7 becomes 8,
// 9.
TEST(XqBase, DeleteRemovesEveryRecordOfTheTagKeepingOrder) {
  Thing t;
  t.AddData(7, 1);
  t.AddData(8, 2);
  t.AddData(7, 3);
  t.AddData(9, 4);
  t.AddData(7, 5);
  EXPECT_TRUE(t.DeleteData(7u));
  EXPECT_EQ(Tags(t), (std::vector<unsigned>{8, 9}));
  EXPECT_EQ(t.GetData<int>(9), 4);
  EXPECT_FALSE(t.DeleteData(7u));
}

TEST(XqBase, WholeRecordSetTakesTheFirstRecordsPlace) {
  Thing t;
  t.AddData(7, 1);
  t.AddData(8, 2);
  t.AddData(7, 3);
  XqBaseDataT<double> record(7, 2.5);
  // A whole record may change the type, here from int to double, where a typed set would be
  // refused. The second record of tag 7 stays as it was.
  t.SetData(record);
  EXPECT_EQ(Tags(t), (std::vector<unsigned>{7, 8, 7}));
  EXPECT_EQ(t.GetData<double>(7), 2.5);
  // The argument is a temporary gone by the next line, so the list must hold a copy of it.
  t.AddData(XqBaseDataT<int>(10, 4));
  EXPECT_EQ(t.GetData<int>(10), 4);
}

// The list object answers the typed and whole-record operations under the
// same names as the object that owns it.
TEST(XqBase, ImplementationObjectNamedOperations) {
  XqTest::XqMessageCapture m;
  Thing t;
  // The first record makes the list object; before it GetImpl() is null and could not be
  // dereferenced below.
  t.AddData(1, 0);
  XqBaseImpl& impl = *t.GetImpl();
  // No record has tag 7 yet, so this set appends one; the later set to 9 finds it and replaces the
  // value.
  EXPECT_TRUE(impl.SetData(7, 5));
  EXPECT_TRUE(impl.AddData(7, 6));
  EXPECT_EQ(impl.GetData<int>(7), 5);
  EXPECT_EQ(IntRecords(t, 7), (std::vector<int>{5, 6}));
  EXPECT_TRUE(impl.SetData(7, 9));
  EXPECT_EQ(IntRecords(t, 7), (std::vector<int>{9, 6}));
  EXPECT_EQ(impl.GetData<std::string>(8), "");

  const float values[3] = {1.0f, 2.0f, 3.0f};
  EXPECT_TRUE(impl.AddData(9, values, 3u));
  EXPECT_EQ(impl.GetData<float*>(9)[2], 3.0f);
  const float fewer[1] = {4.0f};
  // Setting an array again takes the new length as well: 3 elements become 1.
  EXPECT_TRUE(impl.SetData(9, fewer, 1u));
  EXPECT_EQ(impl.FindData(9)->GetSize(), 1u);

  // This replaces the first record of tag 7, so that tag now holds a double followed by the int 6.
  // The int read and the int set at the end both meet the double, which makes two warnings.
  EXPECT_TRUE(impl.SetData(XqBaseDataT<double>(7, 2.5)));
  EXPECT_EQ(impl.GetData<double>(7), 2.5);
  EXPECT_TRUE(impl.AddData(XqBaseDataT<int>(10, 4)));
  EXPECT_EQ(Tags(t), (std::vector<unsigned>{1, 7, 7, 9, 10}));
  EXPECT_EQ(m.Text(), "");

  // A typed read of another type: the warning and the shared default.
  EXPECT_EQ(impl.GetData<int>(7), 0);
  EXPECT_FALSE(impl.SetData(7, 1));
  EXPECT_EQ(m.Text(), std::string(mismatch) + mismatch);
}

TEST(XqBase, MergeWithItselfDoublesTheList) {
  Thing t;
  t.AddData(7, 1);
  t.AddData(7, 2);
  // The list grows while it is its own source, so the merge must stop at the two records present
  // at the start.
  t.MergeData(t);
  EXPECT_EQ(IntRecords(t, 7), (std::vector<int>{1, 2, 1, 2}));

  Thing empty;
  empty.MergeData(t);
  EXPECT_EQ(IntRecords(empty, 7), (std::vector<int>{1, 2, 1, 2}));
}

TEST(XqBase, CopiesAndAssignment) {
  // Having no list object and having an empty one are separate states, and a copy keeps whichever
  // its source had.
  Thing never;
  Thing copyOfNever(never);
  EXPECT_EQ(copyOfNever.GetImpl(), nullptr);

  Thing emptied;
  emptied.AddData(1, 1);
  emptied.Clear();
  Thing copyOfEmptied(emptied);
  ASSERT_NE(copyOfEmptied.GetImpl(), nullptr);
  EXPECT_TRUE(copyOfEmptied.GetImpl()->Entries().empty());

  Thing full;
  full.AddData(2, 2);
  full.AddData(3, std::string("three"));
  Thing target;
  target.AddData(9, 9);
  target = full;
  // Assignment replaces rather than merges: the target's own tag 9 is gone.
  EXPECT_EQ(Tags(target), (std::vector<unsigned>{2, 3}));
  EXPECT_EQ(target.GetData<std::string>(3), "three");

  XqBaseImpl* impl = target.GetImpl();
  target = never;  // records go, the list object stays
  EXPECT_EQ(target.GetImpl(), impl);
  EXPECT_TRUE(impl->Entries().empty());
}

TEST(XqBase, ByNameFormsAndNameRegistration) {
  Thing t;
  EXPECT_FALSE(t.HasData("xqbase test name never used"));
  // Asking with HasData must not register a name, while a typed GetData does so even when it finds
  // no record. Names outlive the object, so this one must not be registered elsewhere in the
  // program.
  EXPECT_FALSE(XqHasTagName("xqbase test name never used"));
  EXPECT_FALSE(t.GetData<bool>("xqbase test name now used"));
  EXPECT_TRUE(XqHasTagName("xqbase test name now used"));

  t.SetData("xqbase count", 3);
  t.AddData("xqbase list", 4);
  EXPECT_EQ(t.GetData<int>(XqTagIdFor("xqbase count")), 3);
  EXPECT_EQ(t.GetData<int>("xqbase list"), 4);
  EXPECT_TRUE(t.HasData("xqbase list"));
  EXPECT_TRUE(t.DeleteData("xqbase list"));
  EXPECT_FALSE(t.HasData("xqbase list"));
}

TEST(XqBase, TagIteratorConcatenates) {
  Thing t;
  t.AddData(7, 1);
  t.AddData(8, 2);
  t.AddData(7, 3);
  // The joined iterator runs through all of tag 7 and then tag 8, giving 7, 7, 8 where the list
  // itself has 7, 8, 7.
  XqIterBase<XqBaseData>* joined = t.GetData(7)->Concat(t.GetData(8));
  std::vector<unsigned> tags;
  for (XqIter<XqBaseData> it(joined); it; ++it) tags.push_back(it->GetTag());
  EXPECT_EQ(tags, (std::vector<unsigned>{7, 7, 8}));
}

// GetTypeId gives the exact class, while IsTypeId also accepts a base class and refuses an
// unrelated type.
TEST(XqBase, TypeProtocolWalksUpTheClassChain) {
  Thing t;
  EXPECT_EQ(t.GetTypeId(), XqTypeId<Thing>());
  EXPECT_TRUE(t.IsTypeId(XqTypeId<Thing>()));
  EXPECT_TRUE(t.IsTypeId(XqTypeId<XqBase>()));
  EXPECT_FALSE(t.IsTypeId(XqTypeId<int>()));
  t.AddData(1, 1);
  XqBase* copy = t.CreateCopy();
  EXPECT_EQ(copy->GetData<int>(1), 1);
  delete copy;
}

// A record of a const pointer does not own what it points to: the copy has the same address, and
// deleting it must leave the local array alone.
TEST(XqBase, ConstPointerRecordCopiesShareThePointer) {
  const unsigned char bytes[] = {9};
  XqBaseDataT<const unsigned char*> record(1, bytes);
  XqBaseData* copy = record.CreateCopy();
  EXPECT_EQ(static_cast<XqBaseDataT<const unsigned char*>*>(copy)->GetValue(), bytes);
  delete copy;
}

}  // namespace
