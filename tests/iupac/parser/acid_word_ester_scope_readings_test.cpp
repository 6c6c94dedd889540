// The "acid ... ester" form of the dichalcogen carboxylic acids and of the
// chain acid endings read with the word acid (imidic, hydrazonic): the
// ester's group takes the acid atom, the singly bonded chalcogen or the
// oxygen that holds the acid hydrogen, as the anion words do ("methyl
// benzenecarbodithioate", "ethyl ethanimidate"). Expected structures are
// OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AcidWordEsterScopeReadings, DichalcogenCarboxylicAcidEsters) {
  const NameCase cases[] = {
      {"benzenecarbodithioic acid methyl ester", "CSC(=S)c1ccccc1"},
      {"cyclohexanecarbodithioic acid ethyl ester", "CCSC(=S)C1CCCCC1"},
      {"ethanedithioic acid methyl ester", "CSC(C)=S"},
      {"propanedithioic acid ethyl ester", "CCSC(CC)=S"},
      // The chalcogen letter names the same atom.
      {"benzenecarbodithioic acid S-methyl ester", "CSC(=S)c1ccccc1"},
      {"ethanedithioic acid S-methyl ester", "CSC(C)=S"},
      // The acid and its anion words stay as they were.
      {"benzenecarbodithioic acid", "SC(=S)c1ccccc1"},
      {"methyl benzenecarbodithioate", "CSC(=S)c1ccccc1"},
      {"ethanedithioic acid", "CC(=S)S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AcidWordEsterScopeReadings, ChainAcidEndingEsters) {
  const NameCase cases[] = {
      {"ethanimidic acid methyl ester", "COC(C)=N"},
      {"propanimidic acid ethyl ester", "CCOC(CC)=N"},
      {"butanehydrazonic acid methyl ester", "COC(CCC)=NN"},
      {"ethanimidic acid ethyl ester hydrochloride", "Cl.CCOC(C)=N"},
      // The peroxy acid that already read so.
      {"ethaneperoxoic acid ethyl ester", "CCOOC(C)=O"},
      {"ethanimidic acid", "CC(=N)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AcidWordEsterScopeReadings, CasInvertedForms) {
  const NameCase cases[] = {
      {"Benzenecarbodithioic acid, methyl ester", "CSC(=S)c1ccccc1"},
      {"Benzenecarbodithioic acid, S-methyl ester", "CSC(=S)c1ccccc1"},
      {"Ethanimidic acid, ethyl ester", "CCOC(C)=N"},
      {"Ethanimidic acid, ethyl ester, hydrochloride", "Cl.CCOC(C)=N"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// A carbodithioic acid has no oxygen: the letter O names no acid atom (nor
// the ortho place of the ring), and the name fails.
TEST(AcidWordEsterScopeReadings, OxygenLetterOnDithioAcidFails) {
  const FailCase failures[] = {
      {"benzenecarbodithioic acid O-methyl ester",
       "The letter locant before the group of \"ester\" names an atom of the acid, not one of "
       "its acid groups"},
      {"cyclohexanecarbodithioic acid O-methyl ester",
       "Locant O of a prefix names no position of its parent that can take the group"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
