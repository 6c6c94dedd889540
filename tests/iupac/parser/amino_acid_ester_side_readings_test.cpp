// Esters of the amino acids with two acid groups located by Greek letter,
// the amino acids' words with an ester, salt or amide ending, unlocated
// ring groups and prefixes on ring groups before an ester or class word,
// and the unlocated ester groups of a chain diacid's anion word. Expected
// structures are written by hand from the names' meaning (the Greek
// letters of glutamic and aspartic acid name their carboxyl groups by long
// usage: alpha the 1-, gamma the 5- of glutamic, beta the 4- of aspartic
// acid) or are OPSIN's where a comment says so.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AminoAcidEsterSideReadings, GreekLetterNamesTheCarboxylGroup) {
  const NameCase cases[] = {
      {"glutamic acid gamma-benzyl ester", "NC(CCC(=O)OCc1ccccc1)C(=O)O"},
      {"glutamic acid gamma-methyl ester", "NC(CCC(=O)OC)C(=O)O"},
      {"glutamic acid alpha-ethyl ester", "NC(CCC(=O)O)C(=O)OCC"},
      {"aspartic acid beta-methyl ester", "NC(CC(=O)OC)C(=O)O"},
      {"aspartic acid alpha-methyl ester", "NC(CC(=O)O)C(=O)OC"},
      {"aspartic acid beta-tert-butyl ester", "NC(CC(=O)OC(C)(C)C)C(=O)O"},
      {"glutamic acid alpha-methyl gamma-ethyl ester", "NC(CCC(=O)OCC)C(=O)OC"},
      {"glutamic acid alpha,gamma-dimethyl ester", "NC(CCC(=O)OC)C(=O)OC"},
      {"glutamic acid gamma-methyl ester hydrochloride", "NC(CCC(=O)OC)C(=O)O.Cl"},
      {"glutamic acid, gamma-methyl ester", "NC(CCC(=O)OC)C(=O)O"},
      {"N-acetylglutamic acid gamma-methyl ester", "CC(=O)NC(CCC(=O)OC)C(=O)O"},
      {"2-aminopentanedioic acid gamma-methyl ester", "NC(CCC(=O)OC)C(=O)O"},
      // The numbers read as before.
      {"glutamic acid 5-benzyl ester", "NC(CCC(=O)OCc1ccccc1)C(=O)O"},
      {"aspartic acid 4-methyl ester", "NC(CC(=O)OC)C(=O)O"},
      {"glutamic acid 1-ethyl ester", "NC(CCC(=O)O)C(=O)OCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A letter that names no carbon bearing one acid group, or an acid
  // without two acid groups, still fails.
  const char* message = "The letter locant before the group of \"ester\" names an atom of the acid";
  const FailCase failures[] = {
      {"glycine alpha-methyl ester", message},
      {"alanine alpha-ethyl ester", message},
      {"propanoic acid alpha-methyl ester", message},
      {"glutamic acid beta-methyl ester", message},
      {"glutamic acid delta-methyl ester", message},
      {"aspartic acid gamma-methyl ester", message},
      {"2-aminobutanedioic acid gamma-methyl ester", message},
      {"succinic acid alpha-methyl ester", message},
      {"glutamine gamma-methyl ester", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The amino acid's word run into "ate" or "amide" fails with the message
// that names the form, also where another word begins it (meth-).
TEST(AminoAcidEsterSideReadings, AminoAcidWordFormsFailWithAMessage) {
  const char* ate = "An amino acid's ester or salt written with \"ate\" is not read";
  const char* amide = "An amino acid's amide written with \"amide\" for its ending is not read";
  const FailCase failures[] = {
      {"methioninate", ate},
      {"tryptophanate", ate},
      {"methyl methioninate", ate},
      {"methioninamide", amide},
      {"methioninamide hydrochloride", amide},
      {"tryptophanamide", amide},
      {"alaninamide", amide},
      {"glycinamide hydrochloride", amide},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An unlocated ring group that may bond at its NH or any carbon fails
// before an ester or a class word as it does alone; "indolyl ether" names
// the group twice and keeps its own message.
TEST(AminoAcidEsterSideReadings, UnlocatedRingGroupsBeforeAWord) {
  const char* open = "A ring group or suffix without a locant on a ring whose free places are not";
  const FailCase failures[] = {
      {"indolyl acetate", open},
      {"indolyl benzoate", open},
      {"indolyl methyl ether", open},
      {"pyrrolyl methyl ketone", open},
      {"carbazolyl acetate", open},
      {"indolyl ethyl ketone", open},
      {"indolyl ether", "named more than once"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Located, they read (OPSIN).
  const NameCase cases[] = {
      {"indol-3-yl acetate", "CC(=O)Oc1c[nH]c2ccccc12"},
      {"1H-indol-3-yl acetate", "CC(=O)Oc1c[nH]c2ccccc12"},
      {"5-bromo-4-chloro-3-indolyl acetate", "CC(=O)Oc1c[nH]c2ccc(Br)c(Cl)c12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated prefix before a located ring group whose other places are
// not alike names no place; copies that fill the ring do.
TEST(AminoAcidEsterSideReadings, UnlocatedPrefixesOnLocatedRingGroups) {
  const char* message = "Unlocated prefix on a ring group: its place on the ring is not named";
  const FailCase failures[] = {
      {"chloro-1-naphthyl acetate", message},
      {"dichloro-1-naphthyl acetate", message},
      {"chloro-2-pyridyl acetate", message},
      {"chloro-2-thienyl acetate", message},
      {"chloro-2-naphthyl methyl ether", message},
      {"methylphenyl acetate", message},
      {"nitrophenyl acetate", message},
      {"chlorophenyl benzoate", message},
      {"dimethylphenyl acetate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"heptachloro-1-naphthyl acetate", "CC(=O)Oc1c(Cl)c(Cl)c(Cl)c2c(Cl)c(Cl)c(Cl)c(Cl)c12"},
      {"pentachlorophenyl acetate", "CC(=O)Oc1c(Cl)c(Cl)c(Cl)c(Cl)c1Cl"},
      {"4-nitrophenyl acetate", "CC(=O)Oc1ccc(cc1)N(=O)=O"},
      {"2,4,6-trichlorophenyl acetate", "CC(=O)Oc1c(Cl)cc(Cl)cc1Cl"},
      {"5-nitro-2-furyl acetate", "CC(=O)Oc1ccc(o1)N(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Unlocated ester groups, or an ester group beside a hydrogen, on the two
// acid groups of a chain diacid's anion word: where the acid groups differ
// the name does not say which takes which.
TEST(AminoAcidEsterSideReadings, ChainDiacidEsterSides) {
  const char* two = "Two groups before the anion of a dicarboxylic acid whose acid groups differ";
  const char* one = "One group before the anion of a dicarboxylic acid whose acid groups differ";
  const FailCase failures[] = {
      {"ethyl methyl 2-hydroxybutanedioate", two},
      {"ethyl methyl 2-methylbutanedioate", two},
      {"ethyl methyl 2-aminobutanedioate", two},
      {"methyl hydrogen 2-hydroxybutanedioate", one},
      {"methyl hydrogen 2-methylbutanedioate", one},
      {"methyl hydrogen 2-aminobutanedioate", one},
      // A trivial stem after the hydrogen keeps its own rule.
      {"methyl hydrogen 4-nitrophthalate", one},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      // Located groups, alike acid groups or alike groups (OPSIN).
      {"1-ethyl 4-methyl 2-hydroxybutanedioate", "CCOC(=O)C(O)CC(=O)OC"},
      {"diethyl 2-hydroxybutanedioate", "CCOC(=O)C(O)CC(=O)OCC"},
      {"ethyl methyl butanedioate", "CCOC(=O)CCC(=O)OC"},
      {"methyl hydrogen butanedioate", "COC(=O)CCC(=O)O"},
      {"ethyl methyl but-2-enedioate", "CCOC(=O)C=CC(=O)OC"},
      {"methyl hydrogen 3-methylpentanedioate", "COC(=O)CC(C)CC(=O)O"},
      {"methyl hydrogen 2,3-diaminobutanedioate", "COC(=O)C(N)C(N)C(=O)O"},
      // The group word's locant names the acid group; the anion stays.
      {"1-methyl 2-hydroxybutanedioate", "COC(=O)C(O)CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
