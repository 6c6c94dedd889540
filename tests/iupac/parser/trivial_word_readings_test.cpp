// Well-known names built from trivial words: parents multiplied over an
// alkylidene link (bisphenol A), the azela stem before -nitrile, the cyclic
// esters named by a group of two bonds before an oxoanion (ethylene
// carbonate), and the ester families that are not read (lactones, ortho
// esters), which fail saying so. Expected structures are OPSIN's unless a
// comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An alkylidene or alkylidyne group before a multiplier of whole parents is
// the link between them, one bond to each parent, as methylene and oxy are.
TEST(TrivialWordReadings, AlkylideneLinkedParents) {
  const NameCase cases[] = {
      {"4,4'-isopropylidenediphenol", "CC(C)(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"4,4'-isopropylidenebisphenol", "CC(C)(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"2,2'-isopropylidenediphenol", "CC(C)(c1ccccc1O)c1ccccc1O"},
      {"4,4'-ethylidenediphenol", "CC(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"4,4'-butylidenediphenol", "CCCC(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"4,4'-cyclohexylidenediphenol", "Oc1ccc(cc1)C1(CCCCC1)c1ccc(O)cc1"},
      {"4,4'-benzylidenedianiline", "Nc1ccc(cc1)C(c1ccccc1)c1ccc(N)cc1"},
      {"4,4'-isopropylidenedianiline", "CC(C)(c1ccc(N)cc1)c1ccc(N)cc1"},
      {"4,4'-isopropylidenedibenzoic acid", "CC(C)(c1ccc(cc1)C(=O)O)c1ccc(cc1)C(=O)O"},
      {"4,4'-isopropylidenedicyclohexanol", "CC(C)(C1CCC(O)CC1)C1CCC(O)CC1"},
      {"1,1'-ethylidenedicyclohexane", "CC(C1CCCCC1)C1CCCCC1"},
      {"2,2'-ethylidenediethanol", "CC(CCO)CCO"},
      {"4,4',4''-ethylidynetriphenol", "CC(c1ccc(O)cc1)(c1ccc(O)cc1)c1ccc(O)cc1"},
      // The links that read before keep their reading.
      {"4,4'-methylenediphenol", "Oc1ccc(Cc2ccc(O)cc2)cc1"},
      {"2,2'-methylenediphenol", "Oc1ccccc1Cc1ccccc1O"},
      {"4,4'-methylenedianiline", "Nc1ccc(Cc2ccc(N)cc2)cc1"},
      {"4,4'-oxydianiline", "Nc1ccc(Oc2ccc(N)cc2)cc1"},
      {"4,4'-sulfonyldiphenol", "Oc1ccc(cc1)S(=O)(=O)c1ccc(O)cc1"},
      {"4,4'-(1-methylethylidene)diphenol", "CC(C)(c1ccc(O)cc1)c1ccc(O)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The inverted (CAS) form "Phenol, 4,4'-methylenebis-", as the text pass
// uninverts it, leaves a hyphen after bis where the parent stood.
TEST(TrivialWordReadings, InvertedMultipliedParents) {
  const NameCase cases[] = {
      {"4,4'-(1-methylethylidene)bis-Phenol", "CC(C)(c1ccc(O)cc1)c1ccc(O)cc1"},
      {"4,4'-methylenebis-Phenol", "Oc1ccc(Cc2ccc(O)cc2)cc1"},
      {"4,4'-sulfonylbis-Phenol", "Oc1ccc(cc1)S(=O)(=O)c1ccc(O)cc1"},
      {"2,2'-oxybis-Ethanol", "OCCOCCO"},
      {"2,2'-thiobis-Ethanol", "OCCSCCO"},
      {"2,2'-oxybis-Acetic acid", "OC(=O)COCC(=O)O"},
      {"4,4'-oxybis-Benzoic acid", "OC(=O)c1ccc(Oc2ccc(cc2)C(=O)O)cc1"},
      {"4,4'-methylenebis-phenol", "Oc1ccc(Cc2ccc(O)cc2)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Without locants the link's place on a ring parent is not named (OPSIN
// guesses 2,2'): the reading fails as for other links.
TEST(TrivialWordReadings, AlkylideneLinkWithoutLocants) {
  const FailCase failures[] = {
      {"isopropylidenediphenol", "needs locants"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The azela stem keeps its final a before the ending: azela-nitrile is the
// dinitrile, as the other diacid stems' -onitrile names are.
TEST(TrivialWordReadings, DiacidStemNitriles) {
  const NameCase cases[] = {
      {"azelanitrile", "N#CCCCCCCCC#N"},
      {"2-methylazelanitrile", "CC(C#N)CCCCCCC#N"},
      {"azelaonitrile", "N#CCCCCCCCC#N"},
      {"azelaic acid", "OC(=O)CCCCCCCC(=O)O"},
      {"azelaoyl chloride", "ClC(=O)CCCCCCCC(=O)Cl"},
      {"azelamide", "NC(=O)CCCCCCCC(N)=O"},
      {"azelaldehyde", "O=CCCCCCCCC=O"},
      {"diethyl azelate", "CCOC(=O)CCCCCCCC(=O)OCC"},
      {"malononitrile", "N#CCC#N"},
      {"succinonitrile", "N#CCCC#N"},
      {"glutaronitrile", "N#CCCCC#N"},
      {"adiponitrile", "N#CCCCCC#N"},
      {"pimelonitrile", "N#CCCCCCC#N"},
      {"suberonitrile", "N#CCCCCCCC#N"},
      {"sebaconitrile", "N#CCCCCCCCCC#N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A group of two bonds before an oxoanion word with two charged oxygens
// takes both oxygens of one anion: the cyclic ester. Two anions on the
// group (a dianion and no cation) are not what the name means.
TEST(TrivialWordReadings, CyclicOxoanionEsters) {
  const NameCase cases[] = {
      {"ethylene carbonate", "O=C1OCCO1"},
      {"propylene carbonate", "CC1COC(=O)O1"},
      {"ethylene sulfite", "O=S1OCCO1"},
      {"ethylene sulfate", "O=S1(=O)OCCO1"},
      {"ethylene selenite", "O=[Se]1OCCO1"},
      {"methylene carbonate", "O=C1OCO1"},
      {"methylene sulfate", "O=S1(=O)OCO1"},
      {"ethylidene carbonate", "CC1OC(=O)O1"},
      {"ethane-1,2-diyl carbonate", "O=C1OCCO1"},
      {"propane-1,2-diyl carbonate", "CC1COC(=O)O1"},
      // by hand: the third oxygen of phosphate stays the salt's anion.
      {"sodium ethylene phosphate", "[Na+].[O-]P1(=O)OCCO1"},
      // The counted acid anions of propylene as of ethylene.
      {"propylene diacetate", "CC(COC(C)=O)OC(C)=O"},
      {"propylene dibenzoate", "CC(COC(=O)c1ccccc1)OC(=O)c1ccccc1"},
      // Halides and the esters that read before keep their reading.
      {"methylene chloride", "ClCCl"},
      {"ethylene dichloride", "ClCCCl"},
      {"ethylene oxide", "C1CO1"},
      {"propylene oxide", "CC1CO1"},
      {"ethylene diacetate", "CC(=O)OCCOC(C)=O"},
      {"methylene diacetate", "CC(=O)OCOC(C)=O"},
      {"ethylene glycol diacetate", "CC(=O)OCCOC(C)=O"},
      {"dimethyl carbonate", "COC(=O)OC"},
      {"calcium carbonate", "[Ca+2].[O-]C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Lactones and the ortho acids' esters have no words here: the failure
// names the family. "mesityl oxide" (a trivial name of 4-methylpent-3-en-
// 2-one) would be the oxide of the mesityl group, which is no compound.
TEST(TrivialWordReadings, UnreadEsterFamilies) {
  const char* const lactone = "Lactone names (butyrolactone, glucono-1,5-lactone) are not read";
  const char* const ortho = "Ortho acid names and their esters and salts";
  const FailCase failures[] = {
      {"gamma-butyrolactone", lactone},
      {"delta-valerolactone", lactone},
      {"epsilon-caprolactone", lactone},
      {"beta-propiolactone", lactone},
      {"butyrolactone", lactone},
      {"D-glucono-1,5-lactone", lactone},
      {"triethyl orthoformate", ortho},
      {"trimethyl orthoacetate", ortho},
      {"tetraethyl orthocarbonate", ortho},
      {"mesityl oxide", "An oxide of a single group is not defined"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The oxide of an alkene parent is its epoxide (OPSIN), also where the
// first atom of the chain is saturated and the double bond lies further
// on; N-oxides and phosphine oxides keep their readings.
TEST(TrivialWordReadings, AlkeneOxidesAreEpoxides) {
  const NameCase cases[] = {
      {"cyclopentene oxide", "C1CC2OC2C1"},
      {"cyclohexene oxide", "C1CCC2OC2C1"},
      {"stilbene oxide", "C1(=CC=CC=C1)C1C(C2=CC=CC=C2)O1"},
      {"styrene oxide", "C1C(C2=CC=CC=C2)O1"},
      {"2-pentene oxide", "CCC1OC1C"},
      {"pyridine N-oxide", "[O-][n+]1ccccc1"},
      {"triphenylphosphine oxide", "O=P(c1ccccc1)(c1ccccc1)c1ccccc1"},
      {"trimethylamine oxide", "C[N+](C)(C)[O-]"},
      {"magnesium oxide", "[Mg+2].[O-2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A carbon parent whose first atom has no C=C and which has no one other
// C=C for the oxygen to bridge (indene's ring bonds are settled only after
// the parse) fails: never a ketone on its first atom.
TEST(TrivialWordReadings, OxideOfACarbonParentWithoutOneDoubleBondFails) {
  const char* const message = "An oxide of a carbon parent without one double bond to bridge";
  const FailCase failures[] = {
      {"indene oxide", message},
      {"1H-indene oxide", message},
      {"1,2-dihydronaphthalene oxide", message},
      {"cyclohexane oxide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
