// The ester of a cationic alcohol (choline, thiamine) named with another ion:
// a hydrogen halide or a singly charged anion balances the ester's cation,
// and a metal takes the ester's acid groups where the ions then balance.
// Expected structures are OPSIN's unless a comment says they were worked out
// by hand; names that do not say which molecule they mean must fail with a
// message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "thiamine monophosphate hydrochloride" is the ester's chloride: the
// hydrogen halide gives the ion that balances the thiazolium cation, and
// the ester's acid groups keep their protons, as in "thiamine monophosphate
// chloride". A second hydrogen halide stays as the reader writes
// hydrochlorides. All by hand (OPSIN reads none of the thiamine names and
// gives choline's zwitterion beside HCl).
TEST(CationicAlcoholEsterSaltReadings, HydrogenHalideBalancesTheEsterCation) {
  const NameCase cases[] = {
      {"thiamine monophosphate hydrochloride", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Cl-]"},
      {"Thiamine Monophosphate Hydrochloride", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Cl-]"},
      {"thiamine phosphate hydrochloride", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Cl-]"},
      {"thiamine monophosphate hydrobromide", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Br-]"},
      {"thiamine monophosphate hydrochloride dihydrate",
       "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Cl-].O.O"},
      {"thiamine monophosphate dihydrochloride",
       "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[Cl-].Cl"},
      {"choline phosphate hydrochloride", "C[N+](C)(C)CCOP(=O)(O)O.[Cl-]"},
      {"choline monophosphate hydrochloride", "C[N+](C)(C)CCOP(=O)(O)O.[Cl-]"},
      {"choline sulfate hydrochloride", "C[N+](C)(C)CCOS(=O)(=O)O.[Cl-]"},
      // A singly charged anion balances the cation as a halide does (the
      // nitrate ion as the reader writes it).
      {"thiamine monophosphate nitrate", "Cc1ncc(C[n+]2csc(CCOP(=O)(O)O)c2C)c(N)n1.[O-]N(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal named with the phosphate ester of a cationic alcohol takes the
// ester's acid groups where the metal, the cation and the halides balance:
// calcium phosphorylcholine chloride.
TEST(CationicAlcoholEsterSaltReadings, MetalTakesTheEsterAcidGroups) {
  const NameCase cases[] = {
      {"calcium choline phosphate chloride", "[Ca+2].[Cl-].C[N+](C)(C)CCOP(=O)([O-])[O-]"},
      {"CALCIUM CHOLINE PHOSPHATE CHLORIDE", "[Ca+2].[Cl-].C[N+](C)(C)CCOP(=O)([O-])[O-]"},
      {"calcium choline phosphate chloride tetrahydrate",
       "[Ca+2].[Cl-].C[N+](C)(C)CCOP(=O)([O-])[O-].O.O.O.O"},
      {"disodium choline phosphate chloride", "[Na+].[Na+].[Cl-].C[N+](C)(C)CCOP(=O)([O-])[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One ester with calcium, or with two sodium ions, leaves a charge that no
// word balances: the salt of two esters (OPSIN's reading) or the salt with a
// halide beside the ester (the calcium phosphorylcholine chloride of trade)
// may be meant, and the name says neither.
TEST(CationicAlcoholEsterSaltReadings, UnbalancedMetalBesideTheEsterFails) {
  const char* message = "The metal ions and the cation of the ester do not balance";
  const FailCase failures[] = {
      {"calcium choline phosphate", message},      {"Calcium Choline Phosphate", message},
      {"magnesium choline phosphate", message},    {"disodium choline phosphate", message},
      {"choline phosphate calcium salt", message}, {"choline phosphate disodium salt", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
