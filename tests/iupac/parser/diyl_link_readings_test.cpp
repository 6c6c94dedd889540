// Multiplied parents joined by a -diyl group written in brackets before
// them: the group's first locant takes the first parent and its second the
// copy, or both fall on one carbon ("propane-2,2-diyl"); the group's own
// prefixes keep off the places of its bonds. Expected structures are
// OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(DiylLinkReadings, ChainDiylJoinsTwoParents) {
  const NameCase cases[] = {
      {"4,4'-(ethane-1,2-diyl)dianiline", "C(CC1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
      {"4,4'-(propane-1,3-diyl)diphenol", "C(CCC1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4,4'-(butane-1,4-diyl)diphenol", "C(CCCC1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4,4'-(propane-1,2-diyl)diphenol", "C(C(C)C1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"3,3'-(ethane-1,2-diyl)diphenol", "C(CC=1C=C(C=CC1)O)C=1C=C(C=CC1)O"},
      {"2,2'-(ethane-1,2-diyl)dipyridine", "C(CC1=NC=CC=C1)C1=NC=CC=C1"},
      {"2,2'-(ethane-1,2-diyl)dibenzoic acid", "C(CC1=C(C(=O)O)C=CC=C1)C1=C(C(=O)O)C=CC=C1"},
      {"1,1'-(propane-1,3-diyl)dibenzene", "C(CCC1=CC=CC=C1)C1=CC=CC=C1"},
      {"(ethane-1,2-diyl)dibenzene", "C(CC1=CC=CC=C1)C1=CC=CC=C1"},
      {"1,1'-(ethane-1,2-diyl)bis(4-methylbenzene)", "C(CC1=CC=C(C=C1)C)C1=CC=C(C=C1)C"},
      {"1,1'-(ethane-1,2-diyl)dipiperidine", "C(CN1CCCCC1)N1CCCCC1"},
      {"4,4'-(ethane-1,2-diyl)dimorpholine", "C(CN1CCOCC1)N1CCOCC1"},
      {"4,4'-(propane-1,3-diyl)dipiperidine", "C(CCC1CCNCC1)C1CCNCC1"},
      // A group with its own prefix, and the unsaturated chains.
      {"4,4'-(2-methylpropane-1,3-diyl)diphenol", "CC(CC1=CC=C(C=C1)O)CC1=CC=C(C=C1)O"},
      {"4,4'-(ethene-1,2-diyl)dianiline", "C(=CC1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
      {"4,4'-(ethyne-1,2-diyl)dianiline", "C(#CC1=CC=C(N)C=C1)C1=CC=C(N)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Both bonds on one carbon; an unlocated prefix of the group takes the
// other places ("hexafluoropropane-2,2-diyl" is 1,1,1,3,3,3-).
TEST(DiylLinkReadings, BothBondsOnOneCarbon) {
  const NameCase cases[] = {
      {"4,4'-(propane-2,2-diyl)diphenol", "CC(C)(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"4,4'-(pentane-3,3-diyl)diphenol", "CCC(CC)(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O"},
      {"1,1'-(ethane-1,1-diyl)dibenzene", "C(C)(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"4,4'-(hexafluoropropane-2,2-diyl)diphenol",
       "FC(C(C(F)(F)F)(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O)(F)F"},
      {"4,4'-(1,1,1,3,3,3-hexafluoropropane-2,2-diyl)diphenol",
       "FC(C(C(F)(F)F)(C1=CC=C(C=C1)O)C1=CC=C(C=C1)O)(F)F"},
      {"4,4'-(propane-2,2-diyl)bis(2,6-dibromophenol)",
       "CC(C)(C1=CC(=C(C(=C1)Br)O)Br)C1=CC(=C(C(=C1)Br)O)Br"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// "bis(oxy)" or "dioxy" after the group puts an oxygen on each of its bonds.
TEST(DiylLinkReadings, OxygenOnEachBond) {
  const NameCase cases[] = {
      {"2,2'-[ethane-1,2-diylbis(oxy)]diethanol", "C(COCCO)OCCO"},
      {"2,2'-(ethane-1,2-diylbis(oxy))diethanol", "C(COCCO)OCCO"},
      {"2,2'-(ethane-1,2-diyldioxy)diethanol", "C(COCCO)OCCO"},
      {"2,2'-(ethane-1,2-diylbis(oxy))bis(ethan-1-amine)", "C(COCCN)OCCN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Amides joined at their nitrogens: a conjunctive chain takes no nitrogen
// locant, so ethylene before "diacetamide" is the link.
TEST(DiylLinkReadings, AmidesJoinedAtTheirNitrogens) {
  const NameCase cases[] = {
      {"N,N'-(ethane-1,2-diyl)diacetamide", "C(CNC(C)=O)NC(C)=O"},
      {"N,N'-(hexane-1,6-diyl)diacetamide", "C(CCCCCNC(C)=O)NC(C)=O"},
      {"N,N'-(ethane-1,2-diyl)dibenzamide", "C(CNC(C1=CC=CC=C1)=O)NC(C1=CC=CC=C1)=O"},
      {"N,N'-ethylenediacetamide", "C(CNC(C)=O)NC(C)=O"},
      // Read before, unchanged.
      {"N,N'-methylenediacetamide", "C(NC(=O)C)NC(=O)C"},
      {"N,N'-ethylenebis(acetamide)", "C(CNC(C)=O)NC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Shapes the link does not take keep failing with their messages.
TEST(DiylLinkReadings, UnreadShapesFail) {
  const FailCase failures[] = {
      // A link at locant 1 of a chain parent is refused, as for methylene.
      {"1,1'-(ethane-1,2-diyl)diurea", "The link of multiplied chain parents at locant 1"},
      // Three bonds on three carbons: one link takes two parents only (by hand).
      {"4,4',4''-(propane-1,2,3-triyl)triphenol", "4,4',4''-(PROPANE-1,2,3-TRIYL)TRIPHENOL"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
