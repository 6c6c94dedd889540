// Locants and multipliers in context: the locants of a chain's or ring's
// principal suffix and the counts of bracketed anions after a metal. A suffix takes one locant per
// group its multiplier counts, and the groups that only a chain end takes (aldehyde, acid, amide,
// nitrile, acyl halide) take the end carbons: another list would drop a locant or guess a place, so
// the name fails. Expected structures are OPSIN's or drawn by hand from the names.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Locants that match the multiplier keep their readings, before the stem,
// after it and in the inverted form.
TEST(LocantMultiplierContextReadings, MatchingLocantsRead) {
  const NameCase cases[] = {
      {"pentane-2,4-dione", "CC(=O)CC(=O)C"},
      {"2,4-pentanedione", "CC(=O)CC(=O)C"},
      {"hexane-2,5-dione", "CC(=O)CCC(=O)C"},
      {"hexane-2,3,4-trione", "CCC(=O)C(=O)C(=O)C"},
      {"butan-2-one", "CCC(C)=O"},
      {"2-butanone", "CCC(C)=O"},
      {"hex-3-ene-2,5-dione", "CC(=O)C=CC(=O)C"},
      {"cyclohexane-1,3-dione", "O=C1CCCC(=O)C1"},
      {"cyclohexa-2,5-diene-1,4-dione", "O=C1C=CC(=O)C=C1"},
      {"hexane-1,6-dinitrile", "N#CCCCCC#N"},
      {"hexanedinitrile", "N#CCCCCC#N"},
      {"hexane-1,6-dioic acid", "OC(=O)CCCCC(=O)O"},
      {"1,6-hexanedioic acid", "OC(=O)CCCCC(=O)O"},
      {"hexane-1,6-dial", "O=CCCCCC=O"},
      {"hexan-1-oic acid", "CCCCCC(=O)O"},
      {"propan-1-oic acid", "CCC(=O)O"},
      {"1-propanenitrile", "CCC#N"},
      {"1-propanamide", "CCC(N)=O"},
      // Locant n names the same end, read from the other side.
      {"ethan-2-oic acid", "CC(=O)O"},
      {"3-propanoic acid", "CCC(=O)O"},
      {"2,2-dimethylhexanoic acid", "CCCCC(C)(C)C(=O)O"},
      {"ethyl 2,2-dimethylhexanoate", "CCCCC(C)(C)C(=O)OCC"},
      {"N,N-dimethylhexanamide", "CCCCCC(=O)N(C)C"},
      // The anion word's queue may hold the word before's locant.
      {"1-methyl-4-phenyl-4-piperidinol propionate", "CCC(=O)OC1(CCN(C)CC1)c1ccccc1"},
      {"4-(hexan-1-oyl)benzoic acid", "CCCCCC(=O)c1ccc(cc1)C(=O)O"},
      {"4-butanoylbenzoic acid", "CCCC(=O)c1ccc(cc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"2,4-Pentanedione, 3-methyl-", "CC(=O)C(C)C(=O)C"},
      {"Hexanoic acid, 2,2-dimethyl-", "CCCCC(C)(C)C(=O)O"},
  };
  XqTest::ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A locant too many is no longer dropped, nor a locant too few read as
// unlocated groups.
TEST(LocantMultiplierContextReadings, CountOtherThanMultiplierFails) {
  const char* three2 = "3 locant(s) for a suffix of 2 group(s): the locants and the multiplier";
  const FailCase failures[] = {
      {"pentane-2,4,4-dione", three2},
      {"2,4,4-pentanedione", three2},
      {"2,3,4-pentanedione", three2},
      {"hexane-2,5,5-dione", three2},
      {"hex-3-ene-2,5,5-dione", three2},
      {"cyclohexane-1,2,3-dione", three2},
      {"cyclohexa-2,5-diene-1,4,4-dione", three2},
      {"hexane-2-dione", "1 locant(s) for a suffix of 2 group(s)"},
      {"2-pentanedione", "1 locant(s) for a suffix of 2 group(s)"},
      {"hex-3-ene-2-dione", "1 locant(s) for a suffix of 2 group(s)"},
      {"hexane-2,3,4,5-trione", "4 locant(s) for a suffix of 3 group(s)"},
      {"hexan-2,3-one", "2 locant(s) for a suffix of 1 group(s)"},
      {"hexane-2,3-one", "2 locant(s) for a suffix of 1 group(s)"},
      {"hexane-1-dial", "1 locant(s) for a suffix of 2 group(s)"},
      {"1-propanedial", "1 locant(s) for a suffix of 2 group(s)"},
      {"hexane-1-dioic acid", "1 locant(s) for a suffix of 2 group(s)"},
      {"1-hexanedinitrile", "1 locant(s) for a suffix of 2 group(s)"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  XqTest::ExpectFailureWithText(XqIUPAC::UninvertCasName("2,4,4-Pentanedione, 3-methyl-").c_str(),
                                three2);
}

// An aldehyde, acid, amide, nitrile or acyl halide ending stands at a chain
// end: a locant of another carbon would be dropped ("2-pentanal" is no
// pentan-2-one either).
TEST(LocantMultiplierContextReadings, ChainEndSuffixOnInnerCarbonFails) {
  const char* noEnd = "name no end of the chain of";
  const FailCase failures[] = {
      {"2-pentanal", noEnd},
      {"pentan-2-al", noEnd},
      {"propan-2-al", noEnd},
      {"2-propanoic acid", noEnd},
      {"hexan-2-oic acid", noEnd},
      {"3-pentanoic acid", noEnd},
      {"2-propanamide", noEnd},
      {"2-propanenitrile", noEnd},
      {"ethyl hexan-2-oate", noEnd},
      {"sodium hexan-3-oate", noEnd},
      {"hexan-3-oyl chloride", noEnd},
      {"4-(hexan-2-oyl)benzoic acid", noEnd},
      {"hexane-2,5-dioic acid", noEnd},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A bracketed anion counted by di, tetrakis or pentakis after a metal, as
// bis and tris count it.
TEST(LocantMultiplierContextReadings, CountedBracketAnionsAfterMetal) {
  const NameCase cases[] = {
      {"magnesium di(2-ethylhexanoate)", "[Mg+2].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-]"},
      {"calcium bis(2-ethylhexanoate)", "[Ca+2].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-]"},
      {"zirconium tetrakis(2-ethylhexanoate)",
       "[Zr+4].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-]"},
      {"aluminium tris(2-ethylhexanoate)",
       "[Al+3].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-].CCCCC(CC)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
