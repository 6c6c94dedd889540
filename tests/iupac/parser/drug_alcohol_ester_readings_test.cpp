// Acid words after a drug's trivial name that name the drug's ester, not its
// salt: an anion that holds an alkyl ester group of its own after an amine
// ("quinine ethylcarbonate", euquinine), and the anion of a monocarboxylic
// acid after a compound whose basic nitrogens are all on or in aromatic
// rings ("metronidazole benzoate", "pyridoxine tripalmitate"). Where the
// name leaves the hydroxy group open it fails; the amines' salts stay
// salts. Expected structures are OPSIN's readings of the names or of the
// esters' systematic names (said in a comment); the salts were worked out
// by hand from OPSIN's structures of their parts.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Quinine as the trivial-name dictionary holds it (the drug lists'
// structure); OPSIN's reading of its systematic name,
// (R)-[(2S,4S,5R)-5-ethenyl-1-azabicyclo[2.2.2]octan-2-yl](6-methoxyquinolin-4-yl)methanol,
// is the same molecule without the bridgehead nitrogen's mark. The acyl
// group of an ester goes on its hydroxy oxygen.
#define QUININE_WITH(acyl) \
  "COC1=CC=C2N=CC=C([C@@H](O" acyl ")[C@@H]3C[C@@H]4CC[N@]3C[C@@H]4C=C)C2=C1"

