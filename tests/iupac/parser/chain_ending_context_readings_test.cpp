// Chain endings in contexts the chain rule reached only in part: an ene that
// keeps its e before the counted yne after it ("hex-3-ene-1,5-diyne", and the
// CAS form "3-Hexene-1,5-diyne"), where the kept e used to be left for a
// suffix that never came; multiplied groups with a located ene or yne
// ("diprop-2-en-1-yl ether", "triprop-2-ynylamine"), each copy its own bond;
// and the cyclic anhydride of a chain diacid named by its systematic ending
// ("butanedioic anhydride"), as succinic anhydride is read. Expected
// structures are OPSIN's.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(ChainEndingContextReadings, EneWithKeptEBeforeCountedYne) {
  const NameCase cases[] = {
      {"hex-3-ene-1,5-diyne", "C#CC=CC#C"},
      {"hex-1-ene-3,5-diyne", "C=CC#CC#C"},
      {"hept-1-ene-4,6-diyne", "C=CCC#CC#C"},
      {"octa-1,7-diene-3,5-diyne", "C=CC#CC#CC=C"},
      {"oct-1-ene-3,5,7-triyne", "C=CC#CC#CC#C"},
      {"deca-1,9-diene-4,6-diyne", "C=CCC#CC#CCC=C"},
      {"3-Hexene-1,5-diyne", "C#CC=CC#C"},
      {"1,7-Octadiene-3,5-diyne", "C=CC#CC#CC=C"},
      {"3-Hexene-1,5-diyne, 3-methyl-", "CC(C#C)=CC#C"},
      // A suffix after the yne keeps its reading.
      {"oct-3-ene-5,7-diyn-1-ol", "C(CC=CC#CC#C)O"},
      {"dec-4-ene-6,8-diyn-1-ol", "C(CCC=CC#CC#CC)O"},
      {"but-2-ene-1,4-dioic acid", "C(C=CC(=O)O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainEndingContextReadings, KeptEYneLocantsMustFitTheirBonds) {
  const FailCase failures[] = {
      {"hex-3-ene-1,5,6-diyne", "An ene or yne ending with 3 locants for a multiplier of 2"},
      {"hex-3-ene-1-diyne", "An ene or yne ending with 1 locants for a multiplier of 2"},
      {"hex-3-ene-1,6-diyne", "Locant 6 of an ene or yne ending names no bond of its parent"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ChainEndingContextReadings, MultipliedGroupsWithALocatedEneOrYne) {
  const NameCase cases[] = {
      {"diprop-2-en-1-yl ether", "C(C=C)OCC=C"},
      {"diprop-2-enyl ether", "C(C=C)OCC=C"},
      {"diprop-2-ynylamine", "C(C#C)NCC#C"},
      {"triprop-2-ynylamine", "C(C#C)N(CC#C)CC#C"},
      {"triprop-2-en-1-yl phosphate", "P(=O)(OCC=C)(OCC=C)OCC=C"},
      {"tetraprop-2-en-1-ylsilane", "C(C=C)[Si](CC=C)(CC=C)CC=C"},
      {"diprop-1-en-2-yl ether", "C=C(C)OC(=C)C"},
      {"diprop-1-yn-1-yl ether", "C(#CC)OC#CC"},
      {"dibut-2-en-2-yl ether", "CC(=CC)OC(C)=CC"},
      {"dibut-3-en-2-yl ether", "CC(C=C)OC(C)C=C"},
      {"dibut-3-yn-2-yl ether", "CC(C#C)OC(C)C#C"},
      {"dibut-2-yn-1-yl ether", "C(C#CC)OCC#CC"},
      {"dipent-4-en-1-yl ether", "C(CCC=C)OCCCC=C"},
      {"dicyclohex-1-en-1-yl ether", "C1(=CCCCC1)OC1=CCCCC1"},
      {"dicyclohex-3-en-1-yl ether", "C1(CC=CCC1)OC1CC=CCC1"},
      {"dicyclopent-2-enyl ether", "C1(C=CCC1)OC1C=CCC1"},
      {"N,N-diprop-2-en-1-ylaniline", "C(C=C)N(C1=CC=CC=C1)CC=C"},
      {"1,3-diprop-2-en-1-ylurea", "C(C=C)NC(=O)NCC=C"},
      {"diprop-2-en-1-yl benzene-1,2-dicarboxylate", "C=1(C(=CC=CC1)C(=O)OCC=C)C(=O)OCC=C"},
      {"diethyl 2,2-diprop-2-en-1-ylpropanedioate", "C(C=C)C(C(=O)OCC)(C(=O)OCC)CC=C"},
      // The saturated located form, as before.
      {"dipropan-2-yl ether", "CC(C)OC(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(ChainEndingContextReadings, MultipliedGroupBondMustFitItsCarbons) {
  const FailCase failures[] = {
      // Propane has no bond from C3, butane none from C4.
      {"diprop-3-en-1-yl ether",
       "Locant 3 of the ene or yne of a multiplied group names no bond its carbons can take"},
      {"dibut-4-en-1-yl ether",
       "Locant 4 of the ene or yne of a multiplied group names no bond its carbons can take"},
      // C2 of prop-1-yne has no hydrogen left for the group's bond.
      {"diprop-1-yn-2-yl ether",
       "The attachment carbon of a multiplied unsaturated group has no hydrogen left"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(ChainEndingContextReadings, ChainDiacidCyclicAnhydrides) {
  const NameCase cases[] = {
      {"butanedioic anhydride", "C1(CCC(=O)O1)=O"},
      {"pentanedioic anhydride", "C1(CCCC(=O)O1)=O"},
      {"hexanedioic anhydride", "C1(CCCCC(=O)O1)=O"},
      {"2-methylbutanedioic anhydride", "CC1C(=O)OC(C1)=O"},
      {"2,2-dimethylbutanedioic anhydride", "CC1(C(=O)OC(C1)=O)C"},
      {"3-methylpentanedioic anhydride", "CC1CC(=O)OC(C1)=O"},
      {"3,3-dimethylpentanedioic anhydride", "CC1(CC(=O)OC(C1)=O)C"},
      {"but-2-enedioic anhydride", "C1(C=CC(=O)O1)=O"},
      {"2,3-dimethylbut-2-enedioic anhydride", "CC=1C(=O)OC(C1C)=O"},
      {"2-methylidenebutanedioic anhydride", "C=C1C(=O)OC(C1)=O"},
      {"2-phenylbutanedioic anhydride", "C1(=CC=CC=C1)C1C(=O)OC(C1)=O"},
      {"2,2,3,3-tetrafluorobutanedioic anhydride", "FC1(C(=O)OC(C1(F)F)=O)F"},
      {"2-(dodec-2-en-1-yl)butanedioic anhydride", "C(C=CCCCCCCCCC)C1C(=O)OC(C1)=O"},
      // With the acid word, as "succinic acid anhydride".
      {"butanedioic acid anhydride", "C1(CCC(=O)O1)=O"},
      {"2-methylbutanedioic acid anhydride", "CC1C(=O)OC(C1)=O"},
      // The acid keeps its reading.
      {"butanedioic acid", "C(CCC(=O)O)(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
