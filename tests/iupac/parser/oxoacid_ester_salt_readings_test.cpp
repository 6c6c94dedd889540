// Esters and salts of the oxoacids named by an anion word after an alcohol
// or a base: one alcohol word before a polybasic anion without a count, a
// metal at the centre of the anion beside a neutral compound, a base joined
// to its acid's anion by a hyphen, and o-, m-, p- after a cation word.
// Expected structures are OPSIN's unless a comment says "by hand"; names
// whose meaning is not clear must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An alcohol word before "carbonate" is the full ester, as the drug names
// mean ("guaiacol carbonate", bis(2-methoxyphenyl) carbonate, the MI/NF
// name): the half ester is no compound one names that way. The copy of the
// alcohol keeps its stereo, written or set by the trivial name. By hand
// (OPSIN reads the hydrogen carbonate).
TEST(OxoacidEsterSaltReadings, AlcoholCarbonateIsTheFullEster) {
  const NameCase cases[] = {
      {"guaiacol carbonate", "COc1ccccc1OC(=O)Oc1ccccc1OC"},
      {"GUAIACOL CARBONATE", "COc1ccccc1OC(=O)Oc1ccccc1OC"},
      {"2-methoxyphenol carbonate", "COc1ccccc1OC(=O)Oc1ccccc1OC"},
      {"thymol carbonate", "CC(C)c1ccc(C)cc1OC(=O)Oc1cc(C)ccc1C(C)C"},
      {"carvacrol carbonate", "Cc1ccc(C(C)C)cc1OC(=O)Oc1cc(C(C)C)ccc1C"},
      {"phenol carbonate", "O=C(Oc1ccccc1)Oc1ccccc1"},
      {"benzyl alcohol carbonate", "O=C(OCc1ccccc1)OCc1ccccc1"},
      {"cholesterol carbonate",
       "CC(C)CCC[C@@H](C)[C@H]1CC[C@H]2[C@@H]3CC=C4C[C@@H](OC(=O)%10)CC[C@]4(C)[C@H]3CC[C@]12C."
       "CC(C)CCC[C@@H](C)[C@H]1CC[C@H]2[C@@H]3CC=C4C[C@@H](O%10)CC[C@]4(C)[C@H]3CC[C@]12C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The copy of a ring whose centres descriptors set is compared through
  // the SMILES the program writes for it, read back: the molecule in memory
  // may rank its copied centres otherwise than the same molecule read.
  const char* name = "(1R,2S,5R)-2-isopropyl-5-methylcyclohexanol carbonate";
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqIUPAC::NameToStructure(*mol, name));
  EXPECT_EQ(
      XqTest::CanonicalOfSmiles(XqTest::Canonical(*mol).c_str()),
      XqTest::CanonicalOfSmiles(
          "C(C)(C)[C@H]1[C@@H](C[C@@H](CC1)C)OC(=O)%10.C(C)(C)[C@H]1[C@@H](C[C@@H](CC1)C)O%10"))
      << name;
}

// What was right stays: a half ester that the name states ("hydrogen",
// "mono", a cation for the acid group left), the half esters of sulfuric
// and phosphoric acid that drug and metabolite names mean ("estrone
// sulfate", "pyridoxal phosphate"), an alkyl word before the anion ("ethyl
// carbonate", the anion as OPSIN reads it) and the full esters by count.
TEST(OxoacidEsterSaltReadings, StatedAndUsualHalfEstersStay) {
  const NameCase cases[] = {
      {"guaiacol hydrogen carbonate", "COc1ccccc1OC(=O)O"},
      // by hand: "mono" names one group.
      {"guaiacol monocarbonate", "COc1ccccc1OC(=O)O"},
      // by hand: the sodium takes the acid group left.
      {"sodium guaiacol carbonate", "COc1ccccc1OC(=O)[O-].[Na+]"},
      {"guaiacol phosphate", "COc1ccccc1OP(=O)(O)O"},
      {"menthol phosphate", "CC1CCC(C(C)C)C(C1)OP(=O)(O)O"},
      {"guaiacol sulfate", "COc1ccccc1OS(=O)(=O)O"},
      {"ethyl carbonate", "CCOC(=O)[O-]"},
      {"dimethyl carbonate", "COC(=O)OC"},
      {"dimethyl sulfite", "COS(=O)OC"},
      {"trimethyl borate", "COB(OC)OC"},
      {"menthol nitrate", "CC1CCC(C(C)C)C(C1)ON(=O)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The half esters of the other polybasic oxoacids are no compounds one
// names by an alcohol and the anion word alone, and their full esters are
// not named so by usage either: the name must say which.
TEST(OxoacidEsterSaltReadings, OtherPolybasicAnionsAfterAnAlcoholFail) {
  const char* message = "Whether the alcohol esterifies one or every acid group of the anion";
  const FailCase failures[] = {
      {"guaiacol sulfite", message},  {"menthol sulfite", message},  {"guaiacol borate", message},
      {"menthol phosphite", message}, {"menthol selenate", message}, {"menthol selenite", message},
      {"menthol arsorate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A metal at the centre of the anion balances nothing: beside a neutral
// compound that no acid protonates the anion has no cation, as for
// "menthol perchlorate" (by hand).
TEST(OxoacidEsterSaltReadings, MetalCentredAnionBesideANeutralCompoundFails) {
  const char* message = "The anion of the name has no cation to balance it";
  const FailCase failures[] = {
      {"menthol permanganate", message},
      {"menthol stiborate", message},
      {"menthol perchlorate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"sodium permanganate", "[Mn](=O)(=O)(=O)[O-].[Na+]"},
      {"tetrabutylammonium permanganate", "[Mn](=O)(=O)(=O)[O-].C(CCC)[N+](CCCC)(CCCC)CCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "pyridine-4-methylbenzenesulfonate" is pyridine with 4-methylbenzenesulfonic
// acid, the hyphen standing for the blank (OPSIN). Read as written, pyridine-
// 4-methyl would be a conjunctive group esterifying benzenesulfonic acid:
// another molecule, so the name fails and says to write the blank. The
// conjunctive names themselves stay.
TEST(OxoacidEsterSaltReadings, BaseHyphenedToAnAnionWordFails) {
  const char* message = "A compound joined by a hyphen to an anion word";
  const FailCase failures[] = {
      {"pyridine-4-methylbenzenesulfonate", message},
      {"morpholine-4-methylbenzenesulfonate", message},
      {"piperidine-4-methylbenzenesulfonate", message},
      {"quinoline-4-methylbenzenesulfonate", message},
      {"pyridine-4-ethylbenzenesulfonate", message},
      {"pyridine-4-methylbenzoate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"pyridine 4-methylbenzenesulfonate", "CC1=CC=C(C=C1)S(=O)(=O)O.N1=CC=CC=C1"},
      {"pyridine-4-methanol", "N1=CC=C(C=C1)CO"},
      {"pyridine-4-methylamine", "N1=CC=C(C=C1)CN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// o-, m- and p- start the anion's word after a cation and a blank, as a
// numeric locant does (pyridinium p-toluenesulfonate, PPTS). After a neutral
// compound they stay unread: the anion word there may name the compound's
// ester ("dexamethasone m-sulfobenzoate sodium").
TEST(OxoacidEsterSaltReadings, LetterLocantAfterACationWord) {
  const NameCase cases[] = {
      {"pyridinium p-toluenesulfonate", "CC1=CC=C(C=C1)S(=O)(=O)[O-].[NH+]1=CC=CC=C1"},
      {"pyridinium o-toluenesulfonate", "CC=1C(=CC=CC1)S(=O)(=O)[O-].[NH+]1=CC=CC=C1"},
      {"pyridinium m-toluenesulfonate", "CC1=CC(=CC=C1)S(=O)(=O)[O-].[NH+]1=CC=CC=C1"},
      {"triethylammonium p-toluenesulfonate", "CC1=CC=C(C=C1)S(=O)(=O)[O-].C(C)[NH+](CC)CC"},
      {"tetrabutylammonium p-toluenesulfonate",
       "CC1=CC=C(C=C1)S(=O)(=O)[O-].C(CCC)[N+](CCCC)(CCCC)CCCC"},
      {"anilinium p-toluenesulfonate", "CC1=CC=C(C=C1)S(=O)(=O)[O-].[NH3+]C1=CC=CC=C1"},
      {"pyridinium p-nitrobenzoate", "N(=O)(=O)C1=CC=C(C(=O)[O-])C=C1.[NH+]1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"dexamethasone m-sulfobenzoate sodium", "DEXAMETHASONE M-SULFOBENZOATE SODIUM"},
      {"pyridine p-toluenesulfonate", "PYRIDINE P-TOLUENESULFONATE"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
