// Piperonyl, homopiperonyl and salicyl are acid stems that also name the
// arylmethyl (arylethyl) group by themselves, as in piperonyl alcohol and
// salicyl alcohol. Before amino, oxy and a multiplied amine they are that
// group, not the acyl group of the acid: "piperonylamino" is
// (1,3-benzodioxol-5-ylmethyl)amino, not the piperonyloyl amide. Expected
// structures are OPSIN's unless a comment says otherwise.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(AlkylNameStemLinkReadings, GroupBeforeAminoOxyAndAmine) {
  const NameCase cases[] = {
      {"piperonylaminoethane", "C(C1=CC=2OCOC2C=C1)NCC"},
      {"2-(piperonylamino)ethanol", "C(C1=CC=2OCOC2C=C1)NCCO"},
      {"dipiperonylamine", "C(C1=CC=2OCOC2C=C1)NCC1=CC=2OCOC2C=C1"},
      {"dihomopiperonylamine", "C(CC1=CC=2OCOC2C=C1)NCCC1=CC=2OCOC2C=C1"},
      {"homopiperonylaminoethane", "C(CC1=CC=2OCOC2C=C1)NCC"},
      {"piperonyloxybenzene", "C(C1=CC=2OCOC2C=C1)OC1=CC=CC=C1"},
      {"salicylamine", "C(C=1C(O)=CC=CC1)N"},
      {"salicylaminoethane", "C(C=1C(O)=CC=CC1)NCC"},
      {"salicyloxybenzene", "C(C=1C(O)=CC=CC1)OC1=CC=CC=C1"},
      {"disalicylamine", "C(C=1C(O)=CC=CC1)NCC=1C(O)=CC=CC1"},
      // by hand: the amino group at the chain end, as in
      // diethylaminoethanol (OPSIN puts it on C1).
      {"dipiperonylaminoethanol", "OCCN(Cc1ccc2OCOc2c1)Cc1ccc2OCOc2c1"},
      // As before: the amine of one group, N-alkyl, and the acid's own
      // endings.
      {"piperonylamine", "NCc1ccc2c(c1)OCO2"},
      {"N-methylpiperonylamine", "CNCC1=CC=2OCOC2C=C1"},
      {"piperonylamide", "C(C1=CC=2OCOC2C=C1)(=O)N"},
      {"piperonylic acid", "C(C1=CC=2OCOC2C=C1)(=O)O"},
      {"salicylamide", "C(C=1C(O)=CC=CC1)(=O)N"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// By hand: "salicylsulfuric acid" is in use for 2-(sulfooxy)benzoic acid as
// well as for the 2-hydroxybenzyl ester (OPSIN's reading); the name fails.
TEST(AlkylNameStemLinkReadings, SalicylBeforeEsterifyingAcidFails) {
  const FailCase failures[] = {
      {"salicylsulfuric acid", "Salicyl before sulfuric or phosphoric acid"},
      {"salicylphosphoric acid", "Salicyl before sulfuric or phosphoric acid"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"salicyl alcohol", "OCc1ccccc1O"},
      {"salicylic acid", "OC(=O)c1ccccc1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
