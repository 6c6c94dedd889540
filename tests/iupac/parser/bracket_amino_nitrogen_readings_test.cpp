// N locants of the groups on an amino group that closes its bracket name the
// amino nitrogen: "2-(N,N-dimethylamino)ethanol" is 2-(dimethylamino)ethanol,
// in every context (a ring or chain parent, nested brackets, copies). The
// forms without brackets are left as they read. Expected structures are
// OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(BracketAminoNitrogenReadings, NitrogenLocantsNameTheAminoNitrogen) {
  const NameCase cases[] = {
      {"2-(N,N-dimethylamino)ethanol", "CN(C)CCO"},
      {"3-(N,N-dimethylamino)propan-1-ol", "CN(C)CCCO"},
      {"4-(N,N-dimethylamino)pyridine", "CN(C)c1ccncc1"},
      {"4-(N,N-dimethylamino)benzaldehyde", "CN(C)c1ccc(C=O)cc1"},
      {"4-(N,N-diethylamino)benzoic acid", "CCN(CC)c1ccc(C(=O)O)cc1"},
      {"4-(N-ethyl-N-methylamino)benzaldehyde", "CCN(C)c1ccc(C=O)cc1"},
      // Nested brackets and copies.
      {"4-[2-(N,N-dimethylamino)ethyl]morpholine", "CN(C)CCN1CCOCC1"},
      {"2-[(N,N-dimethylamino)methyl]phenol", "CN(C)Cc1ccccc1O"},
      {"bis[2-(N,N-dimethylamino)ethyl] ether", "CN(C)CCOCCN(C)C"},
      // One N locant kept its reading before.
      {"2-(N-methylamino)ethanol", "CNCCO"},
      {"2-(N-methylanilino)ethanol", "CN(CCO)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
