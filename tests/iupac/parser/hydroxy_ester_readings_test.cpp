// Esters and ethers on hydroxy groups: acid words after multiplied parents
// name the groups of every parent, and the O locant of a trivially named
// acid with one hydroxy group besides its acid group names that hydroxy
// group; plain groups run together before a hydride sit on its central
// atom. Expected structures are OPSIN's for the systematic name given in
// each comment, or worked by hand where a comment says so.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// One acid word per hydroxy group counts the hydroxy groups of every
// multiplied parent: "diacetate" esterifies both phenols of a bisphenol, a
// lone "acetate" leaves the choice open.
TEST(HydroxyEsterReadings, AcidWordsAfterMultipliedParents) {
  const NameCase cases[] = {
      // OPSIN: 4,4'-methylenebis(4,1-phenylene) diacetate
      {"4,4'-methylenediphenol diacetate", "CC(=O)Oc1ccc(Cc2ccc(OC(C)=O)cc2)cc1"},
      // OPSIN: methylenebis(4-ethyl-2,1-phenylene) diacetate
      {"2,2'-methylenebis(4-ethylphenol) diacetate", "CCc1ccc(OC(C)=O)c(Cc2cc(CC)ccc2OC(C)=O)c1"},
      // OPSIN: oxydi(ethane-2,1-diyl) diacetate
      {"2,2'-oxydiethanol diacetate", "CC(=O)OCCOCCOC(C)=O"},
      // OPSIN: propane-2,2-diylbis(4,1-phenylene) dibenzoate
      {"4,4'-isopropylidenediphenol dibenzoate",
       "CC(C)(c1ccc(OC(=O)c2ccccc2)cc1)c1ccc(OC(=O)c2ccccc2)cc1"},
      // The one-parent readings stay (OPSIN).
      {"resorcinol diacetate", "CC(=O)Oc1cccc(OC(C)=O)c1"},
      {"ethylene glycol diacetate", "CC(=O)OCCOC(C)=O"},
      {"glycerol triacetate", "CC(=O)OCC(COC(C)=O)OC(C)=O"},
      {"phenol acetate", "CC(=O)Oc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));

  const char* const ambiguous = "Which hydroxy groups carry the ester or ether is ambiguous!";
  const FailCase failures[] = {
      // by hand: one acetate for two phenols, mono- or diester.
      {"4,4'-methylenediphenol acetate", ambiguous},
      {"2,2'-methylenebis(4-ethylphenol) acetate", ambiguous},
      {"2,2'-oxydiethanol acetate", ambiguous},
      // by hand: unlike acid words cannot be shared out among the copies.
      {"4,4'-methylenediphenol acetate benzoate",
       "Which hydroxy group carries which ester or ether group is ambiguous!"},
      // by hand: more acid words than hydroxy groups of both parents.
      {"4,4'-methylenediphenol triacetate", ambiguous},
      // The one-parent failures stay.
      {"resorcinol acetate", ambiguous},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// O- names the phenol or alcohol oxygen of salicylic, vanillic, lactic and
// mandelic acid, whatever the ending, not the acid group's.
TEST(HydroxyEsterReadings, OxygenLocantOfAcidStemHydroxy) {
  const NameCase cases[] = {
      // OPSIN: 2-methoxybenzoic acid
      {"O-methylsalicylic acid", "COc1ccccc1C(=O)O"},
      // OPSIN: 2-(acetyloxy)benzoic acid (aspirin)
      {"O-acetylsalicylic acid", "CC(=O)Oc1ccccc1C(=O)O"},
      {"acetylsalicylic acid", "CC(=O)Oc1ccccc1C(=O)O"},
      // OPSIN: 2-(benzoyloxy)benzoic acid
      {"O-benzoylsalicylic acid", "O=C(O)c1ccccc1OC(=O)c1ccccc1"},
      // OPSIN: methyl 2-(acetyloxy)benzoate
      {"methyl O-acetylsalicylate", "COC(=O)c1ccccc1OC(C)=O"},
      {"O-acetylsalicylic acid methyl ester", "COC(=O)c1ccccc1OC(C)=O"},
      // OPSIN: ethyl 2-methoxybenzoate
      {"ethyl O-methylsalicylate", "CCOC(=O)c1ccccc1OC"},
      // OPSIN: sodium 2-(acetyloxy)benzoate
      {"sodium O-acetylsalicylate", "[Na+].CC(=O)Oc1ccccc1C(=O)[O-]"},
      // OPSIN: 2-(acetyloxy)benzoyl chloride, 2-methoxybenzamide
      {"O-acetylsalicyloyl chloride", "CC(=O)Oc1ccccc1C(=O)Cl"},
      {"O-methylsalicylamide", "COc1ccccc1C(N)=O"},
      // OPSIN: 3,4-dimethoxybenzoic acid
      {"O-methylvanillic acid", "COc1ccc(C(=O)O)cc1OC"},
      // OPSIN: 2-(acetyloxy)propanoic acid, 2-(acetyloxy)-2-phenylacetic acid
      {"O-acetyllactic acid", "CC(OC(C)=O)C(=O)O"},
      {"O-acetylmandelic acid", "CC(=O)OC(C(=O)O)c1ccccc1"},
      // OPSIN: ethyl 2-(acetyloxy)propanoate
      {"ethyl O-acetyllactate", "CCOC(=O)C(C)OC(C)=O"},
      // The O- of an ester word before a blank names the ester oxygen, not
      // the stem's hydroxy (worked by hand: ethyl salicylate, lactate,
      // mandelate).
      {"O-ethyl salicylate", "CCOC(=O)c1ccccc1O"},
      {"O-methyl salicylate", "COC(=O)c1ccccc1O"},
      {"O-ethyl lactate", "CCOC(=O)C(C)O"},
      {"O-ethyl mandelate", "CCOC(=O)C(O)c1ccccc1"},
      // The esters named without O stay (OPSIN).
      {"methyl salicylate", "COC(=O)c1ccccc1O"},
      {"salicylic acid methyl ester", "COC(=O)c1ccccc1O"},
      {"ethyl lactate", "CCOC(=O)C(C)O"},
      {"5-chlorosalicylic acid", "O=C(O)c1cc(Cl)ccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A thio word before salicylic acid, whose stem takes no replacement: the
// meant thiosalicylic acid is 2-sulfanylbenzoic acid (OPSIN), a sulfur in
// place of the phenol oxygen, which the rows of the stem do not build. Such
// names fail plainly rather than put an ethylthio group on the phenol oxygen
// beside a lone anion ("O-ethyl thiosalicylate", OPSIN: ethyl 2-sulfanyl-
// benzoate).
TEST(HydroxyEsterReadings, ThioBeforeSalicylicStem) {
  const FailCase failures[] = {
      {"O-ethyl thiosalicylate", "before an acid stem that takes no replacement"},
      {"ethyl thiosalicylate", "before an acid stem that takes no replacement"},
      {"methyl thiosalicylate", "before an acid stem that takes no replacement"},
      {"sodium thiosalicylate", "before an acid stem that takes no replacement"},
      {"thiosalicylic acid", "before an acid stem that takes no replacement"},
      {"S-methylthiosalicylic acid", "before an acid stem that takes no replacement"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A link on a group written in the same word stays (OPSIN), and the
  // CAS name of the ester reads (OPSIN).
  const NameCase cases[] = {
      {"methylselenopyruvate", "C[Se]CC(=O)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Benzoic acid, 2-mercapto-, ethyl ester", "CCOC(=O)c1ccccc1S"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// A run of unlocated plain alkyl, vinyl and aryl groups around a ring group
// before a one-atom hydride puts them all on its central atom where they
// fit, as "dimethylphenylsilane" does (OPSIN nests the groups).
TEST(HydroxyEsterReadings, PlainGroupRunsOnCentralAtom) {
  const NameCase cases[] = {
      // by hand: CH2=CH-SiH(CH3)(C6H5)
      {"methylphenylvinylsilane", "C[SiH](C=C)c1ccccc1"},
      // by hand: P(CH3)(C6H5)(CH=CH2)
      {"methylphenylvinylphosphine", "CP(C=C)c1ccccc1"},
      // Readings right before stay (OPSIN).
      {"dimethylphenylsilane", "C[SiH](C)c1ccccc1"},
      {"methyldiphenylsilane", "C[SiH](c1ccccc1)c1ccccc1"},
      {"trimethylsilane", "C[SiH](C)C"},
      {"benzyltrimethylsilane", "C[Si](C)(C)Cc1ccccc1"},
      {"chloromethyldimethylphenylsilane", "C[Si](C)(CCl)c1ccccc1"},
      {"dimethylphenylvinylsilane", "C=C[Si](C)(C)c1ccccc1"},
      {"methylphenylsilane", "C[SiH2]c1ccccc1"},
      // by hand: methyltriphenylsilane, as before.
      {"triphenylmethylsilane", "C[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
