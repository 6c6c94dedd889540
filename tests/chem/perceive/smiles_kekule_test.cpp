// Hydrogen completion and the Kekule step of the SMILES reader on aromatic
// rings closed by an explicit single bond, and the reader's answer when the
// Kekule step cannot give every aromatic atom its double bond.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqtest_capture.h"

namespace {

using namespace XqChem;

// Element counts with every hydrogen, implicit or explicit.
std::map<unsigned, unsigned> Formula(const XqMolBase& mol) {
  std::map<unsigned, unsigned> counts;
  for (const XqAtomBase& a : XqAtomsOf(mol)) {
    ++counts[a.GetAtomicNum()];
    counts[1] += a.GetImplicitHCount();
  }
  return counts;
}

TEST(SmilesKekule, RingClosedByExplicitSingleBondKeepsItsDoubleBondPartner) {
  // 3-methyl-1H-pyrazol-5(4H)-imine tautomer drawn aromatic: C3H5N3, as with
  // the implicit closure.
  for (const char* text : {"N=c1[nH]nc(C)-1", "N=c1[nH]nc1C"}) {
    XqGraphMol mol;
    ASSERT_TRUE(XqReadSmilesInto(*mol, text)) << text;
    std::map<unsigned, unsigned> expected{{1, 5}, {6, 3}, {7, 3}};
    EXPECT_EQ(Formula(*mol), expected) << text;
    unsigned doubles = 0;
    for (const XqBondBase& b : XqBondsOf(*mol)) doubles += b.GetOrder() == 2;
    EXPECT_EQ(doubles, 2u) << text;
  }
}

TEST(SmilesKekule, AtomLeftWithoutDoubleBondFailsTheRead) {
  // The aromatic carbon between the two CH2 atoms can get no double bond.
  XqTest::XqMessageCapture capture;
  XqGraphMol mol;
  EXPECT_FALSE(XqReadSmilesInto(*mol, "[cH2]1c[cH2]cc1"));
  ASSERT_EQ(capture.lines.size(), 2u);
  EXPECT_EQ(capture.lines[0], "Unable to Kekulize SMILES:");
  EXPECT_EQ(capture.lines[1], "[cH2]1c[cH2]cc1\n");
}

TEST(SmilesKekule, ReactionArrowInsideABranchIsRefused) {
  XqTest::XqMessageCapture capture;
  XqGraphMol mol;
  EXPECT_FALSE(XqReadSmilesInto(*mol, "Cl(>)C>"));
  EXPECT_TRUE(XqReadSmilesInto(*mol, "ClC>>"));
}

}  // namespace
