// SD data, PDB data and comments.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "xqtestsupport.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqsddata.h"

using namespace XqChem;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Takes ownership of the raw iterator, which is deleted on return, and yields the pairs in
// iteration order, so tests can check order and duplicates as well as content. The pointer must
// not be null, since the loop reads it at once. SD and PDB iterators share the type, so both go
// through here.
Pairs PairsOf(XqSystem::XqIterBase<XqSDDataPair>* raw) {
  // The iterator owns its pairs: copy them while it lives.
  std::unique_ptr<XqSystem::XqIterBase<XqSDDataPair>> it(raw);
  Pairs out;
  for (; it->IsValid(); it->Increment()) out.emplace_back(it->Current().tag, it->Current().value);
  return out;
}

Pairs SD(const XqSystem::XqBase& o) { return PairsOf(XqSDTagPairs(o)); }

}  // namespace

TEST(SDData, EmptyOwner) {
  XqGraphMolImpl mol;
  EXPECT_FALSE(XqHasSDTag(mol));
  EXPECT_FALSE(XqHasSDTag(mol, "NAME"));
  EXPECT_EQ(XqSDTagValue(mol, "NAME"), "");
  EXPECT_FALSE(XqRemoveSDTag(mol, "NAME"));
  EXPECT_TRUE(SD(mol).empty());
  EXPECT_TRUE(XqTest::Collect(XqSDTagEntries(mol)).empty());
  EXPECT_STREQ(XqSDTagDataName(), "SDTagData");
  EXPECT_STREQ(XqPDBTagDataName(), "PDBTagData");
}

TEST(SDData, PutReplacesFirstAppendAddsAndCaseMatters) {
  XqGraphMolImpl mol;
  // Put on an owner that has no such tag adds it and also returns true, so the result does not
  // tell an insert from an overwrite.
  EXPECT_TRUE(XqPutSDTag(mol, "NAME", "a"));
  EXPECT_TRUE(XqPutSDTag(mol, "NAME", "b"));
  EXPECT_EQ(SD(mol), (Pairs{{"NAME", "b"}}));

  EXPECT_TRUE(XqAppendSDTag(mol, "X", "1"));
  EXPECT_TRUE(XqAppendSDTag(mol, XqSDDataPair("X", "2")));
  // X is stored twice by now, as 1 and 2. Put overwrites the first match in place and leaves the
  // later one alone, which gives c and 2 with no change of position.
  EXPECT_TRUE(XqPutSDTag(mol, "X", "c"));
  EXPECT_EQ(SD(mol), (Pairs{{"NAME", "b"}, {"X", "c"}, {"X", "2"}}));
  // A lookup by tag gives the first match, so the second X can only be seen by iterating.
  EXPECT_EQ(XqSDTagValue(mol, "X"), "c");

  EXPECT_TRUE(XqPutSDTag(mol, "name", "lower"));
  EXPECT_EQ(XqSDTagValue(mol, "NAME"), "b");
  EXPECT_EQ(XqSDTagValue(mol, "name"), "lower");

  // Removal by tag drops both X entries, unlike Put, which touches one. The remaining pairs keep
  // their order.
  EXPECT_TRUE(XqRemoveSDTag(mol, "X"));
  EXPECT_FALSE(XqHasSDTag(mol, "X"));
  EXPECT_EQ(SD(mol), (Pairs{{"NAME", "b"}, {"name", "lower"}}));
}

TEST(SDData, RemoveAllLeavesPDBAndComment) {
  XqGraphMolImpl mol;
  XqPutSDTag(mol, "A", "1");
  XqAppendPDBTag(mol, "HEADER", "h");
  XqSetMolComment(mol, "note");
  EXPECT_TRUE(XqRemoveSDTag(mol));
  EXPECT_FALSE(XqHasSDTag(mol));
  EXPECT_TRUE(XqHasPDBTag(mol));
  EXPECT_EQ(XqPDBTagValue(mol, "HEADER"), "h");
  EXPECT_STREQ(XqGetMolComment(mol), "note");
  // The result says whether anything was there to remove, so a repeated call returns false.
  EXPECT_FALSE(XqRemoveSDTag(mol));
}

TEST(SDData, PDBAccessorsAndIndependence) {
  XqGraphMolImpl mol;
  EXPECT_FALSE(XqHasPDBTag(mol));
  EXPECT_EQ(XqPDBTagValue(mol, "T"), "");
  XqAppendPDBTag(mol, "T", "1");
  XqAppendPDBTag(mol, "T", "2");
  EXPECT_EQ(XqPDBTagValue(mol, "T"), "1");
  EXPECT_FALSE(XqHasSDTag(mol, "T"));
  EXPECT_EQ(PairsOf(XqPDBTagPairs(mol)), (Pairs{{"T", "1"}, {"T", "2"}}));
  XqPutPDBTag(mol, XqSDDataPair("T", "3"));
  EXPECT_EQ(XqPDBTagValue(mol, "T"), "3");
  // This drops both T entries, the replaced one and the duplicate behind it.
  EXPECT_TRUE(XqRemovePDBTag(mol, "T"));
  EXPECT_FALSE(XqHasPDBTag(mol, "T"));
  // No T is left, yet removal without a tag still returns true once and false only after that.
  // Emptying the data tag by tag is therefore not the same state as removing it whole.
  EXPECT_TRUE(XqRemovePDBTag(mol));
  EXPECT_FALSE(XqRemovePDBTag(mol));
}

