// cis and trans words before a chain parent with several double bonds: each
// word configures its bond relative to the chain, also where the chain's
// first carbon is a carboxyl, aldehyde or amide carbon, or carries the group
// that continues the chain. Expected structures
// are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(CisTransWordReadings, EveryWordConfiguresItsBond) {
  const NameCase cases[] = {
      {"trans,trans-2,4-hexadienal", "C(\\C=C\\C=C\\C)=O"},
      {"trans,trans-hexa-2,4-dienoic acid", "C(\\C=C\\C=C\\C)(=O)O"},
      {"trans,trans-hexa-2,4-dienamide", "C(\\C=C\\C=C\\C)(=O)N"},
      {"cis,trans-2,4-decadienal", "C(\\C=C/C=C/CCCCC)=O"},
      {"trans,cis-2,6-nonadienal", "C(\\C=C\\CC\\C=C/CC)=O"},
      {"trans,trans-octa-2,5-dienal", "C(\\C=C\\C\\C=C\\CC)=O"},
      // The group on carbon 1 stands beyond the chain's first bond.
      {"trans,trans-1,4-diphenyl-1,3-butadiene", "c1ccccc1\\C=C\\C=C\\c1ccccc1"},
      // Unchanged: the ester, nitrile and alcohol, and E/Z letters.
      {"methyl trans,trans-hexa-2,4-dienoate", "C(\\C=C\\C=C\\C)(=O)OC"},
      {"trans,trans-hexa-2,4-dienenitrile", "C(\\C=C\\C=C\\C)#N"},
      {"trans,trans-2,4-hexadien-1-ol", "C(\\C=C\\C=C\\C)O"},
      {"(E,E)-2,4-hexadienal", "C(\\C=C\\C=C\\C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A terminal =CH2 has no chain atom to be cis or trans to: the name fails
// rather than give one bond without its word.
TEST(CisTransWordReadings, WordOnTerminalBondFails) {
  const FailCase cases[] = {
      {"trans,trans-hexa-3,5-dienal", "cis or trans names no double bond"},
      {"cis,cis-2,4-pentadienoic acid", "cis or trans names no double bond"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
