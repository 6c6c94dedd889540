// Rows of the locant reader, the atom lookup, fragment merging, attachment
// resolution, the token classes and the small readers, each exercised by a
// name. Expected structures come from OPSIN (Debian libopsin-java) unless a
// comment says "by hand".
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::FailCase;
using XqTest::NameCase;

// Dehydro prefixes take their hydrogens from two neighbouring atoms and so
// make one more bond between them.
TEST(DehydroRows, PairsOfNeighboursGainABond) {
  const NameCase cases[] = {
      {"1,2-didehydrocyclohexane", "C1=CCCCC1"},
      {"3,4-didehydropiperidine", "N1CC=CCC1"},
      {"2,3-didehydropiperidine", "N1C=CCCC1"},
      {"2,3-didehydrobutane", "CC=CC"},
      {"1,2-didehydropropane", "C=CC"},
      {"1,2,3,4-tetradehydrobutane", "C=CC=C"},
      {"2,3-didehydrobutanoic acid", "CC=CC(=O)O"},
      // By hand: on an aromatic ring the pair is a triple bond (benzyne), one
      // dehydro a radical, and two atoms that are not bonded stay radicals.
      {"1,2-didehydrobenzene", "C1=CC#CC=C1"},
      {"1-dehydrobenzene", "[c]1ccccc1"},
      {"1,3-didehydrocyclohexane", "[CH]1C[CH]CCC1"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
}

// A locant number is held in 16 bits; a larger number names no position
// instead of the one its low bits would give.
TEST(LocantRows, NumbersBeyondSixteenBitsFail) {
  const FailCase cases[] = {
      {"65537-chloropropane", "65537-CHLOROPROPANE\n"},
      {"65538-chloropropane", "65538-CHLOROPROPANE\n"},
      {"N65537-methylacetamide", "N65537-METHYLACETAMIDE\n"},
      {"N~65537~-methylacetamide", "N~65537~-METHYLACETAMIDE\n"},
  };
  XqTest::ExpectFailures(std::begin(cases), std::end(cases));
  const NameCase kept[] = {{"1-chloropropane", "CCCCl"}, {"N~1~-methylacetamide", "CNC(C)=O"}};
  XqTest::ExpectStructures(std::begin(kept), std::end(kept));
}

// The chalcogen of an -ol, -thiol, -selenol or -tellurol group is named O
// (S, Se, Te), its second O', and p-O at its position p (the heteroatom
// form of a locant, 3-O-methyl).
TEST(LocantRows, ChalcogensOfHydroxySuffixesAreNamed) {
  const NameCase cases[] = {
      {"O-methylethanol", "CCOC"},
      {"O-methylcyclohexanol", "COC1CCCCC1"},
      {"O-acetylethanol", "CCOC(C)=O"},
      {"O-methylethane-1,2-diol", "COCCO"},
      {"O,O'-dimethylethane-1,2-diol", "COCCOC"},
      {"O'-methylpropane-1,2-diol", "COC(CO)C"},
      {"1-O-methylpropane-1,2-diol", "COCC(C)O"},
      {"2-O-methylpropane-1,2,3-triol", "COC(CO)CO"},
      {"3-O-methylbenzene-1,3-diol", "COc1cccc(O)c1"},
      {"4-O-acetylbenzene-1,4-diol", "CC(=O)Oc1ccc(O)cc1"},
      {"S-methylethanethiol", "CSCC"},
      {"S-methylbenzenethiol", "CSc1ccccc1"},
      {"S-methylbutane-1,4-dithiol", "CSCCCCS"},
      {"S,S'-dimethylethane-1,2-dithiol", "CSCCSC"},
      {"2-S-methylethane-1,2-dithiol", "CSCCS"},
      {"Se-methylethane-1,2-diselenol", "C[Se]CC[SeH]"},
      {"Te-methylethane-1,2-ditellurol", "C[Te]CC[TeH]"},
      // Unchanged: the ortho locant of a benzene ring beside its hydroxy group.
      {"o-chlorophenol", "Oc1ccccc1Cl"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
  // Two groups on one oxygen would give it three bonds.
  XqTest::ExpectFailureWithText("O,O-dimethylethane-1,2-diol", "highest usual valence");
}

// A chalcogenide word after an onium cation whose atom has no bond left is
// the anion of a salt, not a doubly bonded group: by hand, two cations to
// balance the dianion. A neutral centre keeps its group (OPSIN).
TEST(AnionWordRows, ChalcogenideAfterAFullOniumIsTheSaltAnion) {
  const NameCase cases[] = {
      {"tetramethylammonium sulfide", "C[N+](C)(C)C.C[N+](C)(C)C.[S-2]"},
      {"tetramethylammonium selenide", "C[N+](C)(C)C.C[N+](C)(C)C.[Se-2]"},
      {"tetramethylammonium telluride", "C[N+](C)(C)C.C[N+](C)(C)C.[Te-2]"},
      {"tetramethylammonium oxide", "C[N+](C)(C)C.C[N+](C)(C)C.[O-2]"},
      {"tetraethylphosphonium sulfide", "CC[P+](CC)(CC)CC.CC[P+](CC)(CC)CC.[S-2]"},
      {"trimethylsulfonium sulfide", "C[S+](C)C.C[S+](C)C.[S-2]"},
      {"triphenylphosphine sulfide", "S=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
}

// Hydrogen in a salt name takes one charge of the anion named after it: the
// dianion of a dicarboxylic acid stem, or an anion word.
TEST(HydrogenRows, HydrogenTakesOneChargeOfADicarboxylate) {
  const NameCase cases[] = {
      {"sodium hydrogen oxalate", "OC(=O)C(=O)[O-].[Na+]"},
      {"potassium hydrogen phthalate", "OC(=O)c1ccccc1C(=O)[O-].[K+]"},
      {"sodium hydrogen succinate", "OC(=O)CCC(=O)[O-].[Na+]"},
      {"potassium hydrogen malonate", "OC(=O)CC(=O)[O-].[K+]"},
      {"sodium hydrogen maleate", "OC(=O)/C=C\\C(=O)[O-].[Na+]"},
      {"calcium hydrogen oxalate", "OC(=O)C(=O)[O-].OC(=O)C(=O)[O-].[Ca+2]"},
      {"hydrogen oxalate", "OC(=O)C(=O)[O-]"},
      {"hydrogen phthalate", "OC(=O)c1ccccc1C(=O)[O-]"},
      // By hand: after a cation, an anion word whose acid is neutral keeps its
      // other charges; alone it names the acid (OPSIN).
      {"sodium hydrogen sulfide", "[Na+].[SH-]"},
      {"sodium hydrogen selenide", "[Na+].[SeH-]"},
      {"disodium hydrogen citrate", "OC(=O)CC(O)(CC(=O)[O-])C(=O)[O-].[Na+].[Na+]"},
      {"hydrogen sulfide", "S"},
      {"hydrogen chloride", "Cl"},
      // Unchanged rows of the anion words.
      {"sodium hydrogen carbonate", "OC(=O)[O-].[Na+]"},
      {"potassium hydrogen sulfate", "OS(=O)(=O)[O-].[K+]"},
      {"disodium hydrogen phosphate", "OP(=O)([O-])[O-].[Na+].[Na+]"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
  // A monocarboxylate has no second charge to keep: the sodium is unbalanced.
  const FailCase fails[] = {
      {"sodium hydrogen acetate", "SODIUM HYDROGEN ACETATE\n"},
      {"hydrogen benzene", "HYDROGEN BENZENE\n"},
  };
  XqTest::ExpectFailures(std::begin(fails), std::end(fails));
}

// The acid words after a suffix of two like chalcogens: "acid" and the
// chalcogen's own acid word; "O-acid" names no atom there.
TEST(AcidWordRows, DichalcogenoicAcidsTakeTheirElementAcidWord) {
  const NameCase cases[] = {
      {"propanedithioic acid", "CCC(=S)S"},
      {"propanedithioic S-acid", "CCC(=S)S"},
      {"propanediselenoic Se-acid", "CCC(=[Se])[SeH]"},
      {"propaneditelluroic Te-acid", "CCC(=[Te])[TeH]"},
      {"cyclohexanecarbodithioic S-acid", "S=C(S)C1CCCCC1"},
      {"propanethioic S-acid", "CCC(=O)S"},
      {"propanethioic O-acid", "CCC(O)=S"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase fails[] = {
      {"propanedithioic O-acid", "PROPANEDITHIOIC O-ACID\n"},
      {"propanedithioic Se-acid", "PROPANEDITHIOIC SE-ACID\n"},
      {"cyclohexanecarbodithioic O-acid", "CYCLOHEXANECARBODITHIOIC O-ACID\n"},
  };
  XqTest::ExpectFailures(std::begin(fails), std::end(fails));
}

// Charges and oxidation numbers after an element name, zero included.
TEST(ChargeRows, FormsOfTheChargeAndZero) {
  const NameCase cases[] = {
      {"iron(3+)", "[Fe+3]"},
      {"iron(+3)", "[Fe+3]"},
      {"iron(III)", "[Fe+3]"},
      {"sulfur(2-)", "[S-2]"},
      {"oxygen(-2)", "[O-2]"},
      {"sodium(1+)", "[Na+]"},
      {"iron(0)", "[Fe]"},
      {"nickel(0)", "[Ni]"},
      // By hand: a bare number is a positive charge, a mass number before it.
      {"iron(3)", "[Fe+3]"},
      {"iron-59(3+)", "[59Fe+3]"},
      {"cobalt-60", "[60Co]"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
  XqTest::ExpectFailureWithText("iron(IX)", "IRON(IX)\n");
}

// Class words that convert the carbonyl of a parent; a multiplied suffix
// takes a multiplied class word.
TEST(ClassWordRows, CarbonylParentsAndMultipliedGroups) {
  const NameCase cases[] = {
      {"acetone oxime", "CC(C)=NO"},
      {"acetone hydrazone", "CC(C)=NN"},
      {"acetone thioxime", "CC(C)=NS"},
      {"benzene-1,4-dicarbaldehyde dioxime", "ON=Cc1ccc(C=NO)cc1"},
      {"cyclohexane-1,3-dicarbaldehyde dioxime", "ON=CC1CCCC(C=NO)C1"},
      {"cyclohexanecarbaldehyde oxime", "ON=CC1CCCCC1"},
      {"cyclohexanecarbaldehyde hydrazone", "NN=CC1CCCCC1"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
}

// The halide class words after an acyl group, and functional class
// compounds with one or two halide words.
TEST(TokenClassRows, HalideClassWords) {
  const NameCase cases[] = {
      {"acetyl azide", "CC(=O)N=[N+]=[N-]"},
      {"acetyl bromide", "CC(=O)Br"},
      {"acetyl chloride", "CC(=O)Cl"},
      {"acetyl cyanide", "CC(=O)C#N"},
      {"acetyl fluoride", "CC(=O)F"},
      {"acetyl iodide", "CC(=O)I"},
      {"acetyl isocyanate", "CC(=O)N=C=O"},
      {"acetyl isocyanide", "CC(=O)[N+]#[C-]"},
      {"acetyl isoselenocyanate", "CC(=O)N=C=[Se]"},
      {"acetyl isotellurocyanate", "CC(=O)N=C=[Te]"},
      {"acetyl isothiocyanate", "CC(=O)N=C=S"},
      {"carbonyl dichloride", "O=C(Cl)Cl"},
      {"carbonyl chloride fluoride", "O=C(F)Cl"},
      {"carbonyl dibromide", "O=C(Br)Br"},
      {"thionyl chloride", "O=S(Cl)Cl"},
      {"sulfuryl chloride", "O=S(=O)(Cl)Cl"},
  };
  XqTest::ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
