// Compounds named by a class word and the groups on it, in CAS index order
// ("Disulfide, diphenyl"), and the counted halides and cyanides after a
// group of two or three free valences ("propane-1,3-diyl dibromide").
// Expected structures are OPSIN's for the uninverted names, or by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ClassHeadingReadings, GroupsOfTheHeadingReadBeforeIt) {
  const NameCase cas[] = {
      {"Disulfide, diphenyl", "C1(=CC=CC=C1)SSC1=CC=CC=C1"},
      {"Disulfide, bis(phenylmethyl)", "C1(=CC=CC=C1)CSSCC1=CC=CC=C1"},
      {"Disulfide, dimethyl", "CSSC"},
      {"Trisulfide, dimethyl", "CSSSC"},
      {"Sulfide, methyl phenyl", "C1(=CC=CC=C1)SC"},
      {"Sulfoxide, 3-chloropropyl octyl", "CCCCCCCCS(=O)CCCCl"},
      {"Sulfone, bis(4-aminophenyl)", "NC1=CC=C(C=C1)S(=O)(=O)C1=CC=C(C=C1)N"},
      {"Peroxide, dibenzoyl", "C(C1=CC=CC=C1)(=O)OOC(C1=CC=CC=C1)=O"},
      {"Peroxide, bis(1,1-dimethylethyl)", "CC(C)(C)OOC(C)(C)C"},
      {"Ether, ethyl vinyl", "C(=C)OCC"},
      {"Ether, diethyl", "C(C)OCC"},
      {"Ketone, methyl phenyl", "CC(=O)C1=CC=CC=C1"},
      {"Ketone, methyl phenyl, oxime", "CC(=NO)C1=CC=CC=C1"},
      {"Selenide, diphenyl", "C1(=CC=CC=C1)[Se]C1=CC=CC=C1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(DiylHalideReadings, EachHalideTakesOneBondOfTheGroup) {
  const NameCase cases[] = {
      {"propane-1,3-diyl dichloride", "C(CCCl)Cl"},
      {"ethane-1,2-diyl dibromide", "C(CBr)Br"},
      {"hexane-1,6-diyl dibromide", "C(CCCCCBr)Br"},
      {"butane-1,4-diyl diiodide", "C(CCCI)I"},
      {"propane-1,3-diyl difluoride", "C(CCF)F"},
      {"ethane-1,1-diyl dichloride", "CC(Cl)Cl"},
      {"propane-1,2,3-triyl trichloride", "C(C(CCl)Cl)Cl"},
      {"2-methylpropane-1,3-diyl dibromide", "CC(CBr)CBr"},
      // A cyanide bonds by its carbon: the dinitrile.
      {"propane-1,3-diyl dicyanide", "C(CC#N)CC#N"},
      // The counted esters and oxoanions keep their readings.
      {"propane-1,3-diyl diacetate", "CC(=O)OCCCOC(C)=O"},
      {"di-tert-butyl dicarbonate", "CC(C)(C)OC(=O)OC(=O)OC(C)(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A count that does not match the group's free valences fills no group.
TEST(DiylHalideReadings, CountOtherThanTheBondsFails) {
  const FailCase cases[] = {
      {"propane-1,3-diyl tribromide", ""},
      {"propane-1,2,3-triyl dichloride", ""},
  };
  ExpectFailures(std::begin(cases), std::end(cases));
}

}  // namespace
