// Functional-class words after quinones and after chain thioic and peroxoic
// acids, and the families of class words that have no reading here.
// Expected structures are OPSIN's; the must-fail names are checked with
// their messages.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqIUPAC::UninvertCasName;
using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A count for each quinone oxygen converts both; one word without a count,
// or with mono, converts one of two alike oxygens.
TEST(QuinoneEsterClassWordReadings, QuinoneOximes) {
  const NameCase cases[] = {
      {"p-benzoquinone dioxime", "ON=C1C=CC(=NO)C=C1"},
      {"1,4-benzoquinone dioxime", "ON=C1C=CC(=NO)C=C1"},
      {"o-benzoquinone dioxime", "ON=C1C=CC=CC1=NO"},
      {"p-benzoquinone monoxime", "ON=C1C=CC(=O)C=C1"},
      {"1,4-benzoquinone monooxime", "ON=C1C=CC(=O)C=C1"},
      {"p-benzoquinone dihydrazone", "NN=C1C=CC(=NN)C=C1"},
      {"2-methyl-1,4-benzoquinone dioxime", "CC1=CC(=NO)C=CC1=NO"},
      {"1,4-naphthoquinone dioxime", "ON=C1C=CC(=NO)c2ccccc12"},
      {"1,4-naphthoquinone monoxime", "ON=C1C=CC(=O)c2ccccc12"},
      {"1,4-naphthoquinone oxime", "ON=C1C=CC(=O)c2ccccc12"},
      {"1,2-naphthoquinone dioxime", "ON=C1C=Cc2ccccc2C1=NO"},
      {"anthraquinone oxime", "ON=C1c2ccccc2C(=O)c2ccccc12"},
      {"anthraquinone dioxime", "ON=C1c2ccccc2C(=NO)c2ccccc12"},
      {"9,10-anthraquinone dioxime", "ON=C1c2ccccc2C(=NO)c2ccccc12"},
      // Readings that were right keep them ("quinone dioxime" by hand: OPSIN
      // does not read it).
      {"quinone dioxime", "ON=C1C=CC(=NO)C=C1"},
      {"p-benzoquinone", "O=C1C=CC(=O)C=C1"},
      {"1,4-naphthoquinone", "O=C1C=CC(=O)c2ccccc12"},
      {"anthraquinone", "O=C1c2ccccc2C(=O)c2ccccc12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlike quinone oxygens leave open the one a single word converts (OPSIN
// takes the lowest locant, a guess this reader does not make); a quinone
// word without its positions stays unread.
TEST(QuinoneEsterClassWordReadings, QuinoneOximesThatFail) {
  const char* const open = "which leaves open the groups it converts";
  const FailCase cases[] = {
      {"1,2-naphthoquinone oxime", open},
      {"2-methyl-1,4-naphthoquinone oxime", open},
      {"p-benzoquinone trioxime", open},
      {"benzoquinone dioxime", "needs the place of the second"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// The ester word after a chain thioic or peroxoic acid or a ring's
// carbothioic acid: an S- or O- locant
// names the atom of the ester's group; without one the thioic acid's group
// takes the oxygen (the O-ester, as "methyl ethanethioate" reads).
TEST(QuinoneEsterClassWordReadings, ChainThioicAndPeroxoicEsters) {
  const NameCase cases[] = {
      {"ethanethioic acid S-methyl ester", "CSC(C)=O"},
      {"ethanethioic acid O-methyl ester", "COC(C)=S"},
      {"ethanethioic acid methyl ester", "COC(C)=S"},
      {"ethanethioic S-acid methyl ester", "CSC(C)=O"},
      {"ethaneperoxoic acid ethyl ester", "CCOOC(C)=O"},
      {"butaneperoxoic acid tert-butyl ester", "CCCC(=O)OOC(C)(C)C"},
      {"benzenecarbothioic acid S-methyl ester", "CSC(=O)c1ccccc1"},
      {"benzenecarbothioic acid methyl ester", "COC(=S)c1ccccc1"},
      {"cyclohexanecarbothioic acid O-ethyl ester", "CCOC(=S)C1CCCCC1"},
      {"pyridine-3-carbothioic acid S-methyl ester", "CSC(=O)c1cccnc1"},
      // Readings that were right keep them.
      {"methyl ethanethioate", "COC(C)=S"},
      {"S-methyl ethanethioate", "CSC(C)=O"},
      // by hand: the S-acid, as "thioacetic acid" (OPSIN gives the O-acid).
      {"ethanethioic acid", "CC(=O)S"},
      {"ethaneperoxoic acid", "CC(=O)OO"},
      {"benzenecarbothioic O-acid", "OC(=S)c1ccccc1"},
      {"benzenecarbothioic acid amide", "NC(=S)c1ccccc1"},
      {"peroxyacetic acid ethyl ester", "CCOOC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Ethanethioic acid, S-methyl ester", "CSC(C)=O"},
      {"Ethanethioic acid, O-methyl ester", "COC(C)=S"},
      {"Ethanethioic acid, methyl ester", "COC(C)=S"},
      {"Propanethioic acid, S-ethyl ester", "CCSC(=O)CC"},
      {"Ethanethioic acid, S-phenyl ester", "CC(=O)Sc1ccccc1"},
      {"Ethaneperoxoic acid, 1,1-dimethylethyl ester", "CC(=O)OOC(C)(C)C"},
      {"Hexaneperoxoic acid, 2-ethyl-, 1,1-dimethylethyl ester", "CCCCC(CC)C(=O)OOC(C)(C)C"},
      {"Benzenecarbothioic acid, O-ethyl ester", "CCOC(=S)c1ccccc1"},
      {"Benzenecarbothioic acid, S-methyl ester", "CSC(=O)c1ccccc1"},
      {"Benzenecarboselenoic acid, Se-methyl ester", "C[Se]C(=O)c1ccccc1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// Class words that no rule reads: the failure names the family and a name
// that reads.
TEST(QuinoneEsterClassWordReadings, UnreadFamiliesFail) {
  const char* const semicarbazone = "Semicarbazone and thiosemicarbazone class words";
  const char* const mixed = "Anhydrides of two acids named before \"anhydride\"";
  const char* const sulfonic = "Anhydrides of sulfonic and sulfinic acids";
  const char* const phosphonate = "Esters and salts named by a phosphonate or phosphonite word";
  const FailCase cases[] = {
      {"acetone semicarbazone", semicarbazone},
      {"benzaldehyde semicarbazone", semicarbazone},
      {"acetophenone thiosemicarbazone", semicarbazone},
      {"cyclohexanone semicarbazone", semicarbazone},
      {"acetic benzoic anhydride", mixed},
      {"acetic formic anhydride", mixed},
      {"acetic propanoic anhydride", mixed},
      {"methanesulfonic anhydride", sulfonic},
      {"p-toluenesulfonic anhydride", sulfonic},
      {"trifluoromethanesulfonic anhydride", sulfonic},
      {"benzenesulfonic anhydride", sulfonic},
      // The short acid words and the forms with "acid" before the class word.
      {"triflic anhydride", sulfonic},
      {"tosylic anhydride", sulfonic},
      {"methanesulfonic acid anhydride", sulfonic},
      {"dimethyl methylphosphonate", phosphonate},
      {"diethyl phenylphosphonate", phosphonate},
      {"diethyl benzylphosphonate", phosphonate},
      {"dimethyl methylphosphonite", phosphonate},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  for (const char* inverted : {"Methanesulfonic acid, trifluoro-, anhydride",
                               "Benzenesulfonic acid, 4-methyl-, anhydride"})
    ExpectFailureWithText(UninvertCasName(inverted).c_str(), sulfonic);
}

// The names the messages offer read, and so do the symmetric anhydrides.
TEST(QuinoneEsterClassWordReadings, OfferedNamesRead) {
  const NameCase cases[] = {
      {"acetone carbamoylhydrazone", "CC(C)=NNC(N)=O"},
      {"2-(propan-2-ylidene)hydrazine-1-carboxamide", "CC(C)=NNC(N)=O"},
      {"acetyl benzoate", "CC(=O)OC(=O)c1ccccc1"},
      {"methanesulfonyl methanesulfonate", "CS(=O)(=O)OS(C)(=O)=O"},
      {"methylphosphonic acid dimethyl ester", "COP(C)(=O)OC"},
      {"methylphosphonic acid disodium salt", "CP(=O)([O-])[O-].[Na+].[Na+]"},
      {"acetic anhydride", "CC(=O)OC(C)=O"},
      {"benzoic anhydride", "O=C(OC(=O)c1ccccc1)c1ccccc1"},
      {"acetic acid anhydride", "CC(=O)OC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
