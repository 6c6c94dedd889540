// Formal charges from valence and the partial-charge helpers.
#include <gtest/gtest.h>

#include "xqchem/xqcharges.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"

using namespace XqChem;

namespace {

// A centre atom with neighbours, implicit hydrogens set to 0 everywhere.
struct Centre {
  // The centre pointer refers to an atom of this molecule, so it is usable only as long as the
  // struct lives.
  XqGraphMolImpl mol;
  XqAtomBase* centre;
  // One bond order applies to every neighbour: {8} with order 3 builds a triple bond. An empty
  // list builds a lone atom.
  Centre(unsigned z, std::initializer_list<unsigned> nbrs, unsigned order = 1) {
    centre = mol.NewAtom(z);
    // Hydrogens are fixed at zero so that the valence comes from the bonds alone. A test that
    // wants hydrogens sets the count afterwards.
    centre->SetImplicitHCount(0);
    for (unsigned n : nbrs) {
      XqAtomBase* a = mol.NewAtom(n);
      a->SetImplicitHCount(0);
      mol.NewBond(centre, a, order);
    }
  }
  // Charges are assigned across the whole molecule, neighbours included, but only the centre's is
  // returned.
  int Charge() {
    XqFormalChargesFromValence(mol);
    return centre->GetFormalCharge();
  }
};

}  // namespace

TEST(FormalCharges, FromValence) {
  // Three single bonds on carbon give +1 when one neighbour is oxygen and -1 when all are carbon,
  // so the neighbours' elements decide the sign, not the valence alone.
  EXPECT_EQ(Centre(6, {6, 6, 8}).Charge(), 1);
  EXPECT_EQ(Centre(6, {6, 6, 6}).Charge(), -1);
  EXPECT_EQ(Centre(6, {8}, 3).Charge(), -1);       // C#O: valence 3, degree 1
  // With carbon neighbours, nitrogen follows valence minus 3: three bonds give 0, four give +1,
  // two give -1. The oxygen rows below follow valence minus 2.
  EXPECT_EQ(Centre(7, {6, 6, 6}).Charge(), 0);
  EXPECT_EQ(Centre(7, {6, 6, 6, 6}).Charge(), 1);
  EXPECT_EQ(Centre(7, {6, 6}).Charge(), -1);
  EXPECT_EQ(Centre(8, {6, 6}).Charge(), 0);
  EXPECT_EQ(Centre(8, {6}).Charge(), -1);
  EXPECT_EQ(Centre(8, {6, 6, 6}).Charge(), 1);
  EXPECT_EQ(Centre(16, {6, 6, 6}).Charge(), 1);
  EXPECT_EQ(Centre(16, {26, 26, 26}).Charge(), 0);  // iron-sulfur cluster
  EXPECT_EQ(Centre(16, {6, 6, 6, 6}).Charge(), 2);
  EXPECT_EQ(Centre(5, {6, 6, 6, 6}).Charge(), -1);
  EXPECT_EQ(Centre(17, {8, 8, 8, 8}).Charge(), 3);
  EXPECT_EQ(Centre(1, {6, 6}).Charge(), 1);
  EXPECT_EQ(Centre(1, {6}).Charge(), 0);
}

TEST(FormalCharges, LoneAtoms) {
  const struct {
    unsigned z;
    double partial;
    // For some metals the partial charge selects the result: iron goes from 3.7 to 3 and from 2.2
    // to 2, so it is not rounded to nearest. At partial 0 copper gives +1 but gold gives 0.
    int charge;
  } cases[] = {{11, 0, 1},  {17, 0, -1}, {12, 0, 2},  {26, 3.7, 3}, {26, 2.2, 2},
               {29, 2.9, 2}, {29, 0, 1},  {13, 0, 3},  {35, 0, -1}, {79, -1.5, -1},
               {79, 0, 0},   {0, 2.0, 2}, {9, 0, -1},  {4, 0, 2}};
  for (const auto& c : cases) {
    Centre m(c.z, {});
    // The partial charge is an input to the assignment, so it has to be set before Charge() runs.
    m.centre->SetPartialCharge(c.partial);
    EXPECT_EQ(m.Charge(), c.charge) << c.z << " " << c.partial;
  }
  // A sulfur of valence 3 without neighbours stays neutral.
  Centre s(16, {});
  s.centre->SetImplicitHCount(3);
  EXPECT_EQ(s.Charge(), 0);
}

TEST(FormalCharges, ExistingChargeKept) {
  Centre m(7, {6, 6, 6, 6});
  // Four bonds would give this nitrogen +1, but a nonzero charge already present wins over the
  // derived one.
  m.centre->SetFormalCharge(-2);
  EXPECT_EQ(m.Charge(), -2);
  Centre na(11, {});
  na.centre->SetFormalCharge(3);
  EXPECT_EQ(na.Charge(), 3);
}

TEST(PartialCharges, TotalCharge) {
  const struct {
    double a, b;
    // The sum is rounded to the nearest integer, with halves going away from zero: -0.5 gives -1,
    // 0.5 gives 1, 0.49 gives 0 and 1.6 gives 2.
    int total;
  } cases[] = {{-0.25, -0.25, -1}, {0.24, 0.25, 0}, {0.5, 0.0, 1}, {-0.49, 0.0, 0}, {1.2, 0.4, 2}};
  for (const auto& c : cases) {
    XqGraphMolImpl mol;
    mol.NewAtom(6)->SetPartialCharge(c.a);
    mol.NewAtom(6)->SetPartialCharge(c.b);
    EXPECT_TRUE(XqAnyPartialCharge(mol) || (c.a == 0 && c.b == 0));
    EXPECT_EQ(XqTotalCharge(mol), c.total) << c.a << " " << c.b;
  }
  XqGraphMolImpl formal;
  formal.NewAtom(7)->SetFormalCharge(1);
  formal.NewAtom(8)->SetFormalCharge(-1);
  formal.NewAtom(8)->SetFormalCharge(-1);
  EXPECT_FALSE(XqAnyPartialCharge(formal));
  // With no partial charges present the total comes from the formal ones: 1 - 1 - 1 = -1. After
  // the copy below, the partial charges must give the same sum.
  EXPECT_EQ(XqTotalCharge(formal), -1);
  XqCopyFormalToPartialCharges(formal);
  EXPECT_TRUE(XqAnyPartialCharge(formal));
  EXPECT_EQ(XqTotalCharge(formal), -1);
  XqSetPartialChargesZero(formal);
  EXPECT_FALSE(XqAnyPartialCharge(formal));
}

TEST(PartialCharges, NeighbourTests) {
  Centre lone(6, {});
  // Without neighbours, "all" holds for any element while "has" fails. Callers that need at least
  // one neighbour must check that separately.
  EXPECT_TRUE(XqAllNbrsOfElement(*lone.centre, 26));
  EXPECT_FALSE(XqHasNOSNeighbour(*lone.centre));
  Centre c(6, {6, 16});
  EXPECT_FALSE(XqAllNbrsOfElement(*c.centre, 6));
  EXPECT_TRUE(XqHasNOSNeighbour(*c.centre));
  Centre cc(6, {6, 6});
  EXPECT_TRUE(XqAllNbrsOfElement(*cc.centre, 6));
  EXPECT_FALSE(XqHasNOSNeighbour(*cc.centre));
}
