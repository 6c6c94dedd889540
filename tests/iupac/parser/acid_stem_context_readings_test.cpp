// Acids, amino acids and their esters and salts in the contexts chemists
// write them: the esters of acids multiplied by a link ("diethyl
// iminodiacetate"), the salts of selenium and tellurium acids, the -ate
// words of amino acids, and a group named on a ring carbon with no hydrogen
// left. Expected structures are OPSIN's unless a comment says otherwise;
// names that cannot be read must fail with a message that says why.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The ester groups written once for each parent of a link: one group on
// each parent's acid.
TEST(AcidStemContextReadings, EstersOfLinkedAcids) {
  const NameCase cases[] = {
      {"diethyl iminodiacetate", "CCOC(=O)CNCC(=O)OCC"},
      {"dimethyl iminodiacetate", "COC(=O)CNCC(=O)OC"},
      {"diethyl 2,2'-iminodiacetate", "CCOC(=O)CNCC(=O)OCC"},
      {"triethyl nitrilotriacetate", "CCOC(=O)CN(CC(=O)OCC)CC(=O)OCC"},
      {"triethyl 2,2',2''-nitrilotriacetate", "CCOC(=O)CN(CC(=O)OCC)CC(=O)OCC"},
      {"diethyl oxydiacetate", "CCOC(=O)COCC(=O)OCC"},
      {"diethyl 2,2'-oxydiacetate", "CCOC(=O)COCC(=O)OCC"},
      {"diethyl thiodiacetate", "CCOC(=O)CSCC(=O)OCC"},
      {"dimethyl 3,3'-thiodipropanoate", "COC(=O)CCSCCC(=O)OC"},
      {"diethyl (methylimino)diacetate", "CCOC(=O)CN(C)CC(=O)OCC"},
      // The class-word form.
      {"iminodiacetic acid diethyl ester", "CCOC(=O)CNCC(=O)OCC"},
      // As before: the acids, a diester of a dicarboxylic acid, linked
      // aromatic esters.
      {"iminodiacetic acid", "OC(=O)CNCC(=O)O"},
      {"diethyl malonate", "CCOC(=O)CC(=O)OCC"},
      {"dimethyl 4,4'-oxydibenzoate", "COC(=O)c1ccc(Oc2ccc(C(=O)OC)cc2)cc1"},
      // Ring groups are shared out as alkyl groups are (OPSIN).
      {"diphenyl iminodiacetate", "N(CC(=O)OC1=CC=CC=C1)CC(=O)OC1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Two different groups, or one group for two acids, are not one group per
  // parent: which acid takes which the copying cannot say.
  const char* message = "A prefix before the count of an acid's anions is not read";
  const FailCase failures[] = {
      {"ethyl methyl iminodiacetate", message},
      {"ethyl iminodiacetate", message},
      {"triethyl iminodiacetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// SeH and TeH are acid groups as SH is: a cation takes their hydrogen.
TEST(AcidStemContextReadings, SaltsOfSeleniumAndTelluriumAcids) {
  const NameCase cases[] = {
      {"carbonodiselenoic acid disodium salt", "[Na+].[Na+].[O-]C(=[Se])[Se-]"},
      {"carbonoditelluroic acid disodium salt", "[Na+].[Na+].[O-]C(=[Te])[Te-]"},
      // Worked by hand (OPSIN does not read it): both SeH give their hydrogen.
      {"carbonodiselenoic Se,Se-acid disodium salt", "[Na+].[Na+].[Se-]C(=O)[Se-]"},
      // Worked by hand: the anion of PhC(=O)SeH, as for the thio acid
      // below (OPSIN writes the same anion with the charge on oxygen).
      {"benzenecarboselenoic acid sodium salt", "[Na+].O=C([Se-])c1ccccc1"},
      // Worked by hand: sodium benzeneselenolate, as sodium benzenethiolate.
      {"benzeneselenol sodium salt", "[Na+].[Se-]c1ccccc1"},
      // As before.
      {"carbonodithioic acid disodium salt", "[Na+].[Na+].[O-]C(=S)[S-]"},
      {"benzenecarbothioic acid sodium salt", "[Na+].O=C([S-])c1ccccc1"},
      {"thioacetic acid sodium salt", "[Na+].CC(=S)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // One sodium for an acid of two acidic hydrogens (OH and SeH) does not say
  // which it takes: as for the dithio acid.
  const char* message = "The cation of the name has no anion to balance it";
  const FailCase failures[] = {
      {"carbonodiselenoic acid sodium salt", message},
      {"carbonodithioic acid sodium salt", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The -ate words of amino acids are not read: the message says how to write
// the ester or salt, which reads.
TEST(AcidStemContextReadings, AminoAcidAteWordsFail) {
  const char* message = "An amino acid's ester or salt written with \"ate\" is not read";
  const FailCase failures[] = {
      {"methyl glycinate", message},
      {"ethyl glycinate", message},
      {"methyl alaninate", message},
      {"methyl valinate", message},
      {"sodium glycinate", message},
      {"methyl leucinate hydrochloride", message},
      {"glycinate", message},
      // The configuration letter comes first: its own message alone.
      {"ethyl L-alaninate", "The configuration prefixes L-, D- and DL- are not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* name : {"methyl glycinate", "ethyl L-alaninate", "L-alanine"}) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_EQ(messages.Text().find("Unexpected token"), std::string::npos) << name;
  }
  const NameCase cases[] = {
      {"glycine methyl ester", "NCC(=O)OC"},
      {"alanine ethyl ester", "CCOC(=O)C(C)N"},
      {"glycine sodium salt", "[Na+].NCC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The amides of amino acids ("alaninamide") are no words: they fail with a
// message that names them, not with a bare token code. A configuration
// letter before them keeps its own message; the amino acids with the class
// word and the N-acyl amino acids read as before (OPSIN's, without its L).
TEST(AcidStemContextReadings, AminoAcidAmideWordsFail) {
  const char* message = "An amino acid's amide written with \"amide\" for its ending is not read";
  const FailCase failures[] = {
      {"alaninamide", message},
      {"glycinamide", message},
      {"phenylalaninamide", message},
      {"N-acetylalaninamide", message},
      {"leucinamide hydrochloride", message},
      {"L-prolinamide", "The configuration prefixes L-, D- and DL- are not read"},
      // Read apart at another place (a locant P, the acid word before
      // "amide"): a syntax error there, as before.
      {"prolinamide", "PROLINAMIDE"},
      {"tryptophanamide", "TRYPTOPHANAMIDE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  for (const char* name : {"alaninamide", "glycinamide", "phenylalaninamide"}) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_EQ(messages.Text().find("Unexpected token"), std::string::npos) << name;
  }
  const NameCase cases[] = {
      {"N-acetylalanine", "CC(=O)NC(C)C(=O)O"},
      {"glycylglycine", "NCC(=O)NCC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The configuration letters L-, D- and DL- are not read, wherever they stand
// in the name: each name fails with the message (by hand; OPSIN reads them).
TEST(AcidStemContextReadings, ConfigurationLettersFailInEveryContext) {
  const char* message = "The configuration prefixes L-, D- and DL- are not read";
  const FailCase failures[] = {
      {"L-alanine", message},           {"D-serine", message},
      {"DL-alanine", message},          {"L-phenylalanine methyl ester", message},
      {"N-acetyl-L-cysteine", message}, {"L-lysine hydrochloride", message},
      {"D-alanyl-D-alanine", message},  {"L-alanyl-L-glutamine", message},
      {"N-acetyl-DL-alanine", message}, {"N6-acetyl-L-lysine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A prefix's locant that names a ring carbon whose bonds are all taken
// (worked by hand: furfural's C2 holds the aldehyde, naphthalene's 4a is a
// fusion atom): the failure names the cause.
TEST(AcidStemContextReadings, GroupOnRingCarbonWithoutHydrogenFails) {
  const char* message = "A group is named on a ring carbon (atom";
  const FailCase failures[] = {
      {"2-methylfurfural", message},
      {"2-chlorofuraldehyde", message},
      {"4a-methylnaphthalene", message},
      {"2-methylbenzofuran-2-carbaldehyde", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"3-methylfurfural", "Cc1ccoc1C=O"},
      {"5-methylfurfural", "Cc1ccc(C=O)o1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
