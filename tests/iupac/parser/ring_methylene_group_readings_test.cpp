// Carbon groups without locants on barbituric acid and hydantoin, as the
// drug names write them: they go to the ring's CH2, position 5 (barbital,
// phenobarbital, phenytoin), one group each where they run together.
// Expected structures are OPSIN's unless a comment says "by hand"; names
// that do not say which group sits on a ring nitrogen must fail with a
// message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(RingMethyleneGroupReadings, BarbituricAcidTakesCarbonGroupsAtFive) {
  const NameCase cases[] = {
      {"diethylbarbituric acid", "CCC1(CC)C(=O)NC(=O)NC1=O"},
      {"DIETHYLBARBITURIC ACID", "CCC1(CC)C(=O)NC(=O)NC1=O"},
      {"Allylbarbituric acid", "C=CCC1C(=O)NC(=O)NC1=O"},
      {"methylbarbituric acid", "CC1C(=O)NC(=O)NC1=O"},
      {"phenylbarbituric acid", "O=C1NC(=O)C(c2ccccc2)C(=O)N1"},
      {"allylisopropylbarbituric acid", "C=CCC1(C(C)C)C(=O)NC(=O)NC1=O"},
      {"allylisobutylbarbituric acid", "C=CCC1(CC(C)C)C(=O)NC(=O)NC1=O"},
      {"ethylisoamylbarbituric acid", "CCC1(CCC(C)C)C(=O)NC(=O)NC1=O"},
      {"ethylbutylbarbituric acid", "CCCCC1(CC)C(=O)NC(=O)NC1=O"},
      {"sec-Butyl allyl barbituric acid", "CCC(C)C1(CC=C)C(=O)NC(=O)NC1=O"},
      {"allyl(1-methylbutyl)barbituric acid", "CCCC(C)C1(CC=C)C(=O)NC(=O)NC1=O"},
      {"ethyl(1-methylbutyl)barbituric acid", "CCCC(C)C1(CC)C(=O)NC(=O)NC1=O"},
      {"ethylphenylbarbituric acid", "CCC1(c2ccccc2)C(=O)NC(=O)NC1=O"},
      {"ethylcyclohexenylbarbituric acid", "CCC1(C2=CCCCC2)C(=O)NC(=O)NC1=O"},
      {"dibenzylbarbituric acid", "O=C1NC(=O)C(Cc2ccccc2)(Cc2ccccc2)C(=O)N1"},
      {"diallylbarbituric acid", "C=CCC1(CC=C)C(=O)NC(=O)NC1=O"},
      // OPSIN reads a 2-phenylethyl group; the drug name is phenobarbital
      // (by hand).
      {"Phenylethylbarbituric Acid", "CCC1(c2ccccc2)C(=O)NC(=O)NC1=O"},
      // A located group on N1 and two carbon groups at 5 (metharbital).
      {"1-methyl-diethylbarbituric acid", "CCC1(CC)C(=O)NC(=O)N(C)C1=O"},
      // Position 5 filled by located groups: the first free position, N1,
      // as before.
      {"5-ethyl-5-phenyl-methylbarbituric acid", "CCC1(c2ccccc2)C(=O)NC(=O)N(C)C1=O"},
      // Copies of one group that fill every place.
      {"tetramethylbarbituric acid", "CN1C(=O)N(C)C(=O)C(C)(C)C1=O"},
      // Located names as before.
      {"5,5-diethylbarbituric acid", "CCC1(CC)C(=O)NC(=O)NC1=O"},
      {"1,3-dimethylbarbituric acid", "CN1C(=O)CC(=O)N(C)C1=O"},
      {"1-methyl-5-ethyl-5-phenylbarbituric acid", "CCC1(c2ccccc2)C(=O)NC(=O)N(C)C1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Barbituric acid, diethyl-", "CCC1(CC)C(=O)NC(=O)NC1=O"},
      {"Barbituric acid, 5,5-diethyl-", "CCC1(CC)C(=O)NC(=O)NC1=O"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

TEST(RingMethyleneGroupReadings, HydantoinTakesTwoCarbonGroupsAtFive) {
  const NameCase cases[] = {
      {"diphenylhydantoin", "O=C1NC(=O)C(c2ccccc2)(c2ccccc2)N1"},
      {"DIPHENYLHYDANTOIN", "O=C1NC(=O)C(c2ccccc2)(c2ccccc2)N1"},
      {"dimethylhydantoin", "CC1(C)NC(=O)NC1=O"},
      // Halogens and hydroxymethyl groups keep the nitrogens.
      {"dichlorodimethylhydantoin", "CC1(C)N(Cl)C(=O)N(Cl)C1=O"},
      {"bis(hydroxymethyl)dimethylhydantoin", "CC1(C)N(CO)C(=O)N(CO)C1=O"},
      // OPSIN reads 1,3-substituted hydantoins; the drug names mean the
      // 5,5-compounds (Nirvanol), by hand.
      {"ethylphenylhydantoin", "CCC1(c2ccccc2)NC(=O)NC1=O"},
      {"phenylethylhydantoin", "CCC1(c2ccccc2)NC(=O)NC1=O"},
      {"methylphenylhydantoin", "CC1(c2ccccc2)NC(=O)NC1=O"},
      {"tetramethylhydantoin", "CN1C(=O)N(C)C(C)(C)C1=O"},
      // One group: the first free position, N1, as before.
      {"methylhydantoin", "CN1CC(=O)NC1=O"},
      {"phenylhydantoin", "O=C1CN(c2ccccc2)C(=O)N1"},
      // Located names as before.
      {"5,5-diphenylhydantoin", "O=C1NC(=O)C(c2ccccc2)(c2ccccc2)N1"},
      {"1,3-diphenylhydantoin", "O=C1CN(c2ccccc2)C(=O)N1c1ccccc1"},
      {"3-ethyl-5-phenylhydantoin", "CCN1C(=O)NC(c2ccccc2)C1=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const NameCase cas[] = {
      {"Hydantoin, diphenyl-", "O=C1NC(=O)C(c2ccccc2)(c2ccccc2)N1"},
  };
  ExpectCasStructures(std::begin(cas), std::end(cas));
}

// More carbon groups than position 5 takes: which one sits on a ring
// nitrogen is not named (mephobarbital is 1-methyl, mephenytoin 3-methyl).
TEST(RingMethyleneGroupReadings, MoreGroupsThanPositionFiveFail) {
  const char* message = "position 5 takes two, and which group goes to a ring nitrogen";
  const FailCase failures[] = {
      {"ethylmethylphenylbarbituric acid", message},
      {"trimethylbarbituric acid", message},
      {"trimethylhydantoin", message},
      {"methylphenylethylhydantoin", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
