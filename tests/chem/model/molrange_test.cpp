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