// The half esters of carbonic acid are no acids that an amine's salt is
// made with: the word names the carbonate of the drug's hydroxy group and
// the alkyl (OPSIN's readings of the esters' systematic names; quinine's
// by hand, above).
TEST(DrugAlcoholEsterReadings, AlkylCarbonateWordsAfterAnAmineNameTheEster) {
  const NameCase cases[] = {
      {"quinine ethylcarbonate", QUININE_WITH("C(=O)OCC")},
      {"Quinine Ethylcarbonate", QUININE_WITH("C(=O)OCC")},
      {"QUININE ETHYLCARBONATE", QUININE_WITH("C(=O)OCC")},
      {"quinine ethyl carbonate", QUININE_WITH("C(=O)OCC")},
      {"quinine methylcarbonate", QUININE_WITH("C(=O)OC")},
      {"ephedrine ethylcarbonate", "C(O[C@@H]([C@H](C)NC)C1=CC=CC=C1)(OCC)=O"},
      // The half ester of succinic acid likewise: ethyl and quinine on
      // its two acid groups.
      {"quinine ethyl succinate", QUININE_WITH("C(=O)CCC(=O)OCC")},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The anion of a monocarboxylic acid does not protonate a nitroimidazole, a
// pyridine or a nucleoside's base: after such a compound it names the
// ester of its hydroxy group (OPSIN; metronidazole, piroxicam and
// fluconazole esters from their systematic names).
TEST(DrugAlcoholEsterReadings, CarboxylateWordsAfterAWeakBaseNameTheEster) {
  const char* metronidazoleBenzoate = "C(C1=CC=CC=C1)(=O)OCCN1C(=NC=C1[N+](=O)[O-])C";
  const NameCase cases[] = {
      {"metronidazole benzoate", metronidazoleBenzoate},
      {"Metronidazole Benzoate", metronidazoleBenzoate},
      {"METRONIDAZOLE BENZOATE", metronidazoleBenzoate},
      {"metronidazole acetate", "C(C)(=O)OCCN1C(=NC=C1[N+](=O)[O-])C"},
      {"metronidazole stearate", "C(CCCCCCCCCCCCCCCCC)(=O)OCCN1C(=NC=C1[N+](=O)[O-])C"},
      {"piroxicam cinnamate",
       "C1(=CC=CC=C1)C=CC(=O)OC1=C(N(S(C2=C1C=CC=C2)(=O)=O)C)C(NC2=NC=CC=C2)=O"},
      {"Piroxicam Cinnamate",
       "C1(=CC=CC=C1)C=CC(=O)OC1=C(N(S(C2=C1C=CC=C2)(=O)=O)C)C(NC2=NC=CC=C2)=O"},
      {"piroxicam benzoate", "C(C1=CC=CC=C1)(=O)OC1=C(N(S(C2=C1C=CC=C2)(=O)=O)C)C(NC2=NC=CC=C2)=O"},
      {"piroxicam pivalate", "CC(C(=O)OC1=C(N(S(C2=C1C=CC=C2)(=O)=O)C)C(NC2=NC=CC=C2)=O)(C)C"},
      {"fluconazole acetate", "C(C)(=O)OC(CN1N=CN=C1)(CN1N=CN=C1)C1=C(C=C(C=C1)F)F"},
      // One word for each hydroxy group.
      {"pyridoxine triacetate", "C(C)(=O)OC=1C(=NC=C(C1COC(C)=O)COC(C)=O)C"},
      {"pyridoxine tripalmitate",
       "C(CCCCCCCCCCCCCCC)(=O)OC=1C(=NC=C(C1COC(CCCCCCCCCCCCCCC)=O)COC(CCCCCCCCCCCCCCC)=O)C"},
      {"cytidine triacetate",
       "C(C)(=O)O[C@H]1[C@@H](O[C@@H]([C@H]1OC(C)=O)COC(C)=O)N1C(=O)N=C(N)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The plain aliphatic acids of three to eleven carbons name the esters of
// drugs, not the salts of their amines: after an amine with a ring and one
// hydroxy group the word is its ester (OPSIN's readings of the esters'
// systematic names). The ring imine of oxazepam and lorazepam between two
// aryl rings is a weak base: their acetates are esters too.
TEST(DrugAlcoholEsterReadings, AliphaticAcidWordsAfterAnAmineNameTheEster) {
  const char* perphenazineEnanthate = "C(CCCCCC)(=O)OCCN1CCN(CC1)CCCN1C2=CC=CC=C2SC=2C=CC(=CC12)Cl";
  const NameCase cases[] = {
      {"perphenazine enanthate", perphenazineEnanthate},
      {"PERPHENAZINE ENANTHATE", perphenazineEnanthate},
      {"perphenazine valerate", "C(CCCC)(=O)OCCN1CCN(CC1)CCCN1C2=CC=CC=C2SC=2C=CC(=CC12)Cl"},
      {"haloperidol propionate", "C(CC)(=O)OC1(CCN(CC1)CCCC(=O)C1=CC=C(C=C1)F)C1=CC=C(C=C1)Cl"},
      {"propranolol butyrate", "C(CCC)(=O)OC(CNC(C)C)COC1=CC=CC2=CC=CC=C12"},
      // The hydrochloride of the ester.
      {"perphenazine enanthate hydrochloride",
       "C(CCCCCC)(=O)OCCN1CCN(CC1)CCCN1C2=CC=CC=C2SC=2C=CC(=CC12)Cl.Cl"},
      {"propranolol propionate hydrochloride", "C(CC)(=O)OC(CNC(C)C)COC1=CC=CC2=CC=CC=C12.Cl"},
      {"oxazepam acetate", "C(C)(=O)OC1C(NC2=C(C(=N1)C1=CC=CC=C1)C=C(C=C2)Cl)=O"},
      {"Oxazepam Acetate", "C(C)(=O)OC1C(NC2=C(C(=N1)C1=CC=CC=C1)C=C(C=C2)Cl)=O"},
      {"lorazepam acetate", "C(C)(=O)OC1C(NC2=C(C(=N1)C1=C(C=CC=C1)Cl)C=C(C=C2)Cl)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // Several hydroxy groups leave the ester's place open.
  const char* which = "Which hydroxy groups carry the ester or ether is ambiguous";
  const FailCase failures[] = {
      {"erythromycin propionate", which},
      {"etilefrine pivalate", which},
      {"epinephrine dipivalate", which},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A word that does not say which of several hydroxy groups it esterifies,
// or more words than hydroxy groups, fail: these read as the salt before.
TEST(DrugAlcoholEsterReadings, EsterWordsWithoutTheirHydroxyGroupFail) {
  const char* which = "Which hydroxy groups carry the ester or ether is ambiguous";
  const FailCase failures[] = {
      {"gemcitabine elaidate", which},
      {"Gemcitabine Elaidate", which},
      {"gemcitabine acetate", which},
      {"cytidine acetate", which},
      {"pyridoxine acetate", which},
      {"erythromycin ethylcarbonate", which},
      {"Erythromycin Ethyl Succinate", which},
      {"metronidazole diacetate", "More acid or alkyl ether words than hydroxy groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An amine's other acid words, and the acids that salts are made with
// beside a weak base, keep the salt (by hand from OPSIN's structures of the
// systematic names of the parts; metronidazole's and gemcitabine's salts
// OPSIN's readings of those names with "hydrochloride").
TEST(DrugAlcoholEsterReadings, SaltsStaySalts) {
  const NameCase cases[] = {
      {"quinine salicylate", QUININE_WITH("") ".OC1=C(C(=O)O)C=CC=C1"},
      {"quinine acetate", QUININE_WITH("") ".CC(=O)O"},
      {"ephedrine acetate", "CN[C@H]([C@H](O)C1=CC=CC=C1)C.CC(=O)O"},
      // Fatty acids and lactic acid beside an amine, and any carboxylic
      // acid beside an open-chain amino alcohol, name salts.
      {"haloperidol lactate", "OC1(CCN(CC1)CCCC(=O)C1=CC=C(C=C1)F)C1=CC=C(C=C1)Cl.CC(O)C(=O)O"},
      {"ethanolamine oleate", "NCCO.CCCCCCCC/C=C\\CCCCCCCC(=O)O"},
      {"ethanolamine propionate", "NCCO.CCC(=O)O"},
      {"triethanolamine valerate", "OCCN(CCO)CCO.CCCCC(=O)O"},
      {"metronidazole hydrochloride", "Cl.CC=1N(C(=CN1)[N+](=O)[O-])CCO"},
      {"metronidazole maleate", "CC=1N(C(=CN1)[N+](=O)[O-])CCO.C(\\C=C/C(=O)O)(=O)O"},
      {"gemcitabine hydrochloride", "Cl.NC1=NC(N(C=C1)[C@@H]1O[C@@H]([C@H](C1(F)F)O)CO)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
