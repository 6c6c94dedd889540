// An unlocated ene or yne between a chain stem and a multiplied suffix whose
// locants stand before the stem ("1,4-butenediol"): the locants are the
// suffix's, and the bond takes the lowest place off their carbons. An enol,
// enamine or ketene from an unlocated bond is never what the name means.
// Expected structures are worked by hand: OPSIN puts the bond on C1 here
// (but-1-ene-1,4-diol). Where every bond touches a listed carbon the name
// names that compound ("1,2-ethenediol").

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(UnlocatedEneBesideSuffixReadings, BondLeavesTheSuffixCarbons) {
  const NameCase cases[] = {
      {"1,4-butenediol", "OCC=CCO"},
      {"1,4-butynediol", "OCC#CCO"},
      {"1,4-pentenediol", "CC(O)C=CCO"},
      {"1,5-pentenediol", "OCC=CCCO"},
      {"1,6-hexenediol", "OCC=CCCCO"},
      {"1,6-hexynediol", "OCC#CCCCO"},
      {"2,5-hexenediol", "CC(O)C=CC(C)O"},
      {"1,2-butenediol", "C=CC(O)CO"},
      {"1,4-butenediamine", "NCC=CCN"},
      {"1,4-butenedione", "O=CC=CC=O"},
      // The suffix's esters keep the chain's reading.
      {"1,4-butenediol diacetate", "CC(=O)OCC=CCOC(C)=O"},
      {"1,4-butynediol diacetate", "CC(=O)OCC#CCOC(C)=O"},
      // Readings that were right before.
      {"2-butene-1,4-diol", "OCC=CCO"},
      {"but-2-yne-1,4-diol", "OCC#CCO"},
      {"1,2-ethenediol", "OC=CO"},
      {"3-butenol", "C=CCCO"},
      {"1,4-butenedioic acid", "OC(=O)C=CC(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
