// The range adaptors over atoms, bonds, neighbours and conformers.
#include <gtest/gtest.h>

#include <vector>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"

using namespace XqChem;

namespace {

// Propanol as a chain C-C-C-O, built atom by atom: atoms 0..3, bonds 0..2.
struct Propanol {
  XqGraphMol mol;
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  Propanol() {
    for (unsigned z : {6u, 6u, 6u, 8u}) atoms.push_back(mol->NewAtom(z));
    for (unsigned i = 0; i + 1 < atoms.size(); ++i)
      bonds.push_back(mol->NewBond(atoms[i], atoms[i + 1], 1));
  }
};

class IsOxygen : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  bool operator()(const XqAtomBase& atom) const override { return atom.GetAtomicNum() == 8; }
  IsOxygen* CreateCopy() const override { return new IsOxygen(); }
};

}  // namespace

TEST(MolRange, AtomsBondsAndNeighboursInMoleculeOrder) {
  Propanol p;
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(*p.mol)) atoms.push_back(&a);
  EXPECT_EQ(atoms, p.atoms);
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& b : XqBondsOf(*p.mol)) bonds.push_back(&b);
  EXPECT_EQ(bonds, p.bonds);
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& n : XqNbrsOf(*p.atoms[1])) nbrs.push_back(&n);
  EXPECT_EQ(nbrs, (std::vector<XqAtomBase*>{p.atoms[0], p.atoms[2]}));
  std::vector<XqBondBase*> own;
  for (XqBondBase& b : XqBondsOf(*p.atoms[2])) own.push_back(&b);
  EXPECT_EQ(own, (std::vector<XqBondBase*>{p.bonds[1], p.bonds[2]}));
}

TEST(MolRange, PredicateAndFirst) {
  Propanol p;
  std::vector<XqAtomBase*> oxygens;
  for (XqAtomBase& a : XqAtomsOf(*p.mol, IsOxygen())) oxygens.push_back(&a);
  EXPECT_EQ(oxygens, (std::vector<XqAtomBase*>{p.atoms[3]}));
  EXPECT_EQ(XqFirst(XqAtomsOf(*p.mol)), p.atoms[0]);
  EXPECT_EQ(XqFirst(XqAtomsOf(*p.mol, IsOxygen())), p.atoms[3]);
  XqGraphMol empty;
  EXPECT_EQ(XqFirst(XqAtomsOf(*empty)), nullptr);
}

TEST(MolRange, NullIteratorIsEmpty) {
  XqIterRange<XqAtomBase> none(nullptr);
  EXPECT_TRUE(none.Empty());
  unsigned n = 0;
  for ([[maybe_unused]] XqAtomBase& a : none) ++n;
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(XqFirst(none), nullptr);
}

TEST(MolRange, StepwiseUseWalksTwoListsInStep) {
  Propanol p;
  XqIterRange<XqAtomBase> atoms = XqAtomsOf(*p.mol);
  XqIterRange<XqBondBase> bonds = XqBondsOf(*p.mol);
  unsigned steps = 0;
  for (; !atoms.Empty() && !bonds.Empty(); atoms.PopFront(), bonds.PopFront()) {
    EXPECT_EQ(&atoms.Front(), p.atoms[steps]);
    EXPECT_EQ(&bonds.Front(), p.bonds[steps]);
    ++steps;
  }
  EXPECT_EQ(steps, 3u);  // three bonds: the shorter list ends the walk
  EXPECT_FALSE(atoms.Empty());
  EXPECT_EQ(&atoms.Front(), p.atoms[3]);
}

// A loop that breaks off leaves the range where it stopped: a second loop
// over the same range, or the stepwise calls, go on from there. Holds for
// the molecule's atoms, an atom's bonds and its neighbours alike.
TEST(MolRange, ABrokenLoopLeavesTheRangeWhereItStopped) {
  Propanol p;
  XqIterRange<XqAtomBase> atoms = XqAtomsOf(*p.mol);
  for (XqAtomBase& a : atoms)
    if (&a == p.atoms[1]) break;
  EXPECT_EQ(&atoms.Front(), p.atoms[1]);
  atoms.PopFront();
  std::vector<XqAtomBase*> rest;
  for (XqAtomBase& a : atoms) rest.push_back(&a);
  EXPECT_EQ(rest, (std::vector<XqAtomBase*>{p.atoms[2], p.atoms[3]}));
  EXPECT_TRUE(atoms.Empty());

  XqIterRange<XqBondBase> bonds = XqBondsOf(*p.atoms[1]);
  for ([[maybe_unused]] XqBondBase& b : bonds) break;
  EXPECT_EQ(&bonds.Front(), p.bonds[0]);
  XqIterRange<XqAtomBase> nbrs = XqNbrsOf(*p.atoms[1]);
  for (XqAtomBase& n : nbrs) {
    EXPECT_EQ(&n, p.atoms[0]);
    break;
  }
  EXPECT_EQ(&nbrs.Front(), p.atoms[0]);
  nbrs.PopFront();
  EXPECT_EQ(&nbrs.Front(), p.atoms[2]);
  nbrs.PopFront();
  EXPECT_TRUE(nbrs.Empty());
}

