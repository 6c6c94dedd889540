// An unlocated ene or yne before an unlocated alcohol, thiol or amine ending
// of a chain: the ending takes C1 and the bond the one place off it. An
// enol, ynol or ynamine is never what such a name means ("propenol" is allyl
// alcohol, "propynamine" propargylamine; OPSIN puts the bond on C1). From
// butane on the bond has more than one place off C1 (but-2-en-1-ol,
// but-3-en-1-ol), and from cyclopentane on the ring's (cyclohex-2-en-1-ol,
// cyclohex-3-en-1-ol): the name fails. Expected structures by hand; a
// two-carbon chain has only the one place.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(UnlocatedEneBesideAlcoholReadings, BondLeavesTheEndingCarbon) {
  const NameCase cases[] = {
      {"propenol", "C=CCO"},
      {"propynol", "C#CCO"},
      {"propenamine", "C=CCN"},
      {"propynamine", "C#CCN"},
      {"N-methylpropynamine", "CNCC#C"},
      {"propynamine hydrochloride", "NCC#C.Cl"},
      {"propenol acetate", "C=CCOC(C)=O"},
      {"cyclopropenol", "OC1C=C1"},
      {"cyclobutenol", "OC1C=CC1"},
      // Readings that were right before.
      {"ethenol", "C=CO"},
      {"ethynamine", "C#CN"},
      {"3-butenol", "C=CCCO"},
      {"2-cyclohexenol", "OC1C=CCCC1"},
      {"cyclohex-3-en-1-ol", "OC1CC=CCC1"},
      {"but-3-yn-1-amine", "C#CCCN"},
      {"butenone", "CC(=O)C=C"},
      {"propenal", "C=CC=O"},
      {"propenoic acid", "C=CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedEneBesideAlcoholReadings, MoreThanOnePlaceOffTheEndingCarbonFails) {
  const XqTest::FailCase cases[] = {
      {"butenol", "fits more than one place of the chain"},
      {"pentenol", "fits more than one place of the chain"},
      {"butenethiol", "fits more than one place of the chain"},
      {"butynamine", "fits more than one place of the chain"},
      {"butenol acetate", "fits more than one place of the chain"},
      {"N-methylbutynamine", "fits more than one place of the chain"},
      {"cyclohexenol", "fits more than one place of the chain or ring"},
      {"cyclopentenol", "fits more than one place of the chain or ring"},
      {"cyclohexenamine", "fits more than one place of the chain or ring"},
  };
  XqTest::ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(UnlocatedEneBesideAlcoholReadings, UnlocatedPrefixOnPropenolFails) {
  // C1, C2 and C3 of allyl alcohol or propargylamine are unlike: the
  // 1-, 2- and 3-phenyl alcohols are all sold. An alkyl keeps C2, the one
  // place that leaves the chain as long (methallyl alcohol, by hand).
  const char* message = "An unlocated prefix on propenol, propynol or their amines";
  const XqTest::FailCase failures[] = {
      {"phenylpropenol", message},
      {"phenylpropynol", message},
      {"phenylpropenamine", message},
      {"chloropropenol", message},
  };
  XqTest::ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"3-phenylprop-2-en-1-ol", "OCC=Cc1ccccc1"},
      {"methylpropenol", "CC(=C)CO"},
      {"N-methylpropynamine", "CNCC#C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
