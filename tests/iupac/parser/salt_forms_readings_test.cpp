// Salt names in the forms users write beside the systematic ones: CAS index
// names with the ratio of their parts, counts written on the metal, and the
// salts of compounds whose acidic hydrogen is on nitrogen. Expected
// structures are OPSIN's where OPSIN reads the name as a chemist means it,
// else worked out by hand (noted).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The ratio closing a CAS salt name is compound to ion: acid to cation,
// base to acid.
TEST(SaltForms, CasRatiosGiveTheCounts) {
  const NameCase cases[] = {
      {"Acetic acid, sodium salt (1:1)", "[Na+].CC(=O)[O-]"},
      {"Benzoic acid, sodium salt (1:1)", "[Na+].[O-]C(=O)c1ccccc1"},
      {"Butanedioic acid, sodium salt (1:2)", "[Na+].[O-]C(=O)CCC(=O)[O-].[Na+]"},
      {"Phosphoric acid, calcium salt (2:3)",
       "[Ca+2].[O-]P([O-])([O-])=O.[O-]P([O-])([O-])=O.[Ca+2].[Ca+2]"},
      {"Acetic acid, calcium salt (2:1)", "[Ca+2].CC(=O)[O-].CC(=O)[O-]"},
      {"Sulfuric acid, sodium salt (1:2)", "[Na+].[O-]S([O-])(=O)=O.[Na+]"},
      {"Phosphoric acid, sodium salt (1:2)", "[Na+].[O-]P([O-])(O)=O.[Na+]"},
      {"Phosphoric acid, sodium salt (1:1)", "[Na+].[O-]P(O)(O)=O"},
      {"Sulfuric acid, sodium salt (1:1)", "[Na+].[O-]S(O)(=O)=O"},
      {"Propanoic acid, 2-hydroxy-, calcium salt (2:1)", "[Ca+2].OC(C(=O)[O-])C.OC(C(=O)[O-])C"},
      {"Benzenesulfonic acid, 4-methyl-, sodium salt (1:1)", "[Na+].Cc1ccc(cc1)S(=O)(=O)[O-]"},
      // By hand: Al(OAc)3, three acids to the one cation.
      {"Acetic acid, aluminum salt (3:1)", "[Al+3].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-]"},
      {"Ethanamine, hydrochloride (1:1)", "Cl.CCN"},
      {"Benzenamine, hydrochloride (1:1)", "Cl.Nc1ccccc1"},
      {"1,2-Ethanediamine, hydrochloride (1:2)", "Cl.NCCN.Cl"},
      {"Ethanamine, sulfate (2:1)", "OS(=O)(=O)O.CCN.CCN"},
      // A halide after a cation: cation to anion.
      {"Pyridinium, 1-methyl-, iodide (1:1)", "C[n+]1ccccc1.[I-]"},
      {"Methanaminium, N,N,N-trimethyl-, chloride (1:1)", "C[N+](C)(C)C.[Cl-]"},
      {"1-Butanaminium, N,N,N-tributyl-, fluoride (1:1)", "CCCC[N+](CCCC)(CCCC)CCCC.[F-]"},
      {"Phosphonium, methyltriphenyl-, bromide (1:1)", "C[P+](c1ccccc1)(c1ccccc1)c1ccccc1.[Br-]"},
      // By hand: the dication of two pyridinium rings and its two bromides.
      {"Pyridinium, 1,1'-(1,4-butanediyl)bis-, bromide (1:2)",
       "C(CC[n+]1ccccc1)C[n+]1ccccc1.[Br-].[Br-]"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

// A ratio the salt read does not hold, or one no count word gives, fails.
TEST(SaltForms, RatiosThatDoNotBalanceFail) {
  const FailCase cases[] = {
      {"Acetic acid sodium salt (1:2)", "no anion to balance"},
      {"Acetic acid sodium salt (2:1)", "no anion to balance"},
      {"Acetic acid sodium salt (3:1)", "not in the ratio (3:1)"},
      {"Benzoic acid sodium salt (3:2)", "no count word"},
      // One cation to two iodides does not balance; a covalent chloride has
      // no ion to count.
      {"1-methylpyridinium iodide (1:2)", "not in the ratio (1:2)"},
      {"benzoyl chloride (1:1)", "no cation to balance"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A count written on the metal gives its charge where the anion balances
// it with one of the metal's common charges.
TEST(SaltForms, CountsOnTheMetalGiveItsCharge) {
  const NameCase cases[] = {
      // By hand: Cu2O, copper(I) as ions.
      {"dicopper oxide", "[Cu+].[Cu+].[O-2]"},
      // By hand: Fe2O3, iron(III).
      {"diiron trioxide", "[Fe+3].[Fe+3].[O-2].[O-2].[O-2]"},
      {"dialuminium trioxide", "[O-2].[O-2].[O-2].[Al+3].[Al+3]"},
      {"dichromium trioxide", "[O-2].[O-2].[O-2].[Cr+3].[Cr+3]"},
      // By hand: Mn2O7 as the ions of manganese(VII), V2O5 of vanadium(V).
      {"dimanganese heptaoxide", "[Mn+7].[Mn+7].[O-2].[O-2].[O-2].[O-2].[O-2].[O-2].[O-2]"},
      {"divanadium pentaoxide", "[V+5].[V+5].[O-2].[O-2].[O-2].[O-2].[O-2]"},
      // By hand: Fe2(SO4)3.
      {"diiron tris(sulfate)",
       "[Fe+3].[Fe+3].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      {"dithallium oxide", "[O-2].[Tl+].[Tl+]"},
      {"disodium oxide", "[O-2].[Na+].[Na+]"},
      {"dipotassium carbonate", "[O-]C([O-])=O.[K+].[K+]"},
      {"trisodium phosphate", "[O-]P(=O)([O-])[O-].[Na+].[Na+].[Na+]"},
      // By hand: Ca3(PO4)2, the counted phosphates balance as separate ions.
      {"tricalcium diphosphate", "[Ca+2].[Ca+2].[Ca+2].[O-]P(=O)([O-])[O-].[O-]P(=O)([O-])[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A count on the metal that leaves it no charge of its salts fails.
TEST(SaltForms, CountsOnTheMetalThatCannotBalanceFail) {
  const FailCase cases[] = {
      // Ca2(PO4) is unbalanced; the trade's CaHPO4 is not what the counts say.
      {"dicalcium phosphate", "cannot balance"},
      {"dimagnesium oxide", "cannot balance"},
      // Fe3O4 holds iron(II) and iron(III): no one charge.
      {"triiron tetraoxide", "No charge for Fe"},
      {"diiron oxide", "Fe the charge +1, not a charge of its salts"},
      // Mercury(I) is Hg2 2+, held by a Hg-Hg bond: no two Hg+ ions.
      {"dimercury dichloride", "Hg the charge +1, not a charge of its salts"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

// A metal named beside a compound without an acidic O-H takes the hydrogen
// of its one imide N-H, or of its one sulfonamide N-H.
TEST(SaltForms, NitrogenAcidsGiveTheirNitrogenAnion) {
  const NameCase cases[] = {
      // By hand (OPSIN gives the Na atom beside the neutral compound).
      {"saccharin sodium", "[Na+].O=C1[N-]S(=O)(=O)c2ccccc12"},
      {"sodium saccharin", "[Na+].O=C1[N-]S(=O)(=O)c2ccccc12"},
      {"calcium saccharin", "[Ca+2].O=C1[N-]S(=O)(=O)c2ccccc12.O=C1[N-]S(=O)(=O)c2ccccc12"},
      {"potassium phthalimide", "[K+].O=C1[N-]C(=O)c2ccccc12"},
      {"potassium succinimide", "[K+].O=C1CCC(=O)[N-]1"},
      {"sodium benzenesulfonamide", "[Na+].[NH-]S(=O)(=O)c1ccccc1"},
      {"sodium sulfanilamide", "[Na+].[NH-]S(=O)(=O)c1ccc(N)cc1"},
      // By hand: the imide N-H (N3) of the hydantoin, not the amide N1-H.
      {"phenytoin sodium", "[Na+].O=C1[N-]C(=O)NC1(c1ccccc1)c1ccccc1"},
      {"sodium sulfadiazine", "[Na+].Nc1ccc(cc1)S(=O)(=O)[N-]c1ncccn1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A metal word run together with its anion word, as "Natriumacetat" and
// "Natriumchlorid" are put into English ("sodiumacetate").
TEST(SaltForms, MetalWordRunTogetherWithTheAnion) {
  const NameCase cases[] = {
      {"sodiumacetate", "[Na+].CC(=O)[O-]"},
      {"sodiumchloride", "[Na+].[Cl-]"},
      {"calciumcarbonate", "[Ca+2].[O-]C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A compound with no acidic N-H, or a count that asks for more than its one
// acidic hydrogen, gives no salt.
TEST(SaltForms, NitrogenAcidsWithoutOneSiteFail) {
  const FailCase cases[] = {
      {"sodium acetamide", "no anion to balance"},
      {"disodium saccharin", "no anion to balance"},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
