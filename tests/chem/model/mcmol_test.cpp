// Multi-conformer molecules and conformers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "xqtestsupport.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqsddata.h"
#include "xqchem/xqtransform.h"
#include "xqchem/xqtransformlist.h"
#include "xqsystem/xqpredicate.h"

using namespace XqChem;
using XqTest::Coords;

// Checks a molecule that carries several sets of coordinates (conformers) over one set of atoms
// and bonds. The tests build small chains, add conformers and follow them through the
// active-conformer stack, ordering, replacement, deletion and copying. Molecule-level reads such
// as GetEnergy answer from the active conformer, while adding or purging atoms must reshape the
// coordinate arrays of the conformers the molecule holds. Deletion only marks a conformer: its
// slot and index stay until PurgeDeletedConfs renumbers the rest. A new molecule already has one
// active conformer at index 0, so the first NewConf gets index 1.
TEST(MCMol, NewMoleculeHasOneActiveConformer) {
  XqMCMolImplT mol;
  EXPECT_EQ(mol.CountConfs(), 1u);
  EXPECT_EQ(mol.Count(3), 1u);
  EXPECT_EQ(mol.GetConfIndexLimit(), 1u);
  ASSERT_NE(mol.GetActiveConf(), nullptr);
  EXPECT_EQ(mol.GetEnergy(), 0.0);
  EXPECT_EQ(mol.GetDimension(), 0u);
  EXPECT_FALSE(mol.IsValid());
  EXPECT_FALSE(mol.GetActiveConf()->HasTitle());
  EXPECT_FALSE(mol.GetActiveConf()->IsDeleted());
}

// SetActiveConf overwrites the top of the stack and PushActiveConf adds to it, so the stack goes
// [first], [a], [a, b]. PopActiveConf returns the conformer that is active after the pop, not the
// one removed, which is why the first pop gives a.
TEST(MCMol, ActiveStackPushPop) {
  XqMCMolImplT mol;
  XqConfBase* first = mol.GetActiveConf();
  XqConfBase* a = mol.NewConf();
  XqConfBase* b = mol.NewConf();
  EXPECT_TRUE(mol.SetActiveConf(a));
  EXPECT_TRUE(mol.PushActiveConf(b));
  EXPECT_EQ(mol.GetActiveConf(), b);
  EXPECT_EQ(mol.PopActiveConf(), a);
  // Popping the last entry falls back to the first live conformer.
  EXPECT_EQ(mol.PopActiveConf(), first);
  EXPECT_EQ(mol.GetActiveConf(), first);
}

TEST(MCMol, DeleteAndPurgeConformers) {
  XqMCMolImplT mol;
  XqConfBase* c0 = mol.GetActiveConf();
  XqConfBase* c1 = mol.NewConf();
  XqConfBase* c2 = mol.NewConf();
  mol.SetActiveConf(c1);
  // Deleting the active conformer hands the active role to a live one, c0. The slot is kept, so
  // two conformers count while the index limit stays 3.
  EXPECT_TRUE(mol.DeleteConf(c1));
  EXPECT_TRUE(mol.DeleteConf(c1));  // counted once
  EXPECT_EQ(mol.CountConfs(), 2u);
  EXPECT_EQ(mol.GetConfIndexLimit(), 3u);
  EXPECT_EQ(mol.GetActiveConf(), c0);
  mol.PushActiveConf(c1);  // a stale entry that purging must drop
  // Purging closes the gap left by c1: c2 moves from index 2 to 1 and the limit falls from 3 to 2.
  // If the c1 entry stayed on the stack, GetActiveConf would hand out a purged conformer.
  EXPECT_TRUE(mol.PurgeDeletedConfs());
  EXPECT_EQ(mol.GetConfIndexLimit(), 2u);
  EXPECT_EQ(XqTest::Indices(mol.GetConfs()), (std::vector<unsigned>{0, 1}));
  EXPECT_EQ(c2->GetIndex(), 1u);
  EXPECT_EQ(mol.GetActiveConf(), c0);
  XqSystem::XqHasIdx<XqConfBase> second(1);
  EXPECT_EQ(mol.GetConf(second), c2);
}

// The energy belongs to the conformer, so 5.0 goes with it, and a molecule with no live conformer
// answers 0.0. The next NewConf becomes active by itself, which it does not do while another
// conformer is active.
TEST(MCMol, DeletingEveryConformer) {
  XqMCMolImplT mol;
  mol.SetEnergy(5.0);
  mol.DeleteConf(mol.GetActiveConf());
  EXPECT_EQ(mol.GetActiveConf(), nullptr);
  EXPECT_EQ(mol.GetEnergy(), 0.0);
  XqConfBase* fresh = mol.NewConf();
  EXPECT_EQ(mol.GetActiveConf(), fresh);
}

