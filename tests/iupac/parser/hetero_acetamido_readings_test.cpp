// A group bonded through nitrogen, oxygen, sulfur or a halogen before
// acetamido goes to the acetyl carbon, as it does before acetamide:
// "chloroacetamido" is ClCH2C(=O)NH-, where the first free place, the
// nitrogen, gave an N-chloroamide. Carbon groups keep the nitrogen
// ("methylacetamido"), and an N locant still names it. Expected structures
// are OPSIN's unless marked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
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

}  // namespace
