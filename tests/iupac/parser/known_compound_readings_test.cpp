// Catalogue names of substituted aryl compounds written without brackets:
// a stretch of located prefixes before a hyphen that runs on into the
// located prefixes written onto the aryl group is that group's, even where
// the parent has positions of the same numbers. Expected structures are
// OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectStructures;
using XqTest::NameCase;

// "3-chloro-4-fluorophenylurea" is (3-chloro-4-fluorophenyl)urea: the run
// 3-chloro-4-fluoro names one ring, so the 3 is not urea's N3 (nor the
// hydrazine's N2 or acetone's C3).
TEST(KnownCompoundReadings, StretchRunsIntoTheGroupsPrefixes) {
  const NameCase cases[] = {
      {"3-Chloro-4-fluorophenylurea", "NC(=O)Nc1ccc(F)c(Cl)c1"},
      {"3-Fluoro-4-methoxyphenylurea", "COc1ccc(NC(N)=O)cc1F"},
      {"3-Bromo-4-methoxyphenylthiourea", "COc1ccc(NC(N)=S)cc1Br"},
      {"2-Chloro-4-fluorophenylhydrazine hydrochloride", "Cl.NNc1ccc(F)cc1Cl"},
      {"2-Fluoro-4-(trifluoromethyl)phenylhydrazine", "NNc1ccc(C(F)(F)F)cc1F"},
      {"2-chloro-6-fluorophenylhydrazine", "NNc1c(F)cccc1Cl"},
      {"3-Fluoro-4-methoxyphenylacetone", "COc1ccc(CC(C)=O)cc1F"},
      // Where the parent has the position too and the run was read as one
      // group only when the hyphen split it: the same now either way.
      {"2-Chloro-4-fluorophenylacetic acid", "OC(=O)Cc1ccc(F)cc1Cl"},
      {"Methyl 2-chloro-4-fluorophenylacetate", "COC(=O)Cc1ccc(F)cc1Cl"},
      {"2-Chloro-4-fluorophenylacetonitrile", "N#CCc1ccc(F)cc1Cl"},
      // As before: the run before a bare group, a hyphen after each prefix,
      // brackets, and a locant the parent lacks.
      {"3-chloro-4-fluoro-phenylurea", "NC(=O)Nc1ccc(F)c(Cl)c1"},
      {"1-(3-chloro-4-fluorophenyl)urea", "NC(=O)Nc1ccc(F)c(Cl)c1"},
      {"4-Chloro-3-fluorophenylurea", "NC(=O)Nc1ccc(Cl)c(F)c1"},
      {"3-Chloro-4-fluorophenylacetic acid", "OC(=O)Cc1ccc(F)c(Cl)c1"},
      {"4-Chloro-2-fluorophenylhydrazine", "NNc1ccc(Cl)cc1F"},
      // A group named with its own brackets leaves the parent's locant on
      // the parent.
      {"3-chloro-1-(4-fluorophenyl)urea", "ClNC(=O)Nc1ccc(F)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
