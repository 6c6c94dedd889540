// A group bonded through nitrogen, oxygen, sulfur or a halogen before
// acetamido goes to the acetyl carbon, as it does before acetamide:
// "chloroacetamido" is ClCH2C(=O)NH-, where the first free place, the
// nitrogen, gave an N-chloroamide. Carbon groups keep the nitrogen
// ("methylacetamido"), and an N locant still names it. Expected structures
// are OPSIN's unless marked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(HeteroAcetamidoReadings, HeteroGroupsTakeTheAcetylCarbon) {
  const NameCase cases[] = {
      {"4-(chloroacetamido)benzoic acid", "ClCC(=O)Nc1ccc(cc1)C(=O)O"},
      {"ethyl (bromoacetamido)acetate", "BrCC(=O)NCC(=O)OCC"},
      {"N-(chloroacetamidomethyl)benzamide", "ClCC(=O)NCNC(=O)c1ccccc1"},
      {"(aminoacetamido)acetic acid", "NCC(=O)NCC(=O)O"},
      {"(hydroxyacetamido)acetic acid", "OCC(=O)NCC(=O)O"},
      {"4-(methoxyacetamido)phenol", "COCC(=O)Nc1ccc(O)cc1"},
      {"4-(azidoacetamido)benzoic acid", "[N-]=[N+]=NCC(=O)Nc1ccc(cc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(HeteroAcetamidoReadings, CarbonGroupsAndNLocantsKeepTheNitrogen) {
  const NameCase cases[] = {
      {"4-(methylacetamido)benzoic acid", "CN(C(C)=O)c1ccc(cc1)C(=O)O"},  // by hand
      {"4-(N-hydroxyacetamido)benzoic acid", "ON(C(C)=O)c1ccc(cc1)C(=O)O"},
      {"4-(N-chloroacetamido)benzoic acid", "ClN(C(C)=O)c1ccc(cc1)C(=O)O"},
      {"(dichloroacetamido)acetic acid", "ClC(Cl)C(=O)NCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// On the longer trivial stems the group is the chain's too, never the
// nitrogen's; where the chain's carbons are not alike the name gives no
// place for it and fails as the acid does.
TEST(HeteroAcetamidoReadings, LongerStemsWeighTheChain) {
  const char* const chainOpen = "Unlocated prefix on a chain acid named by a trivial name";
  const FailCase failures[] = {
      {"4-(chloropropionamido)phenol", chainOpen},
      {"4-(bromobutyramido)benzoic acid", chainOpen},
      {"4-(aminopropionamido)benzoic acid", chainOpen},
      {"hydroxybutyramido", chainOpen},
      {"4-(chlorovaleramido)phenol", chainOpen},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-(2-chloropropionamido)phenol", "CC(Cl)C(=O)Nc1ccc(O)cc1"},
      {"4-(3-chloropropionamido)phenol", "ClCCC(=O)Nc1ccc(O)cc1"},
      {"4-(N-chloropropionamido)phenol", "CCC(=O)N(Cl)c1ccc(O)cc1"},
      {"4-(methylpropionamido)phenol", "CCC(=O)N(C)c1ccc(O)cc1"},  // by hand
      // By hand: isobutyric acid names its C2 alone, as in "ethyl
      // bromoisobutyrate".
      {"4-(bromoisobutyramido)phenol", "CC(C)(Br)C(=O)Nc1ccc(O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
