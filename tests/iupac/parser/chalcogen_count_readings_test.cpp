// Thio, seleno and telluro words before an acid stem with a count: di- names
// both oxygens of the acid group replaced ("dithiobenzoic acid", "methyl
// dithiobenzoate", RAFT agents such as "2-cyanopropan-2-yl dithiobenzoate"),
// never two anions. A chalcogen word after a blank and before a systematic
// chain acid ("methyl thiopropanoate") links no group named before it and
// fails. Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ChalcogenCountReadings, DithioNamesBothOxygens) {
  const NameCase cases[] = {
      {"dithiobenzoic acid", "C(C1=CC=CC=C1)(=S)S"},
      {"dithioacetic acid", "C(C)(=S)S"},
      {"4-methoxydithiobenzoic acid", "COC1=CC=C(C(=S)S)C=C1"},
      {"methyl dithiobenzoate", "C(C1=CC=CC=C1)(=S)SC"},
      {"benzyl dithiobenzoate", "C(C1=CC=CC=C1)(=S)SCC1=CC=CC=C1"},
      {"2-cyanopropan-2-yl dithiobenzoate", "C(C1=CC=CC=C1)(=S)SC(C)(C)C#N"},
      {"cyanomethyl 4-methyldithiobenzoate", "CC1=CC=C(C(=S)SCC#N)C=C1"},
      {"potassium dithiobenzoate", "C(C1=CC=CC=C1)(=S)[S-].[K+]"},
      // As before.
      {"methyl dithioacetate", "C(C)(=S)SC"},
      {"ammonium dithiocarbamate", "C(N)([S-])=S.[NH4+]"},
      {"thiobenzoic acid", "C(C1=CC=CC=C1)(=S)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChalcogenCountReadings, ChalcogenAfterBlankBeforeChainAcidFails) {
  const char* message = "links no group named before it";
  const FailCase failures[] = {
      {"methyl thiopropanoate", message},
      {"benzyl thiopropanoate", message},
      {"2-cyanopropan-2-yl thiopropanoate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
