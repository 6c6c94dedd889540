// Salts whose written cation count has more charge than the one anion: the
// anion's free acid groups (sulfo, phosphono, carboxy) give the rest of the
// charge, so the name stays one anion; the anion is not multiplied with its
// acid groups left whole. Counts that its groups cannot give fail. And a
// metal written with its charge before an anion of a chain or ring name.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Worked by hand: one anion with its acid group ionized, as many cations as
// written (OPSIN doubles the anion and leaves SO3H, which no chemist means).
TEST(SaltCountContextReadings, CountedCationsIonizeTheAnionsAcidGroups) {
  const NameCase cases[] = {
      {"disodium 4-sulfobenzoate", "[Na+].[Na+].[O-]S(=O)(=O)c1ccc(cc1)C([O-])=O"},
      {"disodium 2-sulfobenzoate", "[Na+].[Na+].[O-]S(=O)(=O)c1ccccc1C([O-])=O"},
      {"dipotassium 4-sulfobenzoate", "[K+].[K+].[O-]S(=O)(=O)c1ccc(cc1)C([O-])=O"},
      {"disodium 3-sulfopropanoate", "[Na+].[Na+].[O-]S(=O)(=O)CCC([O-])=O"},
      {"disodium 2-(sulfooxy)acetate", "[Na+].[Na+].[O-]S(=O)(=O)OCC([O-])=O"},
      {"trisodium 5-sulfoisophthalate",
       "[Na+].[Na+].[Na+].[O-]S(=O)(=O)c1cc(cc(c1)C([O-])=O)C([O-])=O"},
      {"trisodium 4-sulfophthalate",
       "[Na+].[Na+].[Na+].[O-]S(=O)(=O)c1ccc(C([O-])=O)c(c1)C([O-])=O"},
      {"disodium 4-carboxybenzoate", "[Na+].[Na+].[O-]C(=O)c1ccc(cc1)C([O-])=O"},
      {"disodium 3-carboxypropanoate", "[Na+].[Na+].[O-]C(=O)CCC([O-])=O"},
      {"disodium 2-carboxyethanesulfonate", "[Na+].[Na+].[O-]C(=O)CCS([O-])(=O)=O"},
      {"disodium 4-sulfobenzenesulfonate", "[Na+].[Na+].[O-]S(=O)(=O)c1ccc(cc1)S([O-])(=O)=O"},
      // With water of a hydrate beside the salt.
      {"disodium 4-sulfobenzoate dihydrate", "O.O.[Na+].[Na+].[O-]S(=O)(=O)c1ccc(cc1)C([O-])=O"},
      // One hydrogen of the phosphono group, or both where the count asks.
      {"disodium 4-phosphonobutanoate", "[Na+].[Na+].OP([O-])(=O)CCCC([O-])=O"},
      {"trisodium 4-phosphonobutanoate", "[Na+].[Na+].[Na+].[O-]P([O-])(=O)CCCC([O-])=O"},
      {"disodium 4-(phosphonooxy)benzoate", "[Na+].[Na+].OP([O-])(=O)Oc1ccc(cc1)C([O-])=O"},
      {"trisodium 4-(phosphonooxy)benzoate",
       "[Na+].[Na+].[Na+].[O-]P([O-])(=O)Oc1ccc(cc1)C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Read as before (OPSIN's structures): an anion with no free acid group is
// multiplied to balance the counted cations, an uncounted cation takes the
// anion as written, and a count the anion's charge meets leaves it whole.
TEST(SaltCountContextReadings, OtherCountsReadAsBefore) {
  const NameCase cases[] = {
      {"tricalcium phosphate", "P(=O)([O-])([O-])[O-].[Ca+2].[Ca+2].[Ca+2].P(=O)([O-])([O-])[O-]"},
      {"tricalcium citrate",
       "C(CC(O)(C(=O)[O-])CC(=O)[O-])(=O)[O-].[Ca+2].[Ca+2].[Ca+2]."
       "C(CC(O)(C(=O)[O-])CC(=O)[O-])(=O)[O-]"},
      {"sodium 4-sulfobenzoate", "S(=O)(=O)(O)C1=CC=C(C(=O)[O-])C=C1.[Na+]"},
      {"disodium 4-sulfophthalate", "S(=O)(=O)(O)C=1C=C(C(C(=O)[O-])=CC1)C(=O)[O-].[Na+].[Na+]"},
      {"disodium 4-sulfonatobenzoate", "S(=O)(=O)([O-])C1=CC=C(C(=O)[O-])C=C1.[Na+].[Na+]"},
      {"4-sulfobenzoic acid disodium salt", "[Na+].[Na+].S(=O)(=O)([O-])C1=CC=C(C(=O)[O-])C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The CAS inverted form with its counted salt word ionizes every acid group
// whose count matches (OPSIN's structure).
TEST(SaltCountContextReadings, CasSaltWordsAsBefore) {
  const NameCase cases[] = {
      {"Benzoic acid, 4-sulfo-, disodium salt",
       "[Na+].[Na+].S(=O)(=O)([O-])C1=CC=C(C(=O)[O-])C=C1"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// A metal with its written charge, alone before the anion word, is the
// salt's cation whatever word names the anion (OPSIN's structures).
TEST(SaltCountContextReadings, MetalWithChargeBeforeAnyAnionWord) {
  const NameCase cases[] = {
      {"copper(II) butanoate", "C(CCC)(=O)[O-].[Cu+2].C(CCC)(=O)[O-]"},
      {"copper(2+) butanoate", "C(CCC)(=O)[O-].[Cu+2].C(CCC)(=O)[O-]"},
      {"iron(III) propanoate", "C(CC)(=O)[O-].[Fe+3].C(CC)(=O)[O-].C(CC)(=O)[O-]"},
      {"chromium(III) propanoate", "C(CC)(=O)[O-].[Cr+3].C(CC)(=O)[O-].C(CC)(=O)[O-]"},
      {"tin(II) octanoate", "C(CCCCCCC)(=O)[O-].[Sn+2].C(CCCCCCC)(=O)[O-]"},
      {"lead(II) octanoate", "C(CCCCCCC)(=O)[O-].[Pb+2].C(CCCCCCC)(=O)[O-]"},
      {"copper(II) benzenesulfonate",
       "C1(=CC=CC=C1)S(=O)(=O)[O-].[Cu+2].C1(=CC=CC=C1)S(=O)(=O)[O-]"},
      {"copper(II) propanoate monohydrate", "O.C(CC)(=O)[O-].[Cu+2].C(CC)(=O)[O-]"},
      {"silver(I) acetylide", "[C-]#[C-].[Ag+].[Ag+]"},
      // Already read before.
      {"iron(III) 2-ethylhexanoate",
       "C(C)C(C(=O)[O-])CCCC.[Fe+3].C(C)C(C(=O)[O-])CCCC.C(C)C(C(=O)[O-])CCCC"},
      {"copper(II) sulfate pentahydrate", "O.O.O.O.O.S(=O)(=O)([O-])[O-].[Cu+2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The hydrides of metals named with their charge are covalent (FeH2, CuH):
// no ionic salt is read for them. By hand.
TEST(SaltCountContextReadings, HydrideOfChargedMetalStaysUnread) {
  const FailCase cases[] = {
      {"iron(II) hydride", "Unexpected token"},
      {"copper(I) hydride", "Unexpected token"},
      {"mercury(I) hydride", "Unexpected token"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  // The hydrides named without a charge read as before (OPSIN's).
  const NameCase kept[] = {
      {"calcium hydride", "[H-].[Ca+2].[H-]"},
      {"sodium hydride", "[H-].[Na+]"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

// A count that the anion's acid groups cannot give, one from each group nor
// all of their hydrogens, names no one salt.
TEST(SaltCountContextReadings, CountsBeyondTheAcidGroupsFail) {
  const FailCase cases[] = {
      {"tetrasodium 4-(phosphonooxy)benzoate",
       "The charges of the ions in the name cannot balance"},
      {"tetrasodium 4-sulfobenzoate", "The charges of the ions in the name cannot balance"},
      {"trisodium 2-carboxybenzoate", "The charges of the ions in the name cannot balance"},
      {"dicalcium 4-sulfobenzoate", "The charges of the ions in the name cannot balance"},
      {"tetrasodium 4-phosphonobutanoate", "The charges of the ions in the name cannot balance"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A written cation count is the count of the formula: the uncounted anion
// is multiplied only where the counts stay in lowest terms. Two sodium ions
// and two acetates is sodium acetate with a count that no charge of the
// acetate asks for (OPSIN doubles the anion; by hand).
TEST(SaltCountContextReadings, CountsThatDoubleTheWholeFormulaFail) {
  const FailCase cases[] = {
      {"disodium acetate", "The charges of the ions in the name cannot balance"},
      {"trisodium acetate", "The charges of the ions in the name cannot balance"},
      {"dipotassium benzoate", "The charges of the ions in the name cannot balance"},
      {"dicalcium acetate", "The charges of the ions in the name cannot balance"},
      {"diammonium acetate", "The charges of the ions in the name cannot balance"},
      {"disodium chloride", "The charges of the ions in the name cannot balance"},
      {"disodium 4-nitrophenolate", "The charges of the ions in the name cannot balance"},
      {"disodium methanesulfonate", "The charges of the ions in the name cannot balance"},
      {"tetrasodium succinate", "The charges of the ions in the name cannot balance"},
      {"disodium acetate trihydrate", "The charges of the ions in the name cannot balance"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// Counts whose formula is in lowest terms read as before: the anion
// multiplied where the cation's charge asks (OPSIN's structures), a count
// that the anion's charge meets, and the uncounted cation of a polyacid
// taking all its acid groups. Disodium citrate keeps one terminal carboxy
// group, as disodium hydrogen citrate (by hand).
TEST(SaltCountContextReadings, CountsInLowestTermsReadAsBefore) {
  const NameCase cases[] = {
      {"dialuminium sulfate",
       "[Al+3].[Al+3].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"trimagnesium citrate",
       "[Mg+2].[Mg+2].[Mg+2].[O-]C(=O)CC(O)(CC([O-])=O)C([O-])=O."
       "[O-]C(=O)CC(O)(CC([O-])=O)C([O-])=O"},
      {"disodium citrate", "OC(=O)CC(O)(CC(=O)[O-])C(=O)[O-].[Na+].[Na+]"},
      {"trisodium citrate dihydrate", "O.O.[Na+].[Na+].[Na+].[O-]C(=O)CC(O)(CC([O-])=O)C([O-])=O"},
      {"dipotassium oxalate", "[K+].[K+].[O-]C(=O)C([O-])=O"},
      {"sodium succinate", "[Na+].[Na+].[O-]C(=O)CCC([O-])=O"},
      {"calcium acetate", "[Ca+2].CC([O-])=O.CC([O-])=O"},
      {"tripotassium iron(III) oxalate",
       "[K+].[K+].[K+].[Fe+3].[O-]C(=O)C([O-])=O.[O-]C(=O)C([O-])=O.[O-]C(=O)C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A counted cation of two charges beside an anion of three leaves the
// hydrogens open: monocalcium phosphate is Ca(H2PO4)2 in the trade's use and
// CaHPO4 read one anion to the cation (OPSIN's). By hand.
TEST(SaltCountContextReadings, CountedPolyvalentCationWithHydrogensLeftOpenFails) {
  const FailCase cases[] = {
      {"monocalcium phosphate", "leaves its hydrogens unnamed"},
      {"monomagnesium phosphate", "leaves its hydrogens unnamed"},
      {"monozinc phosphate", "leaves its hydrogens unnamed"},
      {"monocalcium citrate", "leaves its hydrogens unnamed"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
  // The hydrogens written, or a singly charged cation, read as before
  // (OPSIN's structures).
  const NameCase kept[] = {
      {"calcium hydrogen phosphate", "[Ca+2].OP([O-])([O-])=O"},
      {"calcium bis(dihydrogen phosphate)", "[Ca+2].OP(O)([O-])=O.OP(O)([O-])=O"},
      {"monoammonium phosphate", "[NH4+].OP(O)([O-])=O"},
      {"monopotassium sulfate", "[K+].OS([O-])(=O)=O"},
      {"monopotassium citrate", "[K+].OC(=O)CC(O)(CC([O-])=O)C(O)=O"},
  };
  ExpectStructures(std::begin(kept), std::end(kept));
}

}  // namespace
