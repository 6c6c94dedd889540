// Unlocated groups before a chain's amide-type ending (-anamide,
// -anethioamide, -animidamide, -anehydrazide): groups that do not alkylate
// a nitrogen go to the chain from C2, as before acetamide; the nitrogen
// takes them only with an N locant. Unlocated alkyls keep the nitrogen.
// Expected structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(AcidDerivativeReadings, UnlocatedGroupsBeforeChainAmideTakeTheChain) {
  const NameCase cases[] = {
      {"chloroethanamide", "ClCC(N)=O"},
      {"hydroxyethanamide", "OCC(N)=O"},
      {"phenylethanamide", "NC(=O)Cc1ccccc1"},
      {"chloropropanamide", "CC(Cl)C(N)=O"},
      {"chloroethanethioamide", "ClCC(N)=S"},
      {"hydroxyethanethioamide", "OCC(N)=S"},
      {"chloropropanethioamide", "CC(Cl)C(N)=S"},
      {"chloroethaneselenoamide", "ClCC(N)=[Se]"},
      {"chloroethanimidamide", "ClCC(N)=N"},
      {"phenylethanimidamide", "NC(=N)Cc1ccccc1"},
      {"chloroethanehydrazide", "NNC(=O)CCl"},
      // Copies of one group fill C2 too.
      {"dichloroethanamide", "NC(=O)C(Cl)Cl"},
      {"dichloroethanethioamide", "NC(=S)C(Cl)Cl"},
      {"trichloroethanethioamide", "NC(=S)C(Cl)(Cl)Cl"},
      // Beside an N-located group.
      {"chloro-N-methylethanethioamide", "CNC(=S)CCl"},
      {"N-methylchloroethanamide", "CNC(=O)CCl"},
      {"chloro-N-phenylethanimidamide", "ClCC(=N)Nc1ccccc1"},
      // Located groups and the nitrogen's alkyls keep their reading (the
      // alkyls by hand: on the nitrogen, as before acetamide).
      {"2-chloroethanethioamide", "ClCC(N)=S"},
      {"N-chloroethanamide", "CC(=O)NCl"},
      {"methylpropanamide", "CCC(=O)NC"},
      {"dimethylethanethioamide", "CC(=S)N(C)C"},
      {"chloroacetamide", "ClCC(N)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
