// Greek-letter locants beside groups placed by a locant of the parent, and
// an N among the locants of a multiplied prefix before the group of an
// amine. Expected structures are OPSIN's (nitro written N(=O)=O, as this
// library writes it) unless a comment says otherwise; names whose Greek
// letter names no position of the parent must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A Greek letter names a carbon of the parent's own side chain (toluene's
// CH3 is alpha). Beside a group that a numeral or N places on the parent it
// must not reach that group's chain: toluene has no beta carbon and aniline
// no alpha carbon, so the names fail as "beta-bromotoluene" does (by hand).
TEST(LocatedGroupGreekLocantReadings, GreekLetterOfLocatedGroupFails) {
  const char* message = "names no position of its parent";
  const FailCase failures[] = {
      {"4-ethoxy-\xce\xb2-bromotoluene", message}, {"\xce\xb2-bromo-4-ethoxytoluene", message},
      {"4-ethyl-beta-bromotoluene", message},      {"4-propoxy-gamma-bromotoluene", message},
      {"4-ethylbeta-bromotoluene", message},       {"N-ethyl-\xce\xb1-chloroaniline", message},
      {"N-ethyl-alpha-chloroaniline", message},    {"N-ethyl-beta-chloroaniline", message},
      {"N-propyl-beta-chloroaniline", message},    {"beta-bromotoluene", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Where the parent has the letter, or the Greek letters count the chain of
// an unlocated group before "amine", they read as before.
TEST(LocatedGroupGreekLocantReadings, GreekLetterOfParentChainReads) {
  const NameCase cases[] = {
      {"4-ethoxy-alpha-bromotoluene", "CCOc1ccc(CBr)cc1"},
      {"4-ethoxy-\xce\xb1-bromotoluene", "CCOc1ccc(CBr)cc1"},
      {"4-ethoxy-alpha,alpha-dibromotoluene", "CCOc1ccc(C(Br)Br)cc1"},
      {"4-ethoxy-beta-bromostyrene", "CCOc1ccc(C=CBr)cc1"},
      {"4-ethoxy-beta-nitrostyrene", "CCOc1ccc(C=CN(=O)=O)cc1"},
      {"4-ethoxy-beta-bromophenethylamine", "CCOc1ccc(C(Br)CN)cc1"},
      {"N-ethyl-\xce\xb2-bromophenethylamine", "CCNCC(Br)c1ccccc1"},
      {"N-ethyl-alpha-methylbenzylamine", "CCNC(C)c1ccccc1"},
      {"2-ethoxy-alpha-methylbenzyl alcohol", "CCOc1ccccc1C(C)O"},
      // by hand: the gamma carbon of the propyl chain of propylamine.
      {"gamma-phenyl-n-propylamine", "NCCCc1ccccc1"},
      // by hand: the alpha carbon of the methylamine chain.
      {"alpha-methyladamantanemethylamine", "CC(N)C12CC3CC(CC(C3)C1)C2"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "N,alpha-dimethylphenethylamine": the N-located copies of the prefix are
// the amine's, the others the group's; before "N,alpha" failed.
TEST(LocatedGroupGreekLocantReadings, NitrogenAmongLocantsBeforeAmineGroup) {
  const NameCase cases[] = {
      {"N,alpha-dimethylphenethylamine", "CNC(CC1=CC=CC=C1)C"},
      {"N,\xce\xb1-dimethylbenzylamine", "CNC(C1=CC=CC=C1)C"},
      {"alpha,N-dimethylbenzylamine", "CC(C1=CC=CC=C1)NC"},
      {"4-chloro-N,alpha-dimethylphenethylamine", "ClC1=CC=C(CC(C)NC)C=C1"},
      {"N,N,alpha-trimethylbenzylamine", "CN(C)C(C1=CC=CC=C1)C"},
      {"N,alpha,alpha-trimethylphenethylamine", "CNC(CC1=CC=CC=C1)(C)C"},
      {"N,alpha-diethylphenethylamine", "C(C)NC(CC1=CC=CC=C1)CC"},
      {"N,beta-dimethylphenethylamine", "CNCC(C1=CC=CC=C1)C"},
      {"N,4-dimethylbenzylamine", "CNCC1=CC=C(C=C1)C"},
      {"N,N,4-trimethylbenzylamine", "CN(C)CC1=CC=C(C=C1)C"},
      {"N-benzyl-N,alpha-dimethylphenethylamine", "C(C1=CC=CC=C1)N(C)C(CC1=CC=CC=C1)C"},
      {"(alphaS)-N,alpha-dimethylphenethylamine", "CN[C@H](CC1=CC=CC=C1)C"},
      {"N,alpha-dimethylbenzylamine hydrochloride", "Cl.CNC(C1=CC=CC=C1)C"},
      // Without a Greek letter, as before.
      {"N,N-dimethylbenzylamine", "CN(C)CC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // by hand: no amine after the group; the N has no place, as before.
  const FailCase failures[] = {
      {"N,alpha-dimethylbenzyl alcohol", "Locant N of a prefix names no position"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
