// Salts and element compounds in further contexts: the hydrogens a name
// gives an anion beside counted cations, counted anions beside a cation of
// a stated or fixed charge, and the oxide of a metal group with one bond
// left. Expected structures are OPSIN's of the name, or written by hand
// from its meaning where a comment says so; names that give no balanced
// compound must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "hydrogen" and "dihydrogen" before the anion, and the "bi" of
// bicarbonate, name hydrogens it keeps:
// counted cations that the anion left with them cannot balance make the
// name fail, where the hydrogens were dropped or added before.
TEST(ElementSaltContextReadings, NamedAnionHydrogensStay) {
  const NameCase cases[] = {
      {"disodium hydrogen phosphate", "P(=O)(O)([O-])[O-].[Na+].[Na+]"},
      {"dipotassium hydrogen phosphate", "P(=O)(O)([O-])[O-].[K+].[K+]"},
      {"diammonium hydrogen phosphate", "P(=O)(O)([O-])[O-].[NH4+].[NH4+]"},
      {"sodium dihydrogen phosphate", "P(=O)(O)(O)[O-].[Na+]"},
      {"monopotassium dihydrogen phosphate", "P(=O)(O)(O)[O-].[K+]"},
      {"sodium hydrogen phosphate", "P(=O)(O)([O-])[O-].[Na+].[Na+]"},
      {"calcium hydrogen phosphate", "P(=O)(O)([O-])[O-].[Ca+2]"},
      {"sodium hydrogen sulfate", "S(=O)(=O)(O)[O-].[Na+]"},
      {"sodium hydrogen carbonate", "C(O)([O-])=O.[Na+]"},
      {"sodium bicarbonate", "C(O)([O-])=O.[Na+]"},
      {"potassium bisulfate", "S(=O)(=O)(O)[O-].[K+]"},
      {"potassium hydrogen phthalate", "C(C=1C(C(=O)O)=CC=CC1)(=O)[O-].[K+]"},
      // Without the hydrogen word the count still decides (by hand: NaH2PO4,
      // Na3PO4).
      {"monosodium phosphate", "P(=O)(O)(O)[O-].[Na+]"},
      {"trisodium phosphate", "P(=O)([O-])([O-])[O-].[Na+].[Na+].[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* more = "The counted cations have more charge than the anion left with the hydrogens";
  const char* less = "The counted cations have less charge than the anion left with the hydrogens";
  const FailCase failures[] = {
      {"trisodium hydrogen phosphate", more},
      {"trisodium dihydrogen phosphate", more},
      {"disodium dihydrogen phosphate", more},
      {"disodium hydrogen sulfate", more},
      {"disodium hydrogen carbonate", more},
      {"triammonium hydrogen phosphate", more},
      {"tripotassium hydrogen citrate", more},
      {"disodium hydrogen sulfide", more},
      // The "bi" of bicarbonate and bisulfate names the hydrogen too.
      {"disodium bicarbonate", more},
      {"dipotassium bisulfate", more},
      {"monosodium hydrogen phosphate", less},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// "dihydrogen" before a counted di- or triphosphate names hydrogens of the
// condensed anion, which the reading dropped before ("calcium dihydrogen
// diphosphate" gave Ca2P2O7, "ammonium dihydrogen diphosphate" six
// ammonium ions and two phosphates). By hand, one hydrogen on each
// phosphorus (the acid pyrophosphate, Na2H2P2O7).
TEST(ElementSaltContextReadings, HydrogensOfACondensedAnion) {
  const NameCase cases[] = {
      {"disodium dihydrogen diphosphate", "[Na+].[Na+].[O-]P(=O)(O)OP(=O)(O)[O-]"},
      {"sodium dihydrogen diphosphate", "[Na+].[Na+].[O-]P(=O)(O)OP(=O)(O)[O-]"},
      {"calcium dihydrogen diphosphate", "[Ca+2].[O-]P(=O)(O)OP(=O)(O)[O-]"},
      {"ammonium dihydrogen diphosphate", "[NH4+].[NH4+].[O-]P(=O)(O)OP(=O)(O)[O-]"},
      {"dihydrogen diphosphate", "[O-]P(=O)(O)OP(=O)(O)[O-]"},
      // Unchanged: no hydrogen word.
      {"tetrasodium diphosphate", "[Na+].[Na+].[Na+].[Na+].[O-]P(=O)([O-])OP(=O)([O-])[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"trisodium dihydrogen diphosphate", "The charges of the ions in the name cannot balance"},
      {"dicalcium dihydrogen diphosphate", "The counts of the name give Ca the charge +1"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The written count of the anions beside one metal cation of a stated charge is
// the formula's in lowest terms, as the written count of cations is:
// "copper(I) dichloride" would be Cu2Cl2 and "lead(II) tetraacetate"
// Pb2(OAc)4. A count that the smallest formula needs stays.
TEST(ElementSaltContextReadings, CountedAnionsInLowestTerms) {
  const NameCase cases[] = {
      // By hand, as the ions of the salt (OPSIN bonds the halides).
      {"copper(II) dichloride", "[Cl-].[Cl-].[Cu+2]"},
      {"iron(III) trichloride", "[Cl-].[Cl-].[Cl-].[Fe+3]"},
      // By hand; the nitrate ion as the reader writes it.
      {"cobalt(II) dinitrate", "[Co+2].[O-]N(=O)=O.[O-]N(=O)=O"},
      // By hand: the complex cation and its three chlorides.
      {"hexaamminecobalt(III) trichloride",
       "[NH3][Co+3]([NH3])([NH3])([NH3])([NH3])[NH3].[Cl-].[Cl-].[Cl-]"},
      {"piperazine-1,4-diium dichloride", "[NH2+]1CC[NH2+]CC1.[Cl-].[Cl-]"},
      {"hexaamminecobalt(III) chloride",
       "[NH3][Co+3]([NH3])([NH3])([NH3])([NH3])[NH3].[Cl-].[Cl-].[Cl-]"},
      {"lead tetraacetate", "CC(=O)[O-].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-].[Pb+4]"},
      // By hand: Fe2(SO4)3, the count of the sulfate the formula's.
      {"iron(III) tris(sulfate)",
       "[Fe+3].[Fe+3].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-].[O-]S(=O)(=O)[O-]"},
      // The counted word is then the condensed anion, FeS2O7.
      {"iron(II) disulfate", "S(=O)(=O)([O-])OS(=O)(=O)[O-].[Fe+2]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* balance = "The charges of the ions in the name cannot balance";
  const FailCase failures[] = {
      {"copper(I) dichloride", balance},
      {"silver(I) dinitrate", balance},
      {"lead(II) tetraacetate", balance},
      {"iron(III) hexachloride", balance},
      {"tetraamminecopper(II) disulfate", balance},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// An oxide or sulfide after a metal group with one bond left bridges two
// of the groups ("tributyltin oxide" is sold as (Bu3Sn)2O); a double bond
// would give tin five bonds. The word alone does not write the bridge.
TEST(ElementSaltContextReadings, ChalcogenideOfAFullMetalGroup) {
  const NameCase cases[] = {
      {"dibutyltin oxide", "C(CCC)[Sn](CCCC)=O"},
      {"bis(tributylstannyl) oxide", "C(CCC)[Sn](CCCC)(CCCC)O[Sn](CCCC)(CCCC)CCCC"},
      {"tributyltin chloride", "C(CCC)[Sn](CCCC)(CCCC)Cl"},
      {"triphenyltin hydroxide", "C1(=CC=CC=C1)[Sn](C1=CC=CC=C1)(C1=CC=CC=C1)O"},
      {"triphenylphosphine oxide", "C1(=CC=CC=C1)P(C1=CC=CC=C1)(C1=CC=CC=C1)=O"},
      {"triphenylstibine oxide", "C1(=CC=CC=C1)[Sb](C1=CC=CC=C1)(C1=CC=CC=C1)=O"},
      {"triphenylarsine sulfide", "C1(=CC=CC=C1)[As](C1=CC=CC=C1)(C1=CC=CC=C1)=S"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"tributyltin oxide", "The chalcogen would give Sn 5 bonds"},
      {"trimethyltin oxide", "The chalcogen would give Sn 5 bonds"},
      {"triphenyltin oxide", "The chalcogen would give Sn 5 bonds"},
      {"tributyltin sulfide", "The chalcogen would give Sn 5 bonds"},
      {"triphenyllead oxide", "The chalcogen would give Pb 5 bonds"},
      {"phenylmercury oxide", "The chalcogen would give Hg 3 bonds"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
