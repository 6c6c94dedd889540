// Ring parents whose skeleton the name fixes beyond a flat fused system:
// corrin in its own hydro state, groups named on a fusion atom of
// indolizine and its phosphorus and arsenic analogues, and the ring names
// that start with a multiplier before "cyclo" or a ring word (ring
// assemblies, von Baeyer names of more than two rings). Expected structures
// are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Corrin is C19H22N4: CH2 at 2, 3, 7, 8, 12, 13, 17 and 18, sp3 CH at 1 and
// 19 (bonded directly), double bonds N21=C4, C5=C6, N22=C9, C10=C11,
// C14=C15, C16=N24 and the NH on N23. Worked by hand from that skeleton,
// each group on the atom its locant names; OPSIN gives the same skeleton
// and formula for every name but puts the NH on N24 (a tautomer), which the
// comparison here would tell apart.
TEST(RingSkeletonReadings, SubstitutedCorrinKeepsItsHydroState) {
  const NameCase cases[] = {
      {"corrin", "C1CC2=NC1C1CCC(=N1)C=C1CCC(=N1)C=C1CCC(=C2)N1"},
      {"1-methylcorrin", "C1CC2=NC1C1(C)CCC(=N1)C=C1CCC(=N1)C=C1CCC(=C2)N1"},
      {"3-methylcorrin", "C1CC2=NC1C1CC(C)C(=N1)C=C1CCC(=N1)C=C1CCC(=C2)N1"},
      {"5-methylcorrin", "C1CC2=NC1C1CCC(=N1)C(C)=C1CCC(=N1)C=C1CCC(=C2)N1"},
      {"10-bromocorrin", "C1CC2=NC1C1CCC(=N1)C=C1CCC(=N1)C(Br)=C1CCC(=C2)N1"},
      {"5,10,15-trimethylcorrin", "C1CC2=NC1C1CCC(=N1)C(C)=C1CCC(=N1)C(C)=C1CCC(=C2C)N1"},
      {"(corrin-1-yl)methanol", "C1CC2=NC1C1(CO)CCC(=N1)C=C1CCC(=N1)C=C1CCC(=C2)N1"},
      {"corrin-5-carboxylic acid", "C1CC2=NC1C1CCC(=N1)C(C(=O)O)=C1CCC(=N1)C=C1CCC(=C2)N1"},
      {"methyl corrin-5-carboxylate", "C1CC2=NC1C1CCC(=N1)C(C(=O)OC)=C1CCC(=N1)C=C1CCC(=C2)N1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // By hand: the saturated positions have no double bond for a hydro prefix.
  const FailCase failures[] = {
      {"2,3,7,8,12,13,17,18,19,22-decahydro-1H-corrin", "A hydro prefix on a saturated atom"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The fusion atom (4) of indolizine and its P and As analogues has three
// ring bonds and no hydrogen: a group named there would give it a fourth
// bond without a charge (OPSIN makes the over-valent atom). Groups on the
// other positions read as before.
TEST(RingSkeletonReadings, GroupOnAFusionPnictogenFails) {
  const FailCase failures[] = {
      {"4-bromoarsindolizine", "The name gives As (atom 6) four bonds without a charge"},
      {"4-methylarsindolizine", "The name gives As (atom 6) four bonds without a charge"},
      {"4-methylphosphindolizine", "The name gives P (atom 6) four bonds without a charge"},
      {"4-bromophosphindolizine", "The name gives P (atom 6) four bonds without a charge"},
      {"4-methylindolizine", "The name gives N (atom 6) four bonds without a charge"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"5-bromoarsindolizine", "Brc1cccc2ccc[as]12"},
      {"3-chloroarsindolizine", "Clc1ccc2cccc[as]12"},
      {"1-methylphosphindolizine", "Cc1ccp2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "bi" after a primed locant names a ring assembly; only biphenyl, a word
// of its own, is read (with or without the rings' indicated hydrogen). Von
// Baeyer names are read for two rings only. Both fail with a message that
// says so, never with a bare token code.
TEST(RingSkeletonReadings, UnreadRingAssembliesAndPolycyclicVonBaeyerNamesSaySo) {
  const char* assembly = "Ring assemblies named with \"bi\" are not read";
  const char* vonBaeyer = "Von Baeyer names of more than two rings";
  const FailCase failures[] = {
      {"2,2'-bipyridine", assembly},
      {"4,4'-bipyridine", assembly},
      {"2,2'-bipyridyl", assembly},
      {"2,2'-bithiophene", assembly},
      {"1,1'-binaphthyl", assembly},
      {"2,2'-biquinoline", assembly},
      {"2,2'-bipyridine-4,4'-dicarboxylic acid", assembly},
      // The rings' indicated hydrogen before the ring word.
      {"2,2'-bi-1H-imidazole", assembly},
      {"3,3'-bi-1H-indole", assembly},
      {"5,5'-bi-1H-tetrazole", assembly},
      {"tricyclo[5.2.1.0^2,6]decane", vonBaeyer},
      {"tricyclo[3.3.1.1^3,7]decane", vonBaeyer},
      {"tricyclo[5.2.1.0(2,6)]decane", vonBaeyer},
      {"2-methyltricyclo[3.3.1.1^3,7]decane", vonBaeyer},
      {"3-oxatricyclo[3.3.1.1^3,7]decane", vonBaeyer},
      {"1,8-diazatricyclo[10.6.1.0^13,18]nonadecane", vonBaeyer},
      // By hand: the bridges 2+2+2 give eight atoms, not seven.
      {"bicyclo[2.2.2]heptane", "The bridges of the bicyclo[x.y.z] name do not fit"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"biphenyl", "c1ccc(cc1)c1ccccc1"},
      {"bicyclo[2.2.2]oct-2-ene", "C1CC2CCC1C=C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
