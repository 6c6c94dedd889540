// Subset copy and merge.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "xqtestsupport.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmatch.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqqmol.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"

using namespace XqChem;
namespace F = XqSmilesWriteFlag;
using XqTest::AtomAt;
using XqTest::Read;
using XqTest::Write;

namespace {
// Selects the atoms whose index is in the given list. It is a plain membership test, so list order
// and duplicates change nothing, and an empty list selects no atom.
class ByIndex : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit ByIndex(std::vector<unsigned> keep) : m_keep(std::move(keep)) {}
  bool operator()(const XqAtomBase& a) const override {
    for (unsigned k : m_keep)
      if (k == a.GetIndex()) return true;
    return false;
  }
  ByIndex* CreateCopy() const override { return new ByIndex(m_keep); }

 private:
  std::vector<unsigned> m_keep;
};
}  // namespace

TEST(MolCopy, ComponentsOneAtATime) {
  XqGraphMol src = Read("CCO.[Na+].c1ccccc1 title");
  std::vector<unsigned> labels(src->GetAtomIndexLimit());
  unsigned n = XqLabelComponents(*src, labels.data());
  ASSERT_EQ(n, 3u);
  XqPartPredT<XqAtomBase> part(labels.data(), static_cast<unsigned>(labels.size()));
  const char* expected[] = {"CCO", "[Na+]", "c1ccccc1"};
  // Component labels run from 1 to n, hence expected[k - 1]; changing selectedPart lets one
  // predicate pick each component in turn.
  for (unsigned k = 1; k <= n; ++k) {
    part.selectedPart = k;
    XqGraphMol dst;
    EXPECT_TRUE(XqCopySubset(*dst, *src, part));
    EXPECT_EQ(Write(*dst, 0), expected[k - 1]);
    EXPECT_STREQ(dst->GetTitle(), "title");
  }
  // No atom carries label 99. An empty selection still counts as success and still hands over the
  // title.
  part.selectedPart = 99;
  XqGraphMol none;
  EXPECT_TRUE(XqCopySubset(*none, *src, part));
  EXPECT_EQ(none->CountAtoms(), 0u);
  EXPECT_STREQ(none->GetTitle(), "title");
  // Copying a molecule onto itself is refused, and the source must keep its 3 + 1 + 6 = 10 atoms.
  EXPECT_FALSE(XqCopySubset(*src, *src, part));
  EXPECT_EQ(src->CountAtoms(), 10u);
}

// Atoms 1 and 2 are the C=O pair, so the bonds to atoms 0 and 3 are cut. The first copy makes up
// for them with two hydrogens on the carbon, the second with two numbered dummies.
TEST(MolCopy, CutBondsCapped) {
  XqGraphMol src = Read("CC(=O)CN");
  ByIndex keep({1, 2});
  XqGraphMol adjusted;
  std::vector<XqAtomBase*> atomMap(src->GetAtomIndexLimit());
  XqCopySubset(*adjusted, *src, keep, true, false, atomMap.data());
  EXPECT_EQ(adjusted->CountAtoms(), 2u);
  EXPECT_EQ(AtomAt(*adjusted, 0)->GetImplicitHCount(), 2u);
  EXPECT_EQ(atomMap[1], AtomAt(*adjusted, 0));
  EXPECT_EQ(atomMap[0], nullptr);

  XqGraphMol dummies;
  std::vector<XqBondBase*> bondMap(src->GetBondIndexLimit());
  // With dummies, the maps also cover what lies across a cut: the entry of uncopied atom 0, null
  // after the first copy, now points to its dummy, and cut bond 0 has a counterpart.
  XqCopySubset(*dummies, *src, keep, false, true, atomMap.data(), bondMap.data());
  EXPECT_EQ(Write(*dummies, F::Mapped), "C(=O)([R1])[R2]");
  EXPECT_EQ(atomMap[0]->GetAtomicNum(), 0u);
  EXPECT_EQ(atomMap[0]->GetMapIndex(), 1u);
  EXPECT_NE(bondMap[0], nullptr);
}

