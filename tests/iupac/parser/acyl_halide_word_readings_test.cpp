// A halogen written as a word before the anion of a dicarboxylic acid with an
// alkyl ester group ("methyl chloro oxalate") means the half ester acid
// chloride, never an O-chloro ester (a hypochlorite); and unlocated alkyls
// beside a numbered prefix on acetamide alkylate its nitrogen, never the
// methyl carbon beside the numbered group; a Greek-letter locant before the
// anion of a trivially named acid fails with a message. Expected structures
// are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AcylHalideWordReadings, HalogenWordBeforeDicarboxylateFails) {
  // The meant compound, methyl chlorooxoacetate COC(=O)C(=O)Cl, is not what
  // the anion word names; OPSIN gives the hypochlorite COC(=O)C(=O)OCl.
  const char* message = "names a half ester acid halide (\"methyl chloro oxalate\")";
  const FailCase failures[] = {
      {"methyl chloro oxalate", message},  {"ethyl chloro oxalate", message},
      {"methyl chloro malonate", message}, {"methyl chloro succinate", message},
      {"ethyl bromo oxalate", message},    {"methyl chloro phthalate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Esters and salts of the same anions, and the halogen on an oxoanion's
  // centre: as before.
  const NameCase cases[] = {
      {"dimethyl oxalate", "COC(=O)C(=O)OC"},
      {"ethyl hydrogen oxalate", "CCOC(=O)C(=O)O"},
      {"diethyl chloromalonate", "CCOC(=O)C(Cl)C(=O)OCC"},
      // By hand: methyl chlorosulfate (OPSIN gives the hypochlorite).
      {"methyl chloro sulfate", "COS(=O)(=O)Cl"},
      {"ethyl chloroacetate", "CCOC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AcylHalideWordReadings, AlkylsBesideNumberedPrefixOnAcetamideGoToNitrogen) {
  // Worked by hand: N,N-dimethyl-2-chloroacetamide and its kin (OPSIN puts
  // the alkyls on C2 beside the numbered group, a propanamide).
  const NameCase cases[] = {
      {"dimethyl-2-chloroacetamide", "CN(C)C(=O)CCl"},
      {"diethyl-2-chloroacetamide", "CCN(CC)C(=O)CCl"},
      {"dimethyl-2-phenylacetamide", "CN(C)C(=O)Cc1ccccc1"},
      {"diethyl-2,2-dichloroacetamide", "CCN(CC)C(=O)C(Cl)Cl"},
      {"methyl-2-chloroacetamide", "CNC(=O)CCl"},
      // OPSIN: the written N locants and the unnumbered forms, as before.
      {"N,N-dimethyl-2-chloroacetamide", "CN(C)C(=O)CCl"},
      {"dimethylacetamide", "CN(C)C(=O)C"},
      {"trimethylacetamide", "CC(C)(C)C(N)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Acetamide, 2-chloro-N,N-dimethyl-", "CN(C)C(=O)CCl"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
  // More than the nitrogen takes: the others' place on the acyl side is not
  // named.
  const FailCase failures[] = {
      {"trimethyl-2-chloroacetamide",
       "More unlocated alkyl groups beside numbered ones before an amide"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The anion endings of the trivially named acids number their chain by
// number only: a Greek-letter locant before one fails with a message (it
// used to end in an internal error), while the acid itself takes it.
TEST(AcylHalideWordReadings, GreekLocantBeforeTrivialAnionFails) {
  const char* message = "Greek-letter locants name positions of an acid's chain";
  const FailCase failures[] = {
      {"ethyl alpha-chloroacetate", message},
      {"methyl alpha-bromoacetate", message},
      {"sodium alpha-chloropropionate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"alpha-chloroacetic acid", "ClCC(=O)O"},
      {"alpha-chloropropionic acid", "CC(Cl)C(=O)O"},
      {"ethyl 2-chloroacetate", "CCOC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Acetic acid, alpha-chloro-, ethyl ester", "CCOC(=O)CCl"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
}

}  // namespace
