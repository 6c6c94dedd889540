// A per- halogen at the head of a name replaces every hydrogen on carbon of
// the compound, its prefixes' carbons included, whether a hyphen, a blank or
// a bracket sets it apart. Expected structures are OPSIN's unless a comment
// says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kPerfluoroMethylcyclohexane =
    "FC1(C(F)(F)F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F";
constexpr const char* kPerfluoroTertButylcyclohexane =
    "FC1(C(C(F)(F)F)(C(F)(F)F)C(F)(F)F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F";
constexpr const char* kPerfluoro2Methylpentane = "FC(F)(F)C(F)(C(F)(F)F)C(F)(F)C(F)(F)C(F)(F)F";

TEST(PerHalogenScopeReadings, BlankAfterPerTakesTheWholeCompound) {
  const NameCase cases[] = {
      {"perfluoro tert-butylcyclohexane", kPerfluoroTertButylcyclohexane},
      {"perfluoro methylcyclohexane", kPerfluoroMethylcyclohexane},
      {"perfluoro isopropylcyclohexane",
       "FC1(C(F)(C(F)(F)F)C(F)(F)F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"perfluoro tert-butylbenzene", "Fc1c(F)c(F)c(C(C(F)(F)F)(C(F)(F)F)C(F)(F)F)c(F)c1F"},
      // The blank between located prefixes and their parent lies inside
      // the first word.
      {"perfluoro-2-methyl pentane", kPerfluoro2Methylpentane},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(PerHalogenScopeReadings, BracketAfterPerTakesTheWholeCompound) {
  const NameCase cases[] = {
      {"perfluoro(methylcyclohexane)", kPerfluoroMethylcyclohexane},
      {"PERFLUORO(METHYLCYCLOHEXANE)", kPerfluoroMethylcyclohexane},
      {"perfluoro(tert-butylcyclohexane)", kPerfluoroTertButylcyclohexane},
      {"perfluoro(2-methylpentane)", kPerfluoro2Methylpentane},
      {"perfluoro(1,3-dimethylcyclohexane)",
       "FC1(C(F)(F)F)C(F)(F)C(F)(C(F)(F)F)C(F)(F)C(F)(F)C1(F)F"},
      {"perfluoro(ethylcyclohexane)", "FC(F)(F)C(F)(F)C1(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)F"},
      {"perfluoro(tributylamine)",
       "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)N(C(F)(F)C(F)(F)C(F)(F)C(F)(F)F)"
       "C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"perfluoro(2-methylpent-2-ene)", "FC(F)(F)C(C(F)(F)F)=C(F)C(F)(F)C(F)(F)F"},
      {"perchloro(methylcyclohexane)",
       "ClC1(C(Cl)(Cl)Cl)C(Cl)(Cl)C(Cl)(Cl)C(Cl)(Cl)C(Cl)(Cl)C1(Cl)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // by hand: a bracket that does not close, or holds nothing, names nothing
  // (a syntax error at the bracket).
  const FailCase failures[] = {
      {"perfluoro(methylcyclohexane", "PERFLUORO(METHYLCYCLOHEXANE"},
      {"perfluoro()", "PERFLUORO()"},
      // by hand: the bracket of several words is not read (per- would fill
      // the first word alone); as before, a syntax error.
      {"perfluoro(propyl vinyl ether)", "PERFLUORO(PROPYL VINYL ETHER)"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// As before: per- run together with the next prefix.
TEST(PerHalogenScopeReadings, PerRunTogetherAsBefore) {
  const NameCase cases[] = {
      {"perfluoromethylcyclohexane", kPerfluoroMethylcyclohexane},
      {"perfluoro-2-methylpentane", kPerfluoro2Methylpentane},
      {"perfluorotributylamine",
       "FC(F)(F)C(F)(F)C(F)(F)C(F)(F)N(C(F)(F)C(F)(F)C(F)(F)C(F)(F)F)"
       "C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"perfluorooctanesulfonic acid",
       "OS(=O)(=O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"sodium perfluorooctanoate",
       "[Na+].[O-]C(=O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"methyl perfluorooctanoate", "COC(=O)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
      {"perfluorodecalin", "FC12C(F)(F)C(F)(F)C(F)(F)C(F)(F)C1(F)C(F)(F)C(F)(F)C(F)(F)C2(F)F"},
      // by hand: the perfluorohexyl group of the drug on a plain octane
      // (OPSIN fluorinates the octane too).
      {"perfluorohexyloctane", "CCCCCCCCC(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)C(F)(F)F"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
