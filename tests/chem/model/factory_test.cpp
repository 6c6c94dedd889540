// Factories, handles and the count helpers.
#include <gtest/gtest.h>

#include <string>

#include "xqtestsupport.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqminimol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolpred.h"

using namespace XqChem;

namespace {
// Compares the exact type id with that of a temporary graph molecule, so no id value is written
// into the tests.
bool IsGraph(const XqMolBase& mol) { return mol.GetTypeId() == XqGraphMolImpl().GetTypeId(); }
}  // namespace

TEST(MolFactory, UnknownTypeWarnsAndGivesGraphMolecule) {
  XqTest::XqMessageCapture capture;
  // An unknown type is not fatal: after the warning the caller owns a usable molecule, never null
  // here.
  std::unique_ptr<XqMolBase> mol(XqCreateMolBase(0));
  EXPECT_EQ(capture.TakeText(), "Warning: nonexistent XqMolBase type requested\n");
  ASSERT_TRUE(mol && IsGraph(*mol));
  mol->NewAtom(6);
  EXPECT_TRUE(mol->IsValid());

  XqGraphMolImpl src;
  XqTest::Chain(src, 3);
  // The fallback also holds when a source is given: its 3 atoms and 2 bonds are copied into a
  // graph molecule.
  XqGraphMol handle(src, 7);
  EXPECT_EQ(capture.TakeText(), "Warning: nonexistent XqMolBase type requested\n");
  EXPECT_TRUE(IsGraph(*handle));
  EXPECT_EQ(handle->CountAtoms(), 3u);
  EXPECT_EQ(handle->CountBonds(), 2u);

  std::unique_ptr<XqMCMolBase> mc(XqCreateMCMolBase(src, 2));
  EXPECT_EQ(capture.TakeText(), "Warning: nonexistent XqMCMolBase type requested\n");
  EXPECT_EQ(mc->CountAtoms(), 3u);
  // A source without conformers of its own arrives as a single conformer.
  EXPECT_EQ(mc->CountConfs(), 1u);
}

TEST(MolFactory, KnownTypesMakeTheirClasses) {
  XqTest::XqMessageCapture capture;
  XqGraphMolImpl src;
  XqTest::Chain(src, 2);
  std::unique_ptr<XqMolBase> compact(XqCreateMolBase(src, 3));
  std::unique_ptr<XqMolBase> graph(XqCreateMolBase(1));
  // Types 3 and 1 are known, so no warning may appear.
  EXPECT_EQ(capture.TakeText(), "");
  EXPECT_EQ(compact->GetTypeId(), XqMiniMol().GetTypeId());
  EXPECT_EQ(compact->CountBonds(), 1u);
  EXPECT_TRUE(IsGraph(*graph));
  // IsTypeId also accepts the ids of base classes, while GetTypeId names the exact class.
  // XqAtomBase is not a base of the molecule, so it is refused.
  EXPECT_TRUE(graph->IsTypeId(XqSystem::XqTypeId<XqMolBase>()));
  EXPECT_TRUE(graph->IsTypeId(XqSystem::XqTypeId<XqSystem::XqBase>()));
  EXPECT_FALSE(graph->IsTypeId(XqSystem::XqTypeId<XqAtomBase>()));
}

TEST(GraphMolHandle, CopiesOwnTheirMolecule) {
  XqGraphMol a(1);
  XqTest::Chain(*a, 2);
  XqGraphMol b(a);
  b->NewAtom(8);
  EXPECT_EQ(a->CountAtoms(), 2u);
  EXPECT_EQ(b->CountAtoms(), 3u);

  // Comparing this address later tells whether an assignment kept the held molecule or put another
  // in its place.
  XqMolBase* held = a.Get();
  a = a;
  EXPECT_EQ(a.Get(), held);
  // The source is the very object the handle owns. Freeing the old molecule before copying would
  // destroy the source, so this case has to be caught first.
  a = *a;  // the held molecule itself: nothing happens
  EXPECT_EQ(a.Get(), held);
  // Assigning another handle replaces the held molecule, so a pointer taken from Get() before is
  // no longer the handle's.
  a = b;
  EXPECT_NE(a.Get(), held);
  EXPECT_EQ(a->CountAtoms(), 3u);
}

