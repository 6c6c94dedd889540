// Locants written before a ring name of replacement prefixes and a stem
// ("2,4-thiazolidinedione"): a lone ring is numbered from its first-cited
// heteroatom, so locants that do not start at 1 are no heteroatom locants
// and go to the suffix on the ring's own numbering (1,3-thiazolidine).
// Expected structures are OPSIN's unless a case says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Before, "2,4-" made the ring 2-thia-4-aza and the suffix took the lowest
// free places: the 2,5-dione (S between the two C=O), the methyl on carbon.
TEST(FrontLocantHeteroringReadings, FrontLocantsGoToTheSuffix) {
  const NameCase cases[] = {
      {"2,4-thiazolidinedione", "S1C(NC(C1)=O)=O"},
      {"2,4-oxazolidinedione", "O1C(NC(C1)=O)=O"},
      {"2,4-thiazolidinedithione", "S1C(NC(C1)=S)=S"},
      {"2,4-oxazolidinedithione", "O1C(NC(C1)=S)=S"},
      {"2,5-oxazolidinedione", "O1C(NCC1=O)=O"},
      {"4,5-thiazolidinedione", "S1CNC(C1=O)=O"},
      {"2,4-thiazolidinediol", "S1C(NC(C1)O)O"},
      {"2,4-oxazolidinediamine", "O1C(NC(C1)N)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The same with prefixes, as an acid's parent and in CAS inverted form.
TEST(FrontLocantHeteroringReadings, FrontLocantsInOtherContexts) {
  const NameCase cases[] = {
      {"3-methyl-2,4-thiazolidinedione", "CN1C(SCC1=O)=O"},
      {"3-phenyl-2,4-thiazolidinedione", "C1(=CC=CC=C1)N1C(SCC1=O)=O"},
      {"5-benzylidene-2,4-thiazolidinedione", "C(C1=CC=CC=C1)=C1C(NC(S1)=O)=O"},
      {"5,5-dimethyl-2,4-oxazolidinedione", "CC1(C(NC(O1)=O)=O)C"},
      {"3,5,5-trimethyl-2,4-oxazolidinedione", "CN1C(OC(C1=O)(C)C)=O"},
      {"2,4-dioxo-5-thiazolidineacetic acid", "O=C1SC(C(N1)=O)CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2,4-Thiazolidinedione, 5-methyl-", "CC1C(NC(S1)=O)=O"},
      {"2,4-Thiazolidinedione, 3-methyl-", "CN1C(SCC1=O)=O"},
      {"2,4-Oxazolidinedione, 3,5,5-trimethyl-", "CN1C(OC(C1=O)(C)C)=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Heteroatom locants from 1, a benzo ring's locants, and ring words keep
// their readings.
TEST(FrontLocantHeteroringReadings, HeteroatomLocantsStay) {
  const NameCase cases[] = {
      {"1,3-thiazolidine-2,4-dione", "S1C(NC(C1)=O)=O"},
      {"thiazolidine-2,4-dione", "S1C(NC(C1)=O)=O"},
      {"2,5-dimethyl-1,3,4-oxadiazole", "CC=1OC(=NN1)C"},
      {"4-methyl-1,3-dioxolan-2-one", "CC1OC(OC1)=O"},
      {"2,1,3-benzothiadiazole", "N=1SN=C2C1C=CC=C2"},
      {"2,4-imidazolidinedione", "N1C(NC(C1)=O)=O"},
      {"2,4-dimethyloxazolidine", "CC1OCC(N1)C"},
      {"2-thioxo-4-thiazolidinone", "S=C1SCC(N1)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A suffix locant on the ring nitrogen cannot hold =O (worked by hand:
// N3 of 1,3-thiazolidine has no two hydrogens); before, "2,3-" placed the
// heteroatoms elsewhere and gave a 1,2-ring. A six-membered ring of two
// different heteroatoms without locants has no one arrangement.
TEST(FrontLocantHeteroringReadings, ImpossibleOrOpenRingsFail) {
  const FailCase failures[] = {
      {"2,3-thiazolidinedione", "N (atom 3) four bonds without a charge"},
      {"2,3-oxazolidinedione", "N (atom 3) four bonds without a charge"},
      {"3-thiazolidinone", "N (atom 3) four bonds without a charge"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const char* const open[] = {"2,4-oxazinanedione", "2,4-thiazinanedione"};
  ExpectFailures(std::begin(open), std::end(open));
}

}  // namespace
