// Unlocated alkyl groups before the amide of a trivially named acid,
// halogens with a locant before glycerol, and multiplied parents written in
// parentheses after bis or tris.
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// As in "dimethylacetamide", unlocated alkyl groups no more than the
// nitrogen's hydrogens alkylate the amide nitrogen, whatever the stem.
// Expected structures: OPSIN's SMILES of the N,N-dialkyl systematic names
// (N,N-dimethylpropanamide, N,N-diethylbenzamide, ...); the names with
// locants and acetamide's readings are OPSIN's of the same names.
TEST(AmidePolyolReadings, UnlocatedAlkylsGoToAmideNitrogen) {
  const NameCase cases[] = {
      {"dimethylpropionamide", "CN(C(CC)=O)C"},
      {"diethylpropionamide", "C(C)N(C(CC)=O)CC"},
      {"methylpropionamide", "CNC(CC)=O"},
      {"dimethylbutyramide", "CN(C(CCC)=O)C"},
      {"diethylbutyramide", "C(C)N(C(CCC)=O)CC"},
      {"diethylbenzamide", "C(C)N(C(C1=CC=CC=C1)=O)CC"},
      {"diethylnicotinamide", "C(C)N(C(=O)C=1C=NC=CC1)CC"},
      {"dimethylacrylamide", "CN(C(C=C)=O)C"},
      {"dimethylthiopropionamide", "CN(C(CC)=S)C"},
      {"dimethylpropionamide hydrochloride", "CN(C(CC)=O)C.Cl"},
      {"2,N-dimethylpropionamide", "CNC(C(C)C)=O"},
      {"dimethylacetamide", "CN(C(C)=O)C"},
      {"trimethylacetamide", "CC(C(=O)N)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// More than the nitrogen takes: the others would go on the acyl chain at
// places the name does not give (or lengthen it).
TEST(AmidePolyolReadings, MoreAlkylsThanTheAmideNitrogenTakesFail) {
  const FailCase fails[] = {
      {"trimethylpropionamide", "More unlocated alkyl groups before an amide than its nitrogen"},
      {"trimethylbutyramide", "More unlocated alkyl groups before an amide than its nitrogen"},
      {"triethylbenzamide", "More unlocated alkyl groups before an amide than its nitrogen"},
      {"tetramethylacetamide", "how many go on each is not named"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// A halogen with a locant on glycerol takes the place of that carbon's
// hydroxy (the chlorohydrins). Expected structures: OPSIN's SMILES of the
// systematic names (3-chloropropane-1,2-diol, 1,3-dichloropropan-2-ol,
// 2-chloropropane-1,3-diol, 3-chloro-2-hydroxypropyl acetate,
// 3-chloropropane-1,2-diyl diacetate, butane-1,2,3-triol).
TEST(AmidePolyolReadings, LocatedHalogenReplacesGlycerolHydroxy) {
  const NameCase cases[] = {
      {"1-chloroglycerol", "ClCC(CO)O"},
      {"1-bromoglycerol", "BrCC(CO)O"},
      {"1,3-dichloroglycerol", "ClCC(CCl)O"},
      {"2-chloroglycerol", "ClC(CO)CO"},
      {"1-chloro-3-fluoroglycerol", "ClCC(CF)O"},
      {"3-chloroglycerin", "ClCC(CO)O"},
      {"1-acetyl-3-chloroglycerol", "C(C)(=O)OCC(CCl)O"},
      {"1-chloroglycerol diacetate", "C(C)(=O)OCC(CCl)OC(C)=O"},
      {"1-methylglycerol", "C(C(C(C)O)O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Two groups for one hydroxy, or a locant glycerol lacks.
TEST(AmidePolyolReadings, HalogenWithoutItsHydroxyOnGlycerolFails) {
  const FailCase fails[] = {
      {"1,1-dichloroglycerol", "A halogen on glycerol with no hydroxy at its locant"},
      {"1-acetyl-1-chloroglycerol", "A halogen on glycerol with no hydroxy at its locant"},
      {"4-chloroglycerol", "A halogen on glycerol with no hydroxy at its locant"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

// The parent after bis or tris may stand in parentheses, read as the
// parent written run together ("4,4'-methylenebisbenzenamine"). Expected
// structures: OPSIN's SMILES of the same names.
TEST(AmidePolyolReadings, BracketedMultipliedParentsRead) {
  const NameCase cases[] = {
      {"4,4'-methylenebis(benzenamine)", "C(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
      {"4,4'-oxybis(benzenamine)", "O(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
      {"4,4'-sulfonylbis(benzenamine)", "S(=O)(=O)(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
      {"4,4'-methylenebis(phenol)", "C(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4,4'-isopropylidenebis(phenol)", "C(C)(C)(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"2,2'-oxybis(ethanol)", "O(CCO)CCO"},
      {"2,2'-thiobis(ethanol)", "S(CCO)CCO"},
      {"2,2'-(methylimino)bis(ethanol)", "CN(CCO)CCO"},
      {"2,2',2''-nitrilotris(ethanol)", "N(CCO)(CCO)CCO"},
      {"2,2'-oxybis(acetic acid)", "O(CC(=O)O)CC(=O)O"},
      {"2,2'-oxybis(acetic acid) diethyl ester", "O(CC(=O)OCC)CC(=O)OCC"},
      {"4,4'-methylenebis(benzenamine) dihydrochloride", "Cl.Cl.C(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
      {"4,4'-methylenebisbenzenamine", "C(C1=CC=C(C=C1)N)C1=CC=C(C=C1)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A parenthesis the name does not close, or text run on after it.
TEST(AmidePolyolReadings, UnclosedMultipliedParentBracketFails) {
  const FailCase fails[] = {
      {"4,4'-methylenebis(benzenamine", "METHYLENEBIS(BENZENAMINE"},
      {"4,4'-methylenebis(benzenamine)x", "METHYLENEBIS(BENZENAMINE)X"},
      {"2,2'-oxybis(acetic acid", "OXYBIS(ACETIC ACID"},
  };
  ExpectFailures(std::begin(fails), std::end(fails));
}

}  // namespace