// Ranges held in a growing stack (as a depth-first walk holds them) keep
// their positions when the stack moves them.
TEST(MolRange, MovedRangesKeepTheirPositions) {
  Propanol p;
  std::vector<XqIterRange<XqBondBase>> stack;
  for (XqAtomBase* a : p.atoms) {
    stack.push_back(XqBondsOf(*a));
    stack.back().PopFront();
  }
  stack.push_back(XqBondsOf(*p.mol));
  ASSERT_EQ(stack.size(), 5u);
  EXPECT_TRUE(stack[0].Empty());  // C1 has one bond
  EXPECT_EQ(&stack[1].Front(), p.bonds[1]);
  EXPECT_EQ(&stack[2].Front(), p.bonds[2]);
  EXPECT_TRUE(stack[3].Empty());
  EXPECT_EQ(&stack[4].Front(), p.bonds[0]);
  XqIterRange<XqBondBase> moved = std::move(stack[1]);
  EXPECT_EQ(&moved.Front(), p.bonds[1]);
}

// Deleted bonds and atoms not yet purged are skipped, in the loops and in
// the stepwise calls.
TEST(MolRange, DeletedEntriesAreSkippedUntilPurged) {
  Propanol p;
  p.mol->DeleteBond(p.bonds[0]);
  std::vector<XqBondBase*> own;
  for (XqBondBase& b : XqBondsOf(*p.atoms[1])) own.push_back(&b);
  EXPECT_EQ(own, (std::vector<XqBondBase*>{p.bonds[1]}));
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& n : XqNbrsOf(*p.atoms[1])) nbrs.push_back(&n);
  EXPECT_EQ(nbrs, (std::vector<XqAtomBase*>{p.atoms[2]}));
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& b : XqBondsOf(*p.mol)) bonds.push_back(&b);
  EXPECT_EQ(bonds, (std::vector<XqBondBase*>{p.bonds[1], p.bonds[2]}));
  p.mol->DeleteAtom(p.atoms[3]);
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(*p.mol)) atoms.push_back(&a);
  EXPECT_EQ(atoms, (std::vector<XqAtomBase*>{p.atoms[0], p.atoms[1], p.atoms[2]}));
  XqIterRange<XqBondBase> left = XqBondsOf(*p.mol);
  EXPECT_EQ(&left.Front(), p.bonds[1]);
  left.PopFront();
  EXPECT_TRUE(left.Empty());  // bond 2 went with atom 3
}

// Bonds made while a loop walks an atom's bonds are not reached by that
// loop (its count is fixed at the start), even when they move the atom's
// bond list to a larger block; atoms made while a loop walks the molecule's
// atoms are reached. Under the address sanitizer this also shows that no
// loop reads a list the atom has let go.
TEST(MolRange, GrowingWhileLooping) {
  XqGraphMol mol;
  XqAtomBase* centre = mol->NewAtom(26);
  std::vector<XqBondBase*> first;
  for (int i = 0; i < 8; ++i) first.push_back(mol->NewBond(centre, mol->NewAtom(6), 1));
  std::vector<XqBondBase*> seen;
  for (XqBondBase& b : XqBondsOf(*centre)) {
    seen.push_back(&b);
    // Two more bonds each step: 8 entries grow to 24, past two larger blocks.
    for (int k = 0; k < 2; ++k) mol->NewBond(centre, mol->NewAtom(1), 1);
  }
  EXPECT_EQ(seen, first);
  EXPECT_EQ(centre->GetExplicitDegree(), 24u);
  unsigned nbrs = 0;
  for ([[maybe_unused]] XqAtomBase& n : XqNbrsOf(*centre)) {
    ++nbrs;
    if (nbrs == 1)
      for (int k = 0; k < 16; ++k) mol->NewBond(centre, mol->NewAtom(1), 1);
  }
  EXPECT_EQ(nbrs, 24u);

  XqGraphMol chain;
  chain->NewAtom(6);
  unsigned steps = 0;
  for (XqAtomBase& a : XqAtomsOf(*chain)) {
    ++steps;
    if (chain->CountAtoms() < 40) chain->NewBond(&a, chain->NewAtom(6), 1);
  }
  EXPECT_EQ(steps, 40u);
}

TEST(MolRange, ConformersOfAMultiConformerMolecule) {
  XqMol mol;
  XqAtomBase* c = mol->NewAtom(6);
  (void)c;
  float second[3] = {1.0f, 2.0f, 3.0f};
  mol->NewConf(second);
  std::vector<unsigned> indices;
  for (XqConfBase& conf : XqConfsOf(*mol)) indices.push_back(conf.GetIndex());
  EXPECT_EQ(indices, (std::vector<unsigned>{0, 1}));
}