TEST(SDData, CopyAppendsAndSelfCopyUsesSnapshot) {
  XqGraphMolImpl a, b, none;
  XqPutSDTag(a, "A", "1");
  XqPutSDTag(b, "B", "2");
  XqPutSDTag(b, "A", "3");
  // The first argument is the destination. Copying does not replace on equal tags: A=1 stays, and
  // A=3 from b is added behind it, so a lookup of A in a still gives 1.
  EXPECT_TRUE(XqCopySDTags(a, b));
  EXPECT_EQ(SD(a), (Pairs{{"A", "1"}, {"B", "2"}, {"A", "3"}}));
  // An owner without SD data is a valid source: the call succeeds and adds nothing.
  EXPECT_TRUE(XqCopySDTags(a, none));
  EXPECT_EQ(SD(a).size(), 3u);
  // With the same object on both sides the two pairs must be read before the first append. The
  // list then doubles from two to four and does not grow while it is being walked.
  EXPECT_TRUE(XqCopySDTags(b, b));
  EXPECT_EQ(SD(b), (Pairs{{"B", "2"}, {"A", "3"}, {"B", "2"}, {"A", "3"}}));
}

TEST(SDData, MergedRecordsFoldIntoOne) {
  XqGraphMolImpl a, b;
  XqPutSDTag(a, "A", "1");
  XqPutSDTag(b, "B", "2");
  a.MergeData(b);  // two category records now
  // Reading presents both records as one list, in the order in which they were merged.
  EXPECT_EQ(SD(a), (Pairs{{"A", "1"}, {"B", "2"}}));
  EXPECT_TRUE(XqPutSDTag(a, "C", "3"));
  EXPECT_EQ(SD(a), (Pairs{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
  // Counting raw entries by this id looks beneath the tag functions. The pair list alone would
  // look the same with one record or two.
  const unsigned sdTag = XqSystem::XqTagIdFor("SDTagData");
  unsigned records = 0;
  for (XqSystem::XqBaseData* e : a.GetImpl()->Entries())
    if (e->GetTag() == sdTag) ++records;
  // After Put has added C, a single record holds all three pairs.
  EXPECT_EQ(records, 1u);
}

TEST(SDData, PairIteratorIsASnapshot) {
  XqGraphMolImpl mol;
  XqPutSDTag(mol, "A", "1");
  std::unique_ptr<XqSystem::XqIterBase<XqSDDataPair>> it(XqSDTagPairs(mol));
  // Both changes are made while the iterator is open. It must still deliver A=1, so it cannot
  // refer to the live data.
  XqPutSDTag(mol, "A", "changed");
  XqRemoveSDTag(mol);
  ASSERT_TRUE(it->IsValid());
  EXPECT_EQ(it->Current().value, "1");
  // A new iteration finds nothing, which shows that the removal did take effect and that the old
  // value came from the snapshot.
  auto entries = XqTest::Collect(XqSDTagEntries(mol));
  EXPECT_TRUE(entries.empty());
}

TEST(Comments, MoleculeAndAtomComments) {
  XqGraphMolImpl mol;
  EXPECT_STREQ(XqGetMolComment(mol), "");
  EXPECT_TRUE(XqSetMolComment(mol, std::string("one")));
  EXPECT_TRUE(XqSetMolComment(mol, "two"));
  EXPECT_STREQ(XqGetMolComment(mol), "two");
  // A null text clears the comment, and the getter then returns an empty string, not null, so
  // callers can use the result directly.
  EXPECT_TRUE(XqSetMolComment(mol, static_cast<const char*>(nullptr)));
  EXPECT_STREQ(XqGetMolComment(mol), "");
  EXPECT_STREQ(XqGetAtomComment(nullptr), "");
  XqAtomBase* atom = mol.NewAtom(6);
  XqSetAtomComment(atom, "ring atom");
  EXPECT_STREQ(XqGetAtomComment(atom), "ring atom");
  XqSetAtomComment(atom, static_cast<const char*>(nullptr));
  EXPECT_STREQ(XqGetAtomComment(atom), "");
  // There is nothing to compare here: the check is that the call returns normally for a null atom.
  XqSetAtomComment(nullptr, "ignored");
}

TEST(PDBAnisou, StoresSixValues) {
  XqGraphMolImpl mol;
  XqAtomBase* atom = mol.NewAtom(6);
  // The nines are markers. A failed read must leave the caller's variables as they were, and a
  // cleared or overwritten value would show.
  int v[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_FALSE(XqGetPDBAnisou(*atom, v[0], v[1], v[2], v[3], v[4], v[5]));
  EXPECT_EQ(v[0], 9);
  EXPECT_TRUE(XqSetPDBAnisou(*atom, 1, 2, 3, 4, 5, 6));
  EXPECT_TRUE(XqGetPDBAnisou(*atom, v[0], v[1], v[2], v[3], v[4], v[5]));
  EXPECT_EQ(std::vector<int>(v, v + 6), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}