TEST(MCMol, OrderConfsPartialKeepsRest) {
  XqMCMolImplT mol;
  XqConfBase* c0 = mol.GetActiveConf();
  XqConfBase* c1 = mol.NewConf();
  XqConfBase* c2 = mol.NewConf();
  // Conformers named in the list come first and the others follow in their old order. Only the
  // sequence changes: c2 keeps index 2 until the purge renumbers by position, even though nothing
  // was deleted.
  EXPECT_TRUE(mol.OrderConfs({c2}));
  EXPECT_EQ(XqTest::Collect(mol.GetConfs()), (std::vector<XqConfBase*>{c2, c0, c1}));
  EXPECT_EQ(c2->GetIndex(), 2u);
  mol.PurgeDeletedConfs();
  EXPECT_EQ(c2->GetIndex(), 0u);
}

TEST(MCMol, ReplaceConfKeepsStackSound) {
  XqMCMolImplT mol;
  XqTest::Chain(mol, 2);
  XqConfBase* a = mol.GetActiveConf();
  XqConfBase* b = mol.NewConf();
  const float xyz[3] = {3, 4, 5};
  auto atoms = XqTest::Collect(mol.GetAtoms());
  b->SetCoords(atoms[1], xyz);
  // Puts a on the stack a second time, so the replacement has more than one reference to a to take
  // care of.
  mol.PushActiveConf(a);
  // The replacement takes a's slot, index 0, with b's coordinates. The count stays 2 because b
  // itself remains in the molecule.
  ASSERT_TRUE(mol.ReplaceConf(a, b));
  XqConfBase* now = mol.GetActiveConf();
  ASSERT_NE(now, nullptr);
  EXPECT_NE(now, a);
  EXPECT_EQ(now->GetIndex(), 0u);
  EXPECT_EQ(Coords(*now, atoms[1]), (std::vector<float>{3, 4, 5}));
  EXPECT_EQ(mol.PopActiveConf(), now);
  EXPECT_EQ(mol.CountConfs(), 2u);
  EXPECT_FALSE(mol.ReplaceConf(a, b));  // a is gone
}

// Titles fall back both ways: a molecule without its own title shows the active conformer's, and a
// conformer without one shows the molecule's. An empty string removes a conformer's title instead
// of storing an empty one.
TEST(MCMol, TitleRules) {
  XqMCMolImplT mol;
  XqConfBase* conf = mol.GetActiveConf();
  EXPECT_STREQ(mol.GetTitle(), "");
  conf->SetTitle("b");
  EXPECT_STREQ(mol.GetTitle(), "b");
  mol.SetTitle("a");
  EXPECT_STREQ(mol.GetTitle(), "a");
  conf->SetTitle("");
  EXPECT_FALSE(conf->HasTitle());

  mol.SetTitle("mol");
  XqConfBase* other = mol.NewConf();
  EXPECT_STREQ(other->GetTitle(), "mol");
  EXPECT_EQ(mol.GetActiveConf(), conf);
  // Overlong titles are cut, not refused: of 5000 characters 4091 remain.
  other->SetTitle(std::string(5000, 't'));
  EXPECT_EQ(std::string(other->GetTitle()).size(), 4091u);
  EXPECT_EQ(XqGetConfTitleTag(), XqSystem::XqTagIdFor(XqConfTitleTagName()));
  EXPECT_STREQ(XqConfTitleTagName(), "XqConfTitle");
}

TEST(MCMol, IncompatibleConformerCopyIsFatal) {
  XqMCMolImplT small;
  XqTest::Chain(small, 2);
  XqMCMolImplT big;
  XqTest::Chain(big, 3);
  // The failing copy ends the process, so EXPECT_EXIT runs it in a child and checks both the exit
  // code and the text on stderr. The target has two atoms and the source three.
  EXPECT_EXIT(small.GetActiveConf()->Copy(*big.GetActiveConf()), testing::ExitedWithCode(1),
              "Fatal: Incompatible conformer size");
}