TEST(GraphMolHandle, MultiConformerSourceFlattensOrCopiesInto) {
  XqMol mc(1);
  XqTest::Chain(*mc, 4);
  mc->NewConf();
  XqGraphMol flat(*mc);  // molecule-level copy: a graph molecule
  EXPECT_TRUE(IsGraph(*flat));
  EXPECT_EQ(flat->CountAtoms(), 4u);

  XqGraphMol compact(3);
  XqMolBase* held = compact.Get();
  // Unlike the handle assignment above, this keeps the compact molecule and its type, and only its
  // contents change.
  compact = *mc;  // another family: copied into the held molecule
  EXPECT_EQ(compact.Get(), held);
  EXPECT_EQ(compact->CountAtoms(), 4u);
  EXPECT_EQ(compact->GetTypeId(), XqMiniMol().GetTypeId());

  XqMol copy(mc);  // class-level copy keeps the conformers
  EXPECT_EQ(copy->CountConfs(), 2u);
  // With the type first, the second argument does not supply atoms: the molecule starts empty.
  // Compare XqGraphMol handle(src, 7) above, where the source comes first and is copied.
  XqMol fromData(1, *mc);
  EXPECT_EQ(fromData->CountAtoms(), 0u);
}

TEST(CountHelpers, CountAndGrowCapacity) {
  XqGraphMolImpl mol;
  auto c = XqTest::Chain(mol, 4);
  // Deleting the end atom also takes its bond along, and the counts skip both without a purge: 3
  // atoms and 2 bonds remain.
  mol.DeleteAtom(c[3]);
  EXPECT_EQ(XqCount(mol, XqTest::ConstPred<XqAtomBase>(true)), 3u);
  EXPECT_EQ(XqCount(mol, XqTest::ConstPred<XqAtomBase>(false)), 0u);
  EXPECT_EQ(XqCount(mol, XqTest::ConstPred<XqBondBase>(true)), 2u);
  XqGraphMolImpl empty;
  EXPECT_EQ(XqCount(empty, XqTest::ConstPred<XqAtomBase>(true)), 0u);
  // Capacity grows by half, but by at least 32: 63 + 32 = 95, 64 + 32 = 96 where both rules meet,
  // and 101 + 50 = 151 with the half rounded down.
  EXPECT_EQ(XqGrowCapacity(0), 32u);
  EXPECT_EQ(XqGrowCapacity(63), 95u);
  EXPECT_EQ(XqGrowCapacity(64), 96u);
  EXPECT_EQ(XqGrowCapacity(101), 151u);
}

TEST(MolAssignment, AssignFromAnyMoleculeCopies) {
  XqMiniMol mini;
  XqTest::Chain(mini, 3);
  mini.SetTitle("compact");
  XqGraphMolImpl graph;
  graph.NewAtom(8);
  // The cast selects assignment from the general molecule type. The oxygen added before must be
  // gone, or the count would be 4.
  graph = static_cast<const XqMolBase&>(mini);
  EXPECT_EQ(graph.CountAtoms(), 3u);
  EXPECT_EQ(graph.CountBonds(), 2u);
  EXPECT_STREQ(graph.GetTitle(), "compact");
  XqMCMolImplT mc;
  mc = static_cast<const XqMolBase&>(graph);
  EXPECT_EQ(mc.CountAtoms(), 3u);
  EXPECT_EQ(mc.CountConfs(), 1u);
  XqMCMolImplT mc2;
  mc2 = mc;
  EXPECT_EQ(mc2.CountAtoms(), 3u);
  // Called through the root class, the copy still has the full type of mc. The caller owns it.
  std::unique_ptr<XqSystem::XqBase> same(static_cast<const XqSystem::XqBase&>(mc).CreateCopy());
  EXPECT_EQ(static_cast<XqMolBase*>(same.get())->GetTypeId(), mc.GetTypeId());
}
