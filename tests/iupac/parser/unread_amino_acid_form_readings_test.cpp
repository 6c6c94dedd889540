// Forms of the amino-acid words that no rule reads fail with a message that
// names the form: beta-alanine (3-aminopropanoic acid, no alanine with a
// locant), the Greek letter of an aspartyl or glutamyl residue, the allo-
// acids, the amino alcohols named from an acid and the amides, with a class
// word or as one word. Greek letters that locate a group on the acid still read.
// The configuration letters L and D are not read in any spelling, and the
// failure says so for each.
// Expected structures worked by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(UnreadAminoAcidForms, FormsFailWithTheirMessage) {
  const FailCase failures[] = {
      {"beta-alanine", "The name beta-alanine is no alanine with a locant"},
      {"beta-alanine ethyl ester", "The name beta-alanine is no alanine with a locant"},
      {"beta-alanylglycine", "The name beta-alanine is no alanine with a locant"},
      {"glycyl-beta-alanine", "The name beta-alanine is no alanine with a locant"},
      {"gamma-glutamylcysteine", "The Greek letter of an aspartyl or glutamyl residue"},
      {"alpha-aspartyl-phenylalanine", "The Greek letter of an aspartyl or glutamyl residue"},
      {"beta-aspartylglycine", "The Greek letter of an aspartyl or glutamyl residue"},
      {"allothreonine", "The prefix allo- of the amino acids"},
      {"allo-isoleucine", "The prefix allo- of the amino acids"},
      {"alaninol", "Amino alcohols named from an amino acid"},
      {"prolinol", "Amino alcohols named from an amino acid"},
      {"tryptophanol", "Amino alcohols named from an amino acid"},
      {"glycine amide", "Amides of amino acids are not read"},
      {"alanine anilide", "Amides of amino acids are not read"},
      {"alanine 4-nitroanilide", "Amides of amino acids are not read"},
      {"glycine hydrazide", "Amides of amino acids are not read"},
      // One-word amides whose first letters are those of a locant.
      {"prolinamide", "An amino acid's amide written with \"amide\" for its ending is not read"},
      {"serinamide", "An amino acid's amide written with \"amide\" for its ending is not read"},
      {"cysteinamide", "An amino acid's amide written with \"amide\" for its ending is not read"},
      {"argininamide", "An amino acid's amide written with \"amide\" for its ending is not read"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(UnreadAminoAcidForms, GreekLocantsOnTheAcidStillRead) {
  const NameCase cases[] = {
      {"beta-chloroalanine", "NC(CCl)C(=O)O"},
      {"beta-hydroxyaspartic acid", "NC(C(O)C(=O)O)C(=O)O"},
      {"alpha-methylphenylalanine", "CC(N)(Cc1ccccc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadAminoAcidForms, ConfigurationLettersInEverySpelling) {
  const char* message = "The configuration prefixes L-, D- and DL- are not read";
  const FailCase failures[] = {
      {"L-alanine", message},         {"N-acetyl-D-alanine", message},
      {"L(+)-lactic acid", message},  {"D(-)-mandelic acid", message},
      {"(L)-alanine", message},       {"(D)-alanine", message},
      {"(DL)-alanine", message},      {"D,L-alanine", message},
      {"D/L-alanine", message},       {"N-acetyl-D,L-methionine", message},
      {"DL(+)-lactic acid", message}, {"L-(+)-lactic acid", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