TEST(MCMol, AtomsGiveEveryConformerRoom) {
  XqMCMolImplT mol;
  mol.NewConf();
  mol.NewConf();
  auto atoms = XqTest::Chain(mol, 3);
  for (XqConfBase* c : XqTest::Collect(mol.GetConfs())) {
    EXPECT_EQ(Coords(*c, atoms[2]), (std::vector<float>{0, 0, 0}));
    // Capacity counts coordinate triples, not floats. Three atoms fit into the 32 spare ones, so
    // no array had to grow.
    EXPECT_EQ(static_cast<XqConfCart*>(c)->GetCapacity(), 32u);  // made with no atoms
  }
  // A copied atom brings its coordinates into every conformer.
  XqGraphMolImpl src;
  XqAtomBase* s = src.NewAtom(8);
  const float xyz[3] = {1, 2, 3};
  src.SetCoords(s, xyz);
  XqAtomBase* added = mol.NewAtom(*s);
  for (XqConfBase* c : XqTest::Collect(mol.GetConfs()))
    EXPECT_EQ(Coords(*c, added), (std::vector<float>{1, 2, 3}));
}

// New conformers get spare room: 32 triples for no atoms, 42 for 10 and 150 for 100, which fits n
// plus the larger of 32 and n/2. PurgeDeleted trims the arrays to the atom count even when no atom
// was deleted, so both end at 100, including the one that began at 42 and had to grow.
TEST(MCMol, GrowthRuleAndOrderAtomCoords) {
  XqMCMolImplT mol;
  XqTest::Chain(mol, 10);
  auto* at10 = static_cast<XqConfCart*>(mol.NewConf());
  EXPECT_EQ(at10->GetCapacity(), 42u);
  XqTest::Chain(mol, 90);
  auto* at100 = static_cast<XqConfCart*>(mol.NewConf());
  EXPECT_EQ(at100->GetCapacity(), 150u);
  mol.PurgeDeleted();
  EXPECT_EQ(at100->GetCapacity(), 100u);
  EXPECT_EQ(at10->GetCapacity(), 100u);
}

TEST(MCMol, PurgeKeepsCoordinatesPerAtom) {
  XqMCMolImplT mol;
  auto atoms = XqTest::Chain(mol, 3);
  XqConfBase* second = mol.NewConf();
  for (unsigned i = 0; i < 3; ++i) {
    const float xyz[3] = {float(i), float(i), float(i)};
    // The offset of 10 keeps the two conformers apart, so a purge that mixed up their arrays would
    // show.
    const float other[3] = {float(10 + i), 0, 0};
    mol.GetActiveConf()->SetCoords(atoms[i], xyz);
    second->SetCoords(atoms[i], other);
  }
  mol.DeleteAtom(atoms[0]);
  // Atom 2 moves to index 1, and its triple has to move along in each conformer: (2,2,2) in the
  // active one and (12,0,0) in the second.
  EXPECT_TRUE(mol.PurgeDeleted());
  EXPECT_EQ(atoms[2]->GetIndex(), 1u);
  EXPECT_EQ(Coords(mol, atoms[2]), (std::vector<float>{2, 2, 2}));
  EXPECT_EQ(Coords(*second, atoms[2]), (std::vector<float>{12, 0, 0}));
}

TEST(MCMol, CopyConstructionAndSingleConformerSource) {
  XqGraphMolImpl src;
  auto atoms = XqTest::Chain(src, 2);
  const float xyz[3] = {1, 0, 0};
  src.SetCoords(atoms[1], xyz);
  src.SetTitle("single");
  src.SetEnergy(2.5);
  src.SetDimension(3);
  XqPutSDTag(src, "K", "v");

  XqMCMolImplT mc(src);
  EXPECT_EQ(mc.CountConfs(), 1u);
  // SD data of a single-conformer source lands on the new conformer, not on the molecule.
  EXPECT_FALSE(XqHasSDTag(mc));
  EXPECT_EQ(XqSDTagValue(*mc.GetActiveConf(), "K"), "v");
  EXPECT_STREQ(mc.GetActiveConf()->GetTitle(), "single");
  EXPECT_FLOAT_EQ(mc.GetEnergy(), 2.5);
  EXPECT_EQ(mc.GetDimension(), 3u);
  auto mcAtoms = XqTest::Collect(mc.GetAtoms());
  EXPECT_EQ(Coords(mc, mcAtoms[1]), (std::vector<float>{1, 0, 0}));

  XqConfBase* extra = mc.NewConf(*mc.GetActiveConf());
  // Makes index 1 active so that the copy shows it keeps the source's active position; a copy that
  // fell back to the first conformer would give 0.
  mc.SetActiveConf(extra);
  XqMCMolImplT copy(mc);
  EXPECT_EQ(copy.CountConfs(), 2u);
  EXPECT_EQ(copy.GetActiveConf()->GetIndex(), 1u);
  std::unique_ptr<XqMolBase> flat(static_cast<XqMolBase&>(copy).CreateCopy());
  EXPECT_EQ(flat->CountAtoms(), 2u);
  EXPECT_FLOAT_EQ(flat->GetEnergy(), 2.5);
}

