// The counts of salt names: multipliers before phenyl that a ring word would
// shadow, counted anions that would give a metal a charge its salts do not
// take, counted anions with no cation, the acidic hydrogens that the cation
// of an "acid ... salt" name takes, and bracketed anions counted by bis and
// tris. Expected structures are OPSIN's unless a comment says they were
// worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// "pentaphenyl" and "hexaphenyl" are the multiplier and phenyl; the ring
// words pentaphene and hexaphene keep their ring where no -yl follows them
// or a locant stands before the ending.
TEST(SaltCounts, MultipliedPhenylBeforeRingWords) {
  const NameCase cases[] = {
      {"pentaphenylphosphorane",
       "C1(=CC=CC=C1)P(C1=CC=CC=C1)(C1=CC=CC=C1)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"pentaphenylantimony",
       "C1(=CC=CC=C1)[Sb](C1=CC=CC=C1)(C1=CC=CC=C1)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"hexaphenyldisilane",
       "C1(=CC=CC=C1)[Si]([Si](C1=CC=CC=C1)(C1=CC=CC=C1)C1=CC=CC=C1)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"1,1,2,2,2-pentaphenylethane",
       "C1(=CC=CC=C1)C(C(C1=CC=CC=C1)(C1=CC=CC=C1)C1=CC=CC=C1)C1=CC=CC=C1"},
      {"hexaphenylbenzene",
       "C1(=CC=CC=C1)C1=C(C(=C(C(=C1C1=CC=CC=C1)C1=CC=CC=C1)C1=CC=CC=C1)C1=CC=CC=C1)"
       "C1=CC=CC=C1"},
      {"pentaphene", "C1=CC=CC2=CC3=CC=C4C=C5C=CC=CC5=CC4=C3C=C12"},
      {"hexaphene", "C1=CC=CC2=CC3=CC=C4C=C5C=C6C=CC=CC6=CC5=CC4=C3C=C12"},
      {"pentaphen-6-ylmethanol", "C1=CC=CC2=CC3=C(C=C4C=C5C=CC=CC5=CC4=C3C=C12)CO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A counted polyatomic anion that would leave a metal named without a charge
// another charge than its salts take fails; a metal of two common charges
// takes the other one only from a count of singly charged anions. Counted
// peroxides count as the other anion words do.
TEST(SaltCounts, CountedAnionsAndMetalCharges) {
  const NameCase cases[] = {
      // by hand: each acetate one bond of lead(IV); copper(I) likewise.
      {"lead tetraacetate", "[Pb+4].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-].CC(=O)[O-]"},
      {"copper monoacetate", "[Cu+].CC(=O)[O-]"},
      // by hand: the counts agree with the metal's charge.
      {"calcium digallate", "[Ca+2].OC1=CC(=CC(O)=C1O)C(=O)[O-].OC1=CC(=CC(O)=C1O)C(=O)[O-]"},
      {"barium peroxide", "[Ba+2].[O-][O-]"},
      {"dicalcium diperoxide", "[Ca+2].[Ca+2].[O-][O-].[O-][O-]"},
      // by hand: disulfate is S2O7(2-) where two sulfates cannot balance
      // copper(II), as after calcium.
      {"copper disulfate", "[Cu+2].[O-]S(=O)(=O)OS(=O)(=O)[O-]"},
      // OPSIN: the di of dithiocarbamate counts the sulfur, not the anions.
      {"zinc dimethyldithiocarbamate", "CN(C([S-])=S)C.[Zn+2].CN(C([S-])=S)C"},
      {"zinc diethyldithiocarbamate", "CCN(C([S-])=S)CC.[Zn+2].CCN(C([S-])=S)CC"},
      {"sodium diethyldithiocarbamate", "C(C)N(C([S-])=S)CC.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* other = "The counts of the name give";
  const FailCase failures[] = {
      {"aluminium monostearate", "give Al the charge +1, not a charge of its salts"},
      {"aluminium monoacetate", "give Al the charge +1, not a charge of its salts"},
      {"aluminium diacetate", "give Al the charge +2, not a charge of its salts"},
      {"lead monosilicate", "give Pb the charge +4, not a charge of its salts"},
      {"copper trigallate", other},
      {"bismuth dinitrate", other},
      {"lead triacetate", other},
      {"aluminium bis(acetate)", other},
      {"calcium diperoxide", "give Ca the charge +4, above its highest state"},
      {"calcium tetrachloride", "give Ca the charge +4, above its highest state"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A counted anion word alone names no compound, but for the condensed
// anions of phosphate and sulfate; the word without a count is the anion.
TEST(SaltCounts, CountedAnionsWithoutCation) {
  const NameCase cases[] = {
      {"diphosphate", "[O-]P([O-])(=O)OP(=O)([O-])[O-]"},
      {"disulfate", "S(=O)(=O)([O-])OS(=O)(=O)[O-]"},
      // by hand: gallic acid's anion.
      {"gallate", "OC1=CC(=CC(O)=C1O)C(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "A counted anion word with no cation names no one compound";
  const FailCase failures[] = {
      {"digallate", message},
      {"diacetate", message},
      {"dichloride", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The cation of "acid ... salt" takes the hydrogens of the acid groups that
// its count or charge matches, the carboxylic acid's before a phenol's.
TEST(SaltCounts, AcidSaltsOfSeveralAcidicHydrogens) {
  const NameCase cases[] = {
      {"succinic acid disodium salt", "[Na+].[Na+].C(CCC(=O)[O-])(=O)[O-]"},
      {"citric acid trisodium salt", "[Na+].[Na+].[Na+].C(CC(O)(C(=O)[O-])CC(=O)[O-])(=O)[O-]"},
      {"salicylic acid sodium salt", "[Na+].C(C=1C(O)=CC=CC1)(=O)[O-]"},
      {"salicylic acid calcium salt", "[Ca+2].C(C=1C(O)=CC=CC1)(=O)[O-].C(C=1C(O)=CC=CC1)(=O)[O-]"},
      {"succinic acid calcium salt", "[Ca+2].C(CCC(=O)[O-])(=O)[O-]"},
      {"phosphoric acid trisodium salt", "[Na+].[Na+].[Na+].P([O-])([O-])([O-])=O"},
      {"benzoic acid sodium salt", "[Na+].C(C1=CC=CC=C1)(=O)[O-]"},
      {"phthalic acid dipotassium salt", "[K+].[K+].C(C=1C(C(=O)[O-])=CC=CC1)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // One sodium of two acid groups, two of three, or a count that would take
  // a phenol's hydrogen as well or a second acid: the name does not say.
  const char* message = "The cation of the name has no anion to balance it";
  const FailCase failures[] = {
      {"succinic acid sodium salt", message},
      {"citric acid disodium salt", message},
      {"salicylic acid disodium salt", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// Bracketed anions counted by bis and tris after the cation or metal.
TEST(SaltCounts, BracketedAnionsCountedByBisAndTris) {
  const NameCase cases[] = {
      {"magnesium bis(2-ethylhexanoate)", "C(C)C(C(=O)[O-])CCCC.C(C)C(C(=O)[O-])CCCC.[Mg+2]"},
      {"calcium bis(hydrogen carbonate)", "C(O)([O-])=O.C(O)([O-])=O.[Ca+2]"},
      {"calcium bis(hydrogen carbonate) dihydrate", "O.O.C(O)([O-])=O.C(O)([O-])=O.[Ca+2]"},
      {"aluminium tris(2-ethylhexanoate)",
       "C(C)C(C(=O)[O-])CCCC.C(C)C(C(=O)[O-])CCCC.C(C)C(C(=O)[O-])CCCC.[Al+3]"},
      {"tin bis(2-ethylhexanoate)", "C(C)C(C(=O)[O-])CCCC.C(C)C(C(=O)[O-])CCCC.[Sn+2]"},
      // by hand: the written charge with its two acetates.
      {"copper(II) bis(acetate)", "[Cu+2].CC(=O)[O-].CC(=O)[O-]"},
      // by hand: a bracketed group that is no anion stays the ester's.
      {"sodium bis(2-ethylhexyl) sulfosuccinate",
       "[Na+].CCCCC(CC)COC(=O)CC(C(=O)OCC(CC)CCCC)S(=O)(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Peroxide after another anion word names hydrogen peroxide of
// crystallisation (sodium carbonate peroxide, sodium percarbonate, is
// 2Na2CO3.3H2O2), whose ratio no word gives: such names fail. Peroxide as
// the one anion stays the peroxide ion (by hand).
TEST(SaltCounts, PeroxideAfterAnotherAnionFails) {
  const char* adduct = "Peroxide after an anion names a salt with hydrogen peroxide";
  const FailCase failures[] = {
      {"sodium carbonate peroxide", adduct},
      {"potassium carbonate peroxide", adduct},
      {"disodium carbonate peroxide", adduct},
      {"sodium sulfate peroxide", adduct},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"sodium peroxide", "[Na+].[Na+].[O-][O-]"},
      {"magnesium peroxide", "[Mg+2].[O-][O-]"},
      {"disodium peroxide", "[Na+].[Na+].[O-][O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
