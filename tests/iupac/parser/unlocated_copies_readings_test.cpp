// Three unlocated copies of one halogen make a trihalomethyl group on the
// methyl next to a carbonyl carbon, or on the only methyl of a chain, as
// chemists write these names (trifluoroacetone, ethyl trifluoroacetoacetate,
// trifluoropropionic acid). Other counts and parents keep the usual spread.
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(UnlocatedCopiesReadings, ThreeHalogensFillTheMethylNextToACarbonyl) {
  const NameCase cases[] = {
      {"trifluoroacetone", "CC(=O)C(F)(F)F"},
      {"trichloroacetone", "CC(=O)C(Cl)(Cl)Cl"},
      {"trifluoroacetone oxime", "CC(=NO)C(F)(F)F"},
      {"ethyl trifluoroacetoacetate", "CCOC(=O)CC(=O)C(F)(F)F"},
      {"methyl trifluoroacetoacetate", "COC(=O)CC(=O)C(F)(F)F"},
      {"trifluoroacetoacetic acid ethyl ester", "CCOC(=O)CC(=O)C(F)(F)F"},
      {"1,1,3-trichloroacetone", "ClCC(=O)C(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedCopiesReadings, ThreeHalogensFillTheOnlyMethylOfAChain) {
  const NameCase cases[] = {
      {"trifluoropropionic acid", "OC(=O)CC(F)(F)F"},
      {"trifluoropropionic acid methyl ester", "COC(=O)CC(F)(F)F"},
      {"sodium trifluoropropionate", "[Na+].[O-]C(=O)CC(F)(F)F"},
      {"trifluoropropionyl chloride", "ClC(=O)CC(F)(F)F"},
      {"trifluorobutyric acid", "OC(=O)CCC(F)(F)F"},
      {"trifluoropropanal", "O=CCC(F)(F)F"},
      {"trifluoropropene", "C=CC(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Other counts, and parents without the one methyl, keep their readings
// (worked by hand from the usual spread; the common isomers).
TEST(UnlocatedCopiesReadings, OtherCountsKeepTheUsualSpread) {
  const NameCase cases[] = {
      {"hexafluoroacetone", "O=C(C(F)(F)F)C(F)(F)F"},
      {"pentafluoropropionic acid", "OC(=O)C(F)(F)C(F)(F)F"},
      {"chloroacetone", "CC(=O)CCl"},
      {"dichloroacetone", "ClCC(=O)CCl"},       // by hand: 1,3, the common isomer
      {"tetrachloroethane", "ClC(Cl)C(Cl)Cl"},  // by hand: 1,1,2,2, the solvent
      {"dichloroethane", "ClCCCl"},             // by hand: 1,2
      {"trifluoroacetophenone", "O=C(c1ccccc1)C(F)(F)F"},
      {"trifluoroacetylacetone", "CC(=O)CC(=O)C(F)(F)F"},
      {"trifluoroethanol", "OCC(F)(F)F"},
      {"trichloroacetaldehyde", "O=CC(Cl)(Cl)Cl"},
      {"trichlorotoluene", "ClC(Cl)(Cl)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