TEST(MCMol, ClearRestoresOneConformer) {
  XqMCMolImplT mol;
  XqTest::Chain(mol, 3);
  mol.NewConf();
  mol.Clear();
  EXPECT_EQ(mol.CountAtoms(), 0u);
  EXPECT_EQ(mol.CountConfs(), 1u);
  EXPECT_NE(mol.GetActiveConf(), nullptr);
  // Resetting a molecule that is already down to one conformer must leave a single slot, not add
  // another.
  mol.ResetConfs();
  EXPECT_EQ(mol.GetConfIndexLimit(), 1u);
}

TEST(Conformer, TorsionsAndCreation) {
  XqMCMolImplT mol;
  auto atoms = XqTest::Chain(mol, 4);
  // A flat U: both end atoms lie on the +x side of the central bond, which runs along y, so the
  // torsion is 0.
  const float xyz[4][3] = {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  for (unsigned i = 0; i < 4; ++i) mol.SetCoords(atoms[i], xyz[i]);
  XqConfBase* conf = mol.GetActiveConf();
  XqConfTorsion t{atoms[0], atoms[1], atoms[2], atoms[3], 0.0};
  // The angle is returned and also written into t.angle.
  const double angle = conf->GetTorsion(t);
  EXPECT_NEAR(std::fabs(angle), 0.0, 1e-6);
  EXPECT_EQ(t.angle, angle);
  XqConfTorsion target{atoms[0], atoms[1], atoms[2], atoms[3], M_PI};
  XqConfBase* turned = mol.NewConf(*conf, std::vector<XqConfTorsion>{target});
  // Angles are in radians, and +pi and -pi are the same torsion, hence fabs. The tolerance is
  // wider than above because the atoms were rotated and stored as floats.
  EXPECT_NEAR(std::fabs(turned->GetTorsion(atoms[0], atoms[1], atoms[2], atoms[3])), M_PI, 1e-4);
  // A null coordinate pointer still makes a conformer, with dimension 3; the cast selects the
  // float overload.
  XqConfBase* fromFloats = mol.NewConf(static_cast<const float*>(nullptr));
  EXPECT_EQ(fromFloats->GetDimension(), 3u);
  EXPECT_TRUE(conf->GetSharedList().GetTransforms().operator!());
}

TEST(Conformer, TransformsAndMoleculeCopy) {
  XqMCMolImplT mol;
  auto atoms = XqTest::Chain(mol, 2);
  const float p[3] = {1, 2, 3};
  mol.SetCoords(atoms[1], p);
  XqTransformList list;
  list.Append(new XqTranslation(1.0, 0.0, 0.0));
  list.Append(new XqTranslation(0.0, 0.0, -3.0));
  // Builds the conformer from a copy with both translations applied: (1,2,3) becomes (2,2,3), then
  // (2,2,0). The source conformer is not the one changed; Transform below works in place.
  XqConfBase* moved = mol.NewConf(*mol.GetActiveConf(), list);
  EXPECT_EQ(Coords(*moved, atoms[1]), (std::vector<float>{2, 2, 0}));
  EXPECT_EQ(Coords(*moved, atoms[0]), (std::vector<float>{1, 0, -3}));
  EXPECT_TRUE(moved->Transform(XqTranslation(0.0, 1.0, 0.0)));
  EXPECT_EQ(Coords(*moved, atoms[1]), (std::vector<float>{2, 3, 0}));

  // Copy from a molecule pairs atoms by index and takes energy and dimension.
  XqGraphMolImpl flat(*moved);
  flat.SetEnergy(-1.5);
  flat.SetDimension(2);
  XqConfBase* target = mol.NewConf();
  EXPECT_TRUE(target->Copy(flat));
  EXPECT_EQ(Coords(*target, atoms[1]), (std::vector<float>{2, 3, 0}));
  EXPECT_FLOAT_EQ(target->GetEnergy(), -1.5);
  EXPECT_EQ(target->GetDimension(), 2u);
  target->Clear();
  EXPECT_EQ(Coords(*target, atoms[1]), (std::vector<float>{0, 0, 0}));
  // CreateCopy yields a conformer that knows its parent but is not in the parent's list, so the
  // count stays at 3 and the caller owns the copy.
  std::unique_ptr<XqConfBase> orphan(static_cast<const XqConfBase*>(target)->CreateCopy());
  EXPECT_EQ(orphan->GetMCMol(), &mol);
  EXPECT_EQ(mol.CountConfs(), 3u);
}

// A conformer is accepted only by the molecule that holds it. A refused call must change neither
// molecule: theirs stays undeleted and mine stays active.
TEST(MCMol, ForeignConformersAreRefused) {
  XqMCMolImplT a, b;
  XqConfBase* mine = a.GetActiveConf();
  XqConfBase* theirs = b.GetActiveConf();
  EXPECT_FALSE(a.SetActiveConf(theirs));
  EXPECT_FALSE(a.PushActiveConf(theirs));
  EXPECT_FALSE(a.PushActiveConf(nullptr));
  EXPECT_FALSE(a.DeleteConf(theirs));
  EXPECT_FALSE(theirs->IsDeleted());
  EXPECT_EQ(a.GetActiveConf(), mine);
  // A copy of a deleted conformer is counted as deleted.
  XqConfBase* gone = a.NewConf();
  a.DeleteConf(gone);
  XqConfBase* copy = a.NewConf(*gone);
  EXPECT_TRUE(copy->IsDeleted());
  EXPECT_EQ(a.CountConfs(), 1u);
  // Three slots exist here, two of them marked deleted, so the purge leaves one.
  a.PurgeDeletedConfs();
  EXPECT_EQ(a.GetConfIndexLimit(), 1u);
}

TEST(MCMol, CopyFromOwnConformer) {
  // Assigning one of its own conformers makes the molecule that conformer
  // alone, although copying first destroys the old conformers.
  XqMCMolImplT mol;
  auto atoms = XqTest::Chain(mol, 2);
  XqConfBase* second = mol.NewConf();
  const float xyz[3] = {4, 5, 6};
  second->SetCoords(atoms[1], xyz);
  second->SetEnergy(1.5);
  second->SetDimension(3);
  second->SetTitle("second");
  // Calls Copy through the base class, where the conformer serves as an ordinary molecule source.
  XqMolBase& asMolecule = mol;
  EXPECT_TRUE(asMolecule.Copy(*second));
  EXPECT_EQ(mol.CountConfs(), 1u);
  EXPECT_EQ(mol.CountAtoms(), 2u);
  EXPECT_EQ(mol.CountBonds(), 1u);
  // Atoms are collected again because the copy rebuilt the molecule; the earlier pointers must not
  // be used after it.
  auto now = XqTest::Collect(mol.GetAtoms());
  EXPECT_EQ(Coords(mol, now[1]), (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(Coords(mol, now[0]), (std::vector<float>{0, 0, 0}));
  EXPECT_FLOAT_EQ(mol.GetEnergy(), 1.5);
  EXPECT_EQ(mol.GetDimension(), 3u);
  EXPECT_STREQ(mol.GetTitle(), "second");
  EXPECT_STREQ(mol.GetActiveConf()->GetTitle(), "second");
}

TEST(Conformer, OrphanCopyBehindItsParentStaysInBounds) {
  // A conformer copy made with CreateCopy is not grown when the parent gains
  // atoms; copying from it and transforming it must stay inside its array.
  XqMCMolImplT mol;
  auto atoms = XqTest::Chain(mol, 2);
  const float xyz[3] = {1, 2, 3};
  mol.SetCoords(atoms[1], xyz);
  std::unique_ptr<XqConfBase> orphan(
      static_cast<const XqConfBase*>(mol.GetActiveConf())->CreateCopy());
  auto more = XqTest::Chain(mol, 100);  // beyond the orphan's 34 triples
  // The parent now has 102 atoms and the orphan only 34 triples. Atoms past the orphan's array
  // read as the origin instead of whatever lies behind it.
  XqConfBase* fromOrphan = mol.NewConf(*orphan);
  EXPECT_EQ(Coords(*fromOrphan, atoms[1]), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(Coords(*fromOrphan, more.back()), (std::vector<float>{0, 0, 0}));
  XqConfBase* target = mol.NewConf();
  EXPECT_TRUE(target->Copy(*orphan));
  EXPECT_EQ(Coords(*target, atoms[1]), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(Coords(*target, more.back()), (std::vector<float>{0, 0, 0}));
  // Transforming covers the parent's later atoms too: the last one starts at the origin and ends
  // at (1,0,0), so the orphan has gained a triple for it.
  EXPECT_TRUE(orphan->Transform(XqTranslation(1.0, 0.0, 0.0)));
  EXPECT_EQ(Coords(*orphan, atoms[1]), (std::vector<float>{2, 2, 3}));
  EXPECT_EQ(Coords(*orphan, more.back()), (std::vector<float>{1, 0, 0}));
}