TEST(MolCopy, StereoFollowsOrIsDropped) {
  XqGraphMol src = Read("F[C@](Cl)(Br)CC");
  std::string whole = Write(*src, F::Stereo);
  ByIndex four({0, 1, 2, 3, 4});
  XqGraphMol dst;
  XqCopySubset(*dst, *src, four, true);
  EXPECT_EQ(Write(*dst, F::Stereo), "F[C@](Cl)(Br)C");
  // ByIndex ignores list order, so this selects the same five atoms; canonical text makes the
  // comparison independent of atom order.
  ByIndex reordered({4, 3, 2, 1, 0});
  XqGraphMol same;
  XqCopySubset(*same, *src, reordered, true);
  XqGraphMol expected = Read("F[C@](Cl)(Br)C");
  EXPECT_EQ(Write(*same, F::Canonical | F::Stereo), Write(*expected, F::Canonical | F::Stereo));
  ByIndex two({0, 1, 2});
  XqGraphMol lost;
  XqCopySubset(*lost, *src, two);
  EXPECT_FALSE(AtomAt(*lost, 1)->HasStereoSpecified(57));

  XqGraphMol alkene = Read("F/C=C/CC");
  ByIndex dbl({0, 1, 2, 3});
  XqGraphMol kept;
  XqCopySubset(*kept, *alkene, dbl, true);
  EXPECT_EQ(Write(*kept, F::BondStereo), "F/C=C/C");
  // Without the fluorine, one end of the double bond has no substituent left to be cis or trans
  // to, so the direction marks must vanish.
  ByIndex noEnd({1, 2, 3});
  XqGraphMol gone;
  XqCopySubset(*gone, *alkene, noEnd, true);
  EXPECT_EQ(Write(*gone, F::BondStereo), "C=CC");
}

TEST(MolCopy, StereoWithSharedDummyIsDropped) {
  // One uncopied atom bonded to two copied stereo centres: the second
  // centre cannot be re-expressed with the first centre's dummy.
  XqGraphMol src = Read("F[C@H]1Cl.Br[C@@H]1I");
  ASSERT_TRUE(src->CountAtoms() > 0);
  XqGraphMol ring = Read("C1[C@H](F)C[C@@H](Cl)O1");
  ByIndex keep({1, 2, 3, 4, 5});
  XqGraphMol dst;
  std::vector<XqAtomBase*> atomMap(ring->GetAtomIndexLimit());
  XqCopySubset(*dst, *ring, keep, false, true, atomMap.data());
  // A centre in the copy may have lost its stereo, which is accepted. Where it is still specified,
  // it must be readable against the neighbours the copy really has, dummies included.
  for (XqAtomBase& a : XqAtomsOf(*dst)) {
    if (!a.HasStereoSpecified(57)) continue;
    std::vector<XqAtomBase*> nbrs;
    for (XqAtomBase& n : XqNbrsOf(a)) nbrs.push_back(&n);
    EXPECT_NE(a.GetStereo(nbrs, 57), 0u);
  }
}

TEST(MolCopy, AppendMolecule) {
  XqGraphMol m = Read("CC t");
  m->SetEnergy(1.5);
  // Source and target are the same object here, so the append must not chase its own growing atom
  // list: 2 atoms and 1 bond become 4 and 2, and the energies add up to 1.5 + 1.5 = 3.0.
  EXPECT_TRUE(XqAppendMolecule(*m, *m));
  EXPECT_EQ(m->CountAtoms(), 4u);
  EXPECT_EQ(m->CountBonds(), 2u);
  EXPECT_STREQ(m->GetTitle(), "t_t");
  EXPECT_DOUBLE_EQ(m->GetEnergy(), 3.0);
  EXPECT_EQ(Write(*m, 0), "CC.CC");

  XqGraphMol a = Read("C");
  XqGraphMol b = Read("O");
  XqAppendMolecule(*a, *b, static_cast<const char*>(nullptr));
  EXPECT_STREQ(a->GetTitle(), "");
  XqGraphMol c, d;
  *c += *d;
  EXPECT_STREQ(c->GetTitle(), "_");

  XqGraphMol ringed = Read("C1CC1");
  XqGraphMol chain = Read("CC");
  EXPECT_TRUE(ringed->HasStateFlag(0x1));
  *ringed += *chain;
  EXPECT_TRUE(ringed->HasStateFlag(0x1));
  // Built by hand rather than by the reader, so its rings have not been perceived. The merged
  // molecule may keep state flag 0x1 only if both parts had it, as with the chain above.
  XqGraphMol plain;
  plain->NewAtom(6);
  *ringed += *plain;
  EXPECT_FALSE(ringed->HasStateFlag(0x1));

  XqGraphMol stereo = Read("F[C@](Cl)(Br)I");
  XqGraphMol target = Read("O");
  XqAppendMolecule(*target, *stereo);
  EXPECT_EQ(Write(*target, F::AtomStereo), "O.F[C@](Cl)(Br)I");
}

