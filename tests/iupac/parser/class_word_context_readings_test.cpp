// Oxime-type class words after parents named by one word that have several
// aldehyde or ketone groups (glyoxal, biacetyl, benzil), the message for
// such a word that no rule takes, and the message for a count run together
// with a chain anion word or an ester word after an acid that takes none.
// Expected structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A count for each carbonyl group converts them all; one word without a
// count converts one of alike groups, as "butane-2,3-dione oxime" does.
TEST(ClassWordContextReadings, CountedClassWordsOnOneWordParents) {
  const NameCase cases[] = {
      {"glyoxal dioxime", "ON=CC=NO"},
      {"glyoxal dihydrazone", "NN=CC=NN"},
      {"glyoxal oxime", "O=CC=NO"},
      {"biacetyl dioxime", "CC(=NO)C(C)=NO"},
      {"biacetyl oxime", "CC(=O)C(C)=NO"},
      {"benzil dioxime", "ON=C(c1ccccc1)C(=NO)c1ccccc1"},
      {"benzil dihydrazone", "NN=C(c1ccccc1)C(=NN)c1ccccc1"},
      {"benzil dithioxime", "SN=C(c1ccccc1)C(=NS)c1ccccc1"},
      {"benzil oxime", "ON=C(c1ccccc1)C(=O)c1ccccc1"},
      {"4,4'-dimethoxybenzil dioxime", "COc1ccc(cc1)C(=NO)C(=NO)c1ccc(OC)cc1"},
      {"camphorquinone dioxime", "CC1(C)C2CCC1(C)C(=NO)C2=NO"},
      {"acenaphthoquinone dioxime", "ON=C1C(=NO)c2cccc3cccc1c23"},
      // Unchanged: the one-group and chain readings.
      {"vanillin oxime", "COc1cc(C=NO)ccc1O"},
      {"benzil", "O=C(C(=O)c1ccccc1)c1ccccc1"},
      {"butane-2,3-dione dioxime", "CC(=NO)C(C)=NO"},
      {"acetone phenylhydrazone", "CC(C)=NNc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ClassWordContextReadings, ClassWordsThatNameNoGroupsFail) {
  const char* untaken = "The oxime or hydrazone word here is not read";
  const char* open = "which leaves open the groups it converts";
  const FailCase failures[] = {
      // More or fewer words than groups, or unlike groups for one word.
      {"benzil trioxime", open},
      {"4-methoxybenzil oxime", open},
      // A locant or a bracketed count before the class word has no rule.
      {"butane-2,3-dione 2-oxime", untaken},
      {"2,3-butanedione 2-oxime", untaken},
      {"benzil bis(phenylhydrazone)", untaken},
      {"butane-2,3-dione bis(phenylhydrazone)", untaken},
      {"glyoxal bis(2,4-dinitrophenylhydrazone)", untaken},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A count run together with a chain anion word fails with a message; the
// bracketed count and the counted trivial acid stems read (OPSIN).
TEST(ClassWordContextReadings, CountedChainAnions) {
  const char* message = "A count run together with a chain anion word is not read";
  const FailCase failures[] = {
      {"calcium dipropanoate", message},
      {"zinc dihexanoate", message},
      {"calcium dibutanoate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"calcium bis(propanoate)", "[Ca+2].CCC([O-])=O.CCC([O-])=O"},
      {"calcium dipropionate", "[Ca+2].CCC([O-])=O.CCC([O-])=O"},
      {"magnesium diacetate", "[Mg+2].CC([O-])=O.CC([O-])=O"},
      {"zinc dibenzoate", "[Zn+2].[O-]C(=O)c1ccccc1.[O-]C(=O)c1ccccc1"},
      {"dimethyl propanedioate", "COC(=O)CC(=O)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The acids named by a word whose groups the name does not place take no
// ester word: a clear failure, while an acid with known groups (glutamic
// acid's two acid groups among them) and the anion's ester read (OPSIN).
TEST(ClassWordContextReadings, EsterWordAfterAcidWithoutEsterGroups) {
  const char* message = "An ester word after this acid name is not read";
  const FailCase failures[] = {
      {"citric acid triethyl ester", message},
      {"trimellitic acid trimethyl ester", message},
      {"levulinic acid ethyl ester", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"phosphoric acid tributyl ester", "CCCCOP(=O)(OCCCC)OCCCC"},
      {"glutamic acid diethyl ester", "CCOC(=O)CCC(N)C(=O)OCC"},
      {"triethyl citrate", "CCOC(=O)CC(O)(CC(=O)OCC)C(=O)OCC"},
      {"citric acid", "OC(=O)CC(O)(CC(O)=O)C(O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
