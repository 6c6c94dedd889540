// Molecular formula in Hill order and molecular weight.
#include <gtest/gtest.h>

#include <string>

#include "formats_test_util.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqformula.h"
#include "xqchem/xqmolrange.h"

using namespace XqChem;
using XqTest::FromSmiles;

// Checks the formula text, the element counts and the molecular weight that follow from a graph
// parsed from SMILES. Hydrogens left implicit in the SMILES have to be included in all three. The
// weight tests build their expected sums from the library's own mass functions, with a loose
// literal bound to catch a wrong table.
TEST(Formula, HillOrderAndCharge) {
  struct Case {
    const char* smiles;
    const char* formula;
  };
  const Case cases[] = {
      {"CCO", "C2H6O"},
      {"O", "H2O"},
      {"[O-]S(=O)(=O)[O-]", "O4S-2"},
      {"[Na+].[Cl-]", "ClNa"},
      {"CC(=O)[O-]", "C2H3O2-"},
      {"C[NH3+]", "CH6N+"},
      {"[NH4+].[NH4+].[O-]S(=O)(=O)[O-]", "H8N2O4S"},
      {"[Fe+3]", "Fe+3"},
      {"CCO.*", "C2H6OX"},
      {"CCO*", "C2H5OX"},
      {"BrC(Cl)I", "CHBrClI"},
      {"[2H]OS(O)(=O)=O", "H2O4S"},
      {"", ""},
  };
  for (const Case& c : cases) {
    XqGraphMol mol = FromSmiles(c.smiles);
    EXPECT_EQ(XqMolecularFormula(*mol), c.formula) << c.smiles;
  }
}

TEST(Formula, CountsAndText) {
  XqGraphMol mol = FromSmiles("C[N+](C)(C)C");
  unsigned counts[XqFormulaElementCount];
  // The return value is the net charge; the counts are indexed by atomic number, so the four
  // methyls give counts[1] = 4 * 3 = 12.
  EXPECT_EQ(XqCountFormulaElements(counts, *mol), 1);
  EXPECT_EQ(counts[6], 4u);
  EXPECT_EQ(counts[1], 12u);
  EXPECT_EQ(counts[7], 1u);
  std::string text;
  XqFormulaText(text, counts, 3);
  EXPECT_EQ(text, "C4H12N+3");
  XqFormulaText(text, counts, -1);
  EXPECT_EQ(text, "C4H12N-");
}

TEST(Formula, MolecularWeight) {
  XqGraphMol water = FromSmiles("O");
  EXPECT_DOUBLE_EQ(XqMolecularWeight(*water, false),
                   2 * XqAverageAtomicMass(1) + XqAverageAtomicMass(8));
  EXPECT_NEAR(XqMolecularWeight(*water, false), 18.015, 0.01);
  XqGraphMol heavy = FromSmiles("[2H]O");
  // With true, the labelled hydrogen uses its isotope mass while unlabelled atoms keep the
  // average; with false the label is ignored.
  EXPECT_DOUBLE_EQ(XqMolecularWeight(*heavy, true),
                   XqIsotopeMass(1, 2) + XqAverageAtomicMass(1) + XqAverageAtomicMass(8));
  EXPECT_NEAR(XqIsotopeMass(1, 2), 2.0141, 0.001);
  EXPECT_DOUBLE_EQ(XqMolecularWeight(*heavy, false),
                   2 * XqAverageAtomicMass(1) + XqAverageAtomicMass(8));
}