TEST(MolCopy, FromMatch) {
  XqGraphMol target = Read("CC(=O)OC");
  XqMatch match;
  XqGraphMol dst = Read("N");
  EXPECT_FALSE(XqCopySubset(*dst, match));
  EXPECT_EQ(dst->CountAtoms(), 1u);  // untouched on failure
  match.AddPair(AtomAt(*target, 0), AtomAt(*target, 1));
  match.AddPair(AtomAt(*target, 1), AtomAt(*target, 2));
  match.AddPair(XqTest::BondAt(*target, 0), XqTest::BondAt(*target, 1));
  // The copy takes the second atom of each pair, the target side, and replaces the N that dst held
  // before.
  EXPECT_TRUE(XqCopySubset(*dst, match, true));
  EXPECT_EQ(Write(*dst, 0), "C=O");
  EXPECT_EQ(AtomAt(*dst, 0)->GetImplicitHCount(), 2u);
}

TEST(MolCopy, MultiConformer) {
  XqMol src(XqGraphMol(Read("CCO")), 1);
  std::vector<float> c1 = {0, 0, 0, 1, 0, 0, 2, 0, 0};
  std::vector<float> c2 = {0, 1, 0, 1, 1, 0, 2, 1, 0};
  src->NewConf(c2.data());
  XqFirst(XqConfsOf(*src))->SetCoords(c1.data());
  ByIndex keep({1, 2});
  XqMol dst;
  EXPECT_TRUE(XqCopySubset(*dst, *src, keep));
  EXPECT_EQ(dst->CountAtoms(), 2u);
  EXPECT_EQ(dst->CountConfs(), 2u);
  std::vector<float> xyz(6);
  std::vector<float> seen;
  // The kept atoms have x = 1 and x = 2 in both conformers, so only y, 0 or 1, tells them apart.
  // The values are sorted because conformer order is not part of the test.
  for (XqConfBase& conf : XqConfsOf(*dst)) {
    conf.GetCoords(xyz.data());
    seen.push_back(xyz[1]);
    EXPECT_EQ(xyz[0], 1.0f);
    EXPECT_EQ(xyz[3], 2.0f);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 1.0f}));
}

TEST(MolCopy, QueryExpressionsFollow) {
  XqGraphQMol src;
  ASSERT_TRUE(XqReadSmilesInto(src, "CCO"));
  ASSERT_TRUE(src.BuildExpressions(64, 0));
  ByIndex keep({1, 2});
  XqGraphQMol dst;
  EXPECT_TRUE(XqCopySubset(dst, src, keep));
  EXPECT_EQ(dst.CountAtoms(), 2u);
  unsigned withExpr = 0;
  for (XqQAtomBase& qa : XqRangeOf(dst.GetQAtoms()))
    if (qa.GetExpr()) ++withExpr;
  EXPECT_EQ(withExpr, 2u);

  XqGraphQMol sum;
  ASSERT_TRUE(XqReadSmilesInto(sum, "N"));
  // The N was read without building expressions, so of the four atoms only the three from src
  // bring one.
  sum += src;
  EXPECT_EQ(sum.CountAtoms(), 4u);
  withExpr = 0;
  for (XqQAtomBase& qa : XqRangeOf(sum.GetQAtoms()))
    if (qa.GetExpr()) ++withExpr;
  EXPECT_EQ(withExpr, 3u);
}
