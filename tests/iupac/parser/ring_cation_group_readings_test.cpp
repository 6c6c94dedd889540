// Unlocated groups before the "-ium" of a saturated ring named with its NH
// are the charged nitrogen's, two of them, as the quaternary cations are
// written ("butylmethylpyrrolidinium" is 1-butyl-1-methylpyrrolidinium,
// "dimethylmorpholinium" 4,4-dimethylmorpholinium); an alkyl run together
// with another carbon group there is that nitrogen's pair, not a
// substituent of the group ("methylphenylpiperidinium" is
// 1-methyl-1-phenylpiperidinium, not a tolyl group with no place named).
// Expected structures are OPSIN's but where noted (by hand).
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectCasStructures;
using XqTest::ExpectFailureWithText;
using XqTest::ExpectStructures;
using XqTest::NameCase;

TEST(RingCationGroupReadings, RunTogetherGroupsAreTheChargedNitrogens) {
  const NameCase cases[] = {
      {"methylphenylpiperidinium iodide", "[I-].C[N+]1(CCCCC1)C1=CC=CC=C1"},
      {"methylphenylpyrrolidinium", "C[N+]1(CCCC1)C1=CC=CC=C1"},
      {"methylcyclohexylpiperidinium", "C[N+]1(CCCCC1)C1CCCCC1"},
      {"benzylmethylpiperidinium chloride", "[Cl-].C(C1=CC=CC=C1)[N+]1(CCCCC1)C"},
      {"benzylmethylpyrrolidinium bromide", "[Br-].C(C1=CC=CC=C1)[N+]1(CCCC1)C"},
      {"methylpropylpyrrolidinium bromide", "[Br-].C[N+]1(CCCC1)CCC"},
      {"methylbutylpiperidinium hydroxide", "[OH-].C[N+]1(CCCCC1)CCCC"},
      // By hand: OPSIN puts the methyl on the allyl group.
      {"allylmethylpyrrolidinium bromide", "[Br-].C=CC[N+]1(C)CCCC1"},
      {"benzylmethylmorpholinium chloride", "[Cl-].C(C1=CC=CC=C1)[N+]1(CCOCC1)C"},
      {"methylphenylmorpholinium", "C[N+]1(CCOCC1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Morpholine's first ring atom with hydrogens is C2: the charged nitrogen
// takes the two groups all the same.
TEST(RingCationGroupReadings, MorpholiniumNitrogenTakesTwoGroups) {
  const NameCase cases[] = {
      {"dimethylmorpholinium iodide", "[I-].C[N+]1(CCOCC1)C"},
      {"ethylmethylmorpholinium bromide", "[Br-].C(C)[N+]1(CCOCC1)C"},
      {"butylmethylmorpholinium bromide", "[Br-].C(CCC)[N+]1(CCOCC1)C"},
      {"dimethylthiomorpholinium", "C[N+]1(CCSCC1)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// By hand: DMPP, 1,1-dimethyl-4-phenylpiperazin-1-ium iodide, as the name is
// used (OPSIN gives 1,2-dimethyl-1-phenyl).
TEST(RingCationGroupReadings, AlkylCopiesAndArylOnPiperazinium) {
  const NameCase cases[] = {
      {"dimethylphenylpiperazinium iodide", "[I-].C[N+]1(C)CCN(CC1)C1=CC=CC=C1"},
      {"dimethylphenylpiperazinium", "C[N+]1(C)CCN(CC1)C1=CC=CC=C1"},
      {"diethylphenylpiperazinium bromide", "[Br-].CC[N+]1(CC)CCN(CC1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// More groups than the charged nitrogen takes name no ring places; on
// piperazinium an aryl group may be either nitrogen's, and three groups are
// split as no name says.
TEST(RingCationGroupReadings, UnnamedPlacesFail) {
  const XqTest::FailCase cases[] = {
      {"trimethylpiperidinium", "than its charged nitrogen takes"},
      {"tetramethylpiperidinium iodide", "than its charged nitrogen takes"},
      {"trimethylpyrrolidinium", "than its charged nitrogen takes"},
      {"trimethylmorpholinium", "than its charged nitrogen takes"},
      {"methylphenylpiperazinium iodide", "two nitrogens"},
      {"benzyldimethylpiperazinium chloride", "two nitrogens"},
  };
  XqTest::ExpectFailures(std::begin(cases), std::end(cases));
}

TEST(RingCationGroupReadings, OtherNamesReadAsBefore) {
  const NameCase cases[] = {
      {"dimethylpiperidinium chloride", "[Cl-].C[N+]1(CCCCC1)C"},
      {"butylmethylpyrrolidinium bromide", "[Br-].C(CCC)[N+]1(CCCC1)C"},
      {"ethylmethylpiperazinium", "C(C)[N+]1(CCNCC1)C"},
      {"dimethylpiperazinium iodide", "[I-].C[N+]1(CCNCC1)C"},
      {"methylmorpholinium chloride", "[Cl-].C[NH+]1CCOCC1"},
      {"1,1-dimethyl-4-phenylpiperazinium iodide", "[I-].C[N+]1(CCN(CC1)C1=CC=CC=C1)C"},
      {"4,4-dimethylmorpholin-4-ium iodide", "[I-].C[N+]1(CCOCC1)C"},
      {"2,6-dimethylmorpholinium", "CC1C[NH2+]CC(O1)C"},
      {"bis(dimethylpiperidinium) sulfate", "S(=O)(=O)([O-])[O-].C[N+]1(CCCCC1)C.C[N+]1(CCCCC1)C"},
      // A group named before the -yl of methyl is the methyl's.
      {"cyclohexylmethylpyrrolidinium bromide", "[Br-].C1(CCCCC1)C[NH+]1CCCC1"},
      {"phenylmethylpiperidinium", "C1(=CC=CC=C1)C[NH+]1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // A bracketed ring group names none of its places for its methyl.
  ExpectFailureWithText("(methylphenyl)piperidinium",
                        "Unlocated prefix on a ring group: its place on the ring is not named");
}

TEST(RingCationGroupReadings, CasInvertedNamesReadAsBefore) {
  const NameCase cases[] = {
      {"Pyrrolidinium, 1-butyl-1-methyl-, bromide", "[Br-].C(CCC)[N+]1(CCCC1)C"},
      {"Piperazinium, 1,1-dimethyl-4-phenyl-, iodide", "[I-].C[N+]1(CCN(CC1)C1=CC=CC=C1)C"},
  };
  ExpectCasStructures(std::begin(cases), std::end(cases));
}

}  // namespace
