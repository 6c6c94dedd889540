// A halogen written as a word before the anion of a dicarboxylic acid with an
// alkyl ester group ("methyl chloro oxalate") means the half ester acid
// chloride, never an O-chloro ester (a hypochlorite); and unlocated alkyls
// beside a numbered prefix on acetamide alkylate its nitrogen, never the
// methyl carbon beside the numbered group; the anion and acyl halide of a
// trivially named chain acid take Greek-letter locants. Expected structures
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

// The anion and acyl halide endings of the trivially named chain acids take
// the Greek-letter locants as the acid does (alpha the carbon next to the
// carboxyl); a Greek letter naming no carbon of the chain fails with a
// message. Expected structures are OPSIN's.
TEST(AcylHalideWordReadings, GreekLocantOnTrivialAnionAndAcylHalide) {
  const NameCase cases[] = {
      {"ethyl alpha-chloroacetate", "CCOC(=O)CCl"},
      {"methyl alpha-bromoacetate", "COC(=O)CBr"},
      {"sodium alpha-chloropropionate", "CC(Cl)C(=O)[O-].[Na+]"},
      {"potassium alpha-chloroacetate", "ClCC(=O)[O-].[K+]"},
      {"beta-hydroxybutyrate", "CC(O)CC(=O)[O-]"},
      {"ethyl alpha-bromoisobutyrate", "CCOC(=O)C(C)(C)Br"},
      {"ethyl alpha-phenylbutyrate", "CCOC(=O)C(CC)c1ccccc1"},
      {"alpha-chloroacetyl chloride", "ClCC(=O)Cl"},
      {"alpha-bromobutyryl bromide", "CCC(Br)C(=O)Br"},
      {"beta-chloropropionyl chloride", "ClCCC(=O)Cl"},
      // As before: the acids and the numbered esters.
      {"alpha-chloroacetic acid", "ClCC(=O)O"},
      {"alpha-chloropropionic acid", "CC(Cl)C(=O)O"},
      {"ethyl 2-chloroacetate", "CCOC(=O)CCl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase inverted[] = {
      {"Acetic acid, alpha-chloro-, ethyl ester", "CCOC(=O)CCl"},
  };
  ExpectCasStructures(std::begin(inverted), std::end(inverted));
  // OPSIN fails these too: no gamma carbon on acetic or propionic acid.
  const char* message = "A Greek-letter locant names no carbon of the acid's chain";
  const FailCase failures[] = {
      {"ethyl gamma-chloroacetate", message},
      {"gamma-chloropropionyl chloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
