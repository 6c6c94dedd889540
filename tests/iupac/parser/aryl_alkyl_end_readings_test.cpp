// One unlocated aryl group on an alkyl group that ends its word, before a
// class word or an ester's anion ("phenylethyl alcohol", "phenylpropyl
// acetate"): the aryl sits at the far end of the chain, as on the alkyl group
// of an amine (phenylethylamine). Located groups, alkyls on alkyls and the
// substituted parent hydride keep their readings. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ArylAlkylEndReadings, ArylAtFarEndBeforeClassWord) {
  const NameCase cases[] = {
      {"phenylethyl alcohol", "OCCc1ccccc1"},
      {"phenylpropyl alcohol", "OCCCc1ccccc1"},
      {"phenylethyl bromide", "BrCCc1ccccc1"},
      {"phenylethyl chloride", "ClCCc1ccccc1"},
      {"phenylethyl isothiocyanate", "S=C=NCCc1ccccc1"},
      {"phenylethyl mercaptan", "SCCc1ccccc1"},
      {"phenylethyl methyl ether", "COCCc1ccccc1"},
      {"bis(phenylethyl) ether", "c1ccc(CCOCCc2ccccc2)cc1"},
      {"methyl phenylethyl ketone", "CC(=O)CCc1ccccc1"},
      {"1-naphthylethyl acetate", "CC(=O)OCCc1cccc2ccccc12"},
      {"thienylethyl acetate", "CC(=O)OCCc1cccs1"},
      // The same class name with its blank left out.
      {"phenylethylalcohol", "OCCc1ccccc1"},
      {"phenylpropylalcohol", "OCCCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ArylAlkylEndReadings, ArylAtFarEndInEsters) {
  const NameCase cases[] = {
      {"phenylethyl acetate", "CC(=O)OCCc1ccccc1"},
      {"phenylethyl propionate", "CCC(=O)OCCc1ccccc1"},
      {"phenylethyl isobutyrate", "CC(C)C(=O)OCCc1ccccc1"},
      {"phenylethyl salicylate", "O=C(OCCc1ccccc1)c1ccccc1O"},
      {"phenylpropyl acetate", "CC(=O)OCCCc1ccccc1"},
      {"phenylbutyl acetate", "CC(=O)OCCCCc1ccccc1"},
      {"phenylethyl 4-chlorobenzoate", "O=C(OCCc1ccccc1)c1ccc(Cl)cc1"},
      {"sodium phenylethyl sulfate", "[Na+].[O-]S(=O)(=O)OCCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CAS index forms, put back in reading order as the program does.
TEST(ArylAlkylEndReadings, ArylAtFarEndInCasEsters) {
  const NameCase cases[] = {
      {"Acetic acid, phenylethyl ester", "CC(=O)OCCc1ccccc1"},
      {"Benzoic acid, 4-chloro-, phenylethyl ester", "O=C(OCCc1ccccc1)c1ccc(Cl)cc1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// Readings that stay as they were.
TEST(ArylAlkylEndReadings, OtherGroupsKeepTheirPlace) {
  const NameCase cases[] = {
      {"1-phenylethyl acetate", "CC(=O)OC(C)c1ccccc1"},
      {"2-phenylethyl acetate", "CC(=O)OCCc1ccccc1"},
      {"alpha-methylbenzyl acetate", "CC(=O)OC(C)c1ccccc1"},
      // No class word: the substituted ethanol, 1-phenylethanol.
      {"phenylethanol", "CC(O)c1ccccc1"},
      {"phenylethylamine", "NCCc1ccccc1"},
      {"phenylethyltrichlorosilane", "Cl[Si](Cl)(Cl)CCc1ccccc1"},
      // An alkyl on an alkyl: the 2-alkyl group (worked by hand: the
      // 2-ethylhexyl esters of commerce).
      {"ethylhexyl acetate", "CCCCC(CC)COC(C)=O"},
      {"phenylmethyl acetate", "CC(=O)OCc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two aryl groups may share the far end or not (1,1-, 1,2- and
// 2,2-diphenylethyl esters are all made): the name is refused.
TEST(ArylAlkylEndReadings, TwoUnlocatedArylGroupsFail) {
  const FailCase failures[] = {
      {"diphenylethyl acetate",
       "Unlocated aryl groups on an alkyl group: their positions are not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An unlocated alkyl group on cinnamic acid or cinnamaldehyde: alpha- and
// 4-methylcinnamaldehyde are both sold, and hexylcinnamaldehyde is the alpha
// compound; no one place is named, so the name is refused (worked by hand).
// Located groups and other prefixes keep their readings (OPSIN).
TEST(ArylAlkylEndReadings, UnlocatedAlkylOnCinnamicStemFails) {
  const char* message =
      "Unlocated alkyl group on cinnamic acid or cinnamaldehyde: the alpha carbon and the ring "
      "are both in use";
  const FailCase failures[] = {
      {"methylcinnamaldehyde", message},  {"hexylcinnamaldehyde", message},
      {"amylcinnamaldehyde", message},    {"methylcinnamic acid", message},
      {"ethyl methylcinnamate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-methylcinnamaldehyde", "Cc1ccc(C=CC=O)cc1"},
      {"methyl 4-methylcinnamate", "COC(=O)C=Cc1ccc(C)cc1"},
      {"methyl cinnamate", "COC(=O)C=Cc1ccccc1"},
      {"N-methylcinnamamide", "CNC(=O)C=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
