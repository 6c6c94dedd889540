// An unlocated alkyl group run together with another carbon group before
// aniline names the two groups of its nitrogen, as before "amine"
// ("methylethylamine"): on the group named second the alkyl would take a
// place the name does not give ("methylbutyl" may be 1-, 2- or
// 3-methylbutyl, "methylvinyl" 1- or 2-methylvinyl, "methylphenyl" a
// tolyl group), where chemists writing "methylbutylaniline" mean
// N-butyl-N-methylaniline and "methylphenylaniline" N-methyldiphenylamine.
// Expected structures are OPSIN's but where noted (by hand).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(AnilineAlkylRunReadings, RunNamesTheNitrogensTwoGroups) {
  const NameCase cases[] = {
      {"methylbutylaniline", "CN(C1=CC=CC=C1)CCCC"},
      {"methylethylaniline", "CN(C1=CC=CC=C1)CC"},
      {"methylpropylaniline", "CN(C1=CC=CC=C1)CCC"},
      {"ethylbutylaniline", "C(C)N(C1=CC=CC=C1)CCCC"},
      {"ethylpropylaniline", "C(C)N(C1=CC=CC=C1)CCC"},
      {"methylhexylaniline", "CN(C1=CC=CC=C1)CCCCCC"},
      {"methylbutylaniline hydrochloride", "Cl.CN(C1=CC=CC=C1)CCCC"},
      {"METHYLETHYLANILINE", "CN(C1=CC=CC=C1)CC"},
      {"methylbutyl-aniline", "CN(C1=CC=CC=C1)CCCC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AnilineAlkylRunReadings, AlkylWithUnsaturatedRingOrArylGroup) {
  const NameCase cases[] = {
      // By hand: OPSIN puts the methyl on the vinyl or allyl group.
      {"methylvinylaniline", "CN(C=C)C1=CC=CC=C1"},
      {"ethylvinylaniline", "CCN(C=C)C1=CC=CC=C1"},
      {"methylallylaniline", "CN(CC=C)C1=CC=CC=C1"},
      {"methylvinylaniline hydrochloride", "Cl.CN(C=C)C1=CC=CC=C1"},
      {"methylpropargylaniline", "CN(C1=CC=CC=C1)CC#C"},
      {"methylcyclohexylaniline", "CN(C1=CC=CC=C1)C1CCCCC1"},
      {"ethylcyclopentylaniline", "C(C)N(C1=CC=CC=C1)C1CCCC1"},
      {"methylphenylaniline", "CN(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"ethylphenylaniline", "C(C)N(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"methylphenylaniline hydrochloride", "Cl.CN(C1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A benzyl or allyl group run together with another carbon group, and a
// vinyl or cycloalkyl group before benzyl or allyl, name the nitrogen's two
// groups too: on the other group it would take a place the name does not
// give (1- or 2-benzylvinyl, a benzylcyclohexyl, a ring place of benzyl).
TEST(AnilineAlkylRunReadings, ArylmethylVinylAndCycloalkylPairs) {
  const NameCase cases[] = {
      {"benzylcyclohexylaniline", "C(C1=CC=CC=C1)N(C1=CC=CC=C1)C1CCCCC1"},
      {"benzylcyclopentylaniline", "C(C1=CC=CC=C1)N(C1=CC=CC=C1)C1CCCC1"},
      {"benzylphenylaniline", "C(C1=CC=CC=C1)N(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"allylbenzylaniline", "C(C=C)N(C1=CC=CC=C1)CC1=CC=CC=C1"},
      {"vinylbenzylaniline", "C(=C)N(C1=CC=CC=C1)CC1=CC=CC=C1"},
      {"cyclohexylbenzylaniline", "C1(CCCCC1)N(C1=CC=CC=C1)CC1=CC=CC=C1"},
      {"allylcyclohexylaniline", "C(C=C)N(C1=CC=CC=C1)C1CCCCC1"},
      {"benzylcyclohexylaniline hydrochloride", "Cl.C(C1=CC=CC=C1)N(C1=CC=CC=C1)C1CCCCC1"},
      {"4-chloro-benzylcyclohexylaniline", "ClC1=CC=C(C=C1)N(CC1=CC=CC=C1)C1CCCCC1"},
      // By hand: OPSIN puts the benzyl, allyl or cyclohexyl on the vinyl or
      // allyl group.
      {"benzylvinylaniline", "C(C1=CC=CC=C1)N(C=C)C1=CC=CC=C1"},
      {"benzylallylaniline", "C(C1=CC=CC=C1)N(CC=C)C1=CC=CC=C1"},
      {"allylvinylaniline", "C=CCN(C=C)C1=CC=CC=C1"},
      {"cyclohexylvinylaniline", "C1CCC(CC1)N(C=C)C1=CC=CC=C1"},
      {"benzylvinyl-p-toluidine", "C(C1=CC=CC=C1)N(C=C)C1=CC=C(C)C=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Numbered ring places written before a hyphen stay the ring's.
TEST(AnilineAlkylRunReadings, RingPlacesBeforeTheRun) {
  const NameCase cases[] = {
      {"4-chloro-methylbutylaniline", "ClC1=CC=C(N(CCCC)C)C=C1"},
      {"4-nitro-methylphenylaniline", "O=N(=O)C1=CC=C(N(C2=CC=CC=C2)C)C=C1"},
      {"3-bromo-methylcyclohexylaniline", "BrC=1C=C(N(C2CCCCC2)C)C=CC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Before anilinium unlocated groups name no place: the run is not read as the
// nitrogen's pair there. Groups that are not carbon groups run together with
// methyl may be the methyl's or the ring's ("chloromethylaniline" is also
// read as a chlorotoluidine).
TEST(AnilineAlkylRunReadings, UnnamedPlacesFail) {
  const XqTest::FailCase cases[] = {
      {"methylbutylanilinium chloride", "before anilinium"},
      {"methylphenylanilinium chloride", "before anilinium"},
      {"benzylcyclohexylanilinium chloride", "before anilinium"},
      // 4-cyclohexylphenyl, 1-phenylcyclohexyl, styryl and 4-vinylphenyl are
      // groups in use as well as the nitrogen's pairs.
      {"cyclohexylphenylaniline", "ring or vinyl groups run together"},
      {"phenylcyclohexylaniline", "ring or vinyl groups run together"},
      {"phenylvinylaniline", "ring or vinyl groups run together"},
      {"vinylphenylaniline", "ring or vinyl groups run together"},
      {"chloromethylaniline", "run together with methyl before aniline"},
      {"hydroxymethylaniline", "run together with methyl before aniline"},
      {"methoxymethylaniline", "run together with methyl before aniline"},
  };
  XqTest::ExpectFailures(std::begin(cases), std::end(cases));
}

// So may halogens run together with methyl before a cycloalkylamine, whose
// nitrogen takes the methyl as in "methylcyclohexylamine"; other groups and
// the nitrosamine keep their readings.
TEST(AnilineAlkylRunReadings, HalogenOnMethylBeforeCycloalkylamineFails) {
  const char* message = "run together with methyl before a cycloalkylamine";
  const XqTest::FailCase failures[] = {
      {"chloromethylcyclohexylamine", message},
      {"bromomethylcyclopentylamine", message},
      {"dichloromethylcyclohexylamine", message},
  };
  XqTest::ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"nitrosomethylcyclohexylamine", "O=NN(C)C1CCCCC1"},
      {"chloromethylcyclohexane", "ClCC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AnilineAlkylRunReadings, OtherRunsReadAsBefore) {
  const NameCase cases[] = {
      {"ethylmethylaniline", "C(C)N(C1=CC=CC=C1)C"},
      {"dimethylaniline", "CN(C1=CC=CC=C1)C"},
      {"diethylaniline", "C(C)N(C1=CC=CC=C1)CC"},
      {"methylaniline", "CNC1=CC=CC=C1"},
      {"methylisopropylaniline", "CN(C1=CC=CC=C1)C(C)C"},
      // Located, the group is one: N-(2-methylbutyl)aniline.
      {"2-methylbutyl-aniline", "CCC(C)CNC1=CC=CC=C1"},
      {"methylpropylamine", "CNCCC"},
      {"methylethylamine", "CNCC"},
      {"ethylisopropylamine", "C(C)NC(C)C"},
      // A group named before a ring or vinyl group and the -yl of methyl is
      // that group's (benzyl, allyl, cyclohexylmethyl).
      {"phenylmethylaniline", "C1(=CC=CC=C1)CNC1=CC=CC=C1"},
      {"vinylmethylaniline", "C(=C)CNC1=CC=CC=C1"},
      {"cyclohexylmethylaniline", "C1(CCCCC1)CNC1=CC=CC=C1"},
      {"N-methyl-N-vinylaniline", "CN(C1=CC=CC=C1)C=C"},
      {"N-cyclohexyl-N-phenylaniline", "C1CCC(CC1)N(C1=CC=CC=C1)C1=CC=CC=C1"},
      {"N-(4-cyclohexylphenyl)aniline", "C1CCC(CC1)C1=CC=C(NC2=CC=CC=C2)C=C1"},
      {"2-methylaniline", "CC1=C(N)C=CC=C1"},
      {"4-methyl-N-phenylaniline", "CC1=CC=C(NC2=CC=CC=C2)C=C1"},
      {"2-methyl-N-phenylaniline", "CC1=C(NC2=CC=CC=C2)C=CC=C1"},
      {"methylphenylamine", "CNC1=CC=CC=C1"},
      {"methylvinyl ketone", "CC(=O)C=C"},
      {"methylphenyl ketone", "CC(=O)C1=CC=CC=C1"},
      // By hand: methallyl chloride, as sold.
      {"methylallyl chloride", "CC(=C)CCl"},
      // Bracketed, or on a longer chain, the group is one.
      {"(chloromethyl)aniline", "ClCNC1=CC=CC=C1"},
      {"chloroethylaniline", "ClCCNC1=CC=CC=C1"},
      {"nitrosomethylaniline", "O=NN(C)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(AnilineAlkylRunReadings, CasInvertedNamesReadAsBefore) {
  const NameCase cases[] = {
      {"Benzenamine, N-methyl-N-vinyl-", "CN(C1=CC=CC=C1)C=C"},
      {"Benzenamine, N-cyclohexyl-N-methyl-", "C1(CCCCC1)N(C1=CC=CC=C1)C"},
      {"Benzenamine, 4-chloro-N-methyl-N-phenyl-", "ClC1=CC=C(C=C1)N(C1=CC=CC=C1)C"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
