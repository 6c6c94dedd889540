// Groups written one after another before a central atom: plain alkyl and
// arylmethyl groups run together before an amine or onium word are the
// nitrogen's groups, whichever comes first ("benzylethylmethylamine"); a
// halogen before the alkyl and aryl groups of a mononuclear hydride is the
// central atom's ("chlorodimethylphenylsilane"); the alkyl and aryl groups
// before a hydride's "-ol", before its -yl group ("dimethylphenylsilyl") and
// before vinyl ("dimethylvinylsilane") are the central atom's too. Expected structures are OPSIN's
// unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

TEST(GroupOrderReadings, ArylmethylBeforeAlkylsGoesToNitrogen) {
  const NameCase cases[] = {
      {"benzylethylmethylamine", "CCN(C)Cc1ccccc1"},
      {"benzylmethylpropylamine", "CCCN(C)Cc1ccccc1"},
      {"benzylethylpropylamine", "CCCN(CC)Cc1ccccc1"},
      {"benzylisopropylmethylamine", "CC(C)N(C)Cc1ccccc1"},
      {"benzylethylmethylphosphine", "CCP(C)Cc1ccccc1"},
      {"(4-chlorobenzyl)ethylmethylamine", "CCN(C)Cc1ccc(Cl)cc1"},
      // Onium words and salts.
      {"benzylethyldimethylammonium", "CC[N+](C)(C)Cc1ccccc1"},
      {"benzylethyldimethylammonium chloride", "CC[N+](C)(C)Cc1ccccc1.[Cl-]"},
      {"benzylethyldiisopropylammonium", "CC[N+](Cc1ccccc1)(C(C)C)C(C)C"},
      {"dibenzylethylmethylammonium bromide", "CC[N+](C)(Cc1ccccc1)Cc1ccccc1.[Br-]"},
      {"benzylethylmethylamine hydrochloride", "CCN(C)Cc1ccccc1.Cl"},
      {"benzylethylmethylamine oxide", "CC[N+](C)([O-])Cc1ccccc1"},
      // A phenyl last: the aniline and its onium ion.
      {"benzylethylphenylamine", "CCN(Cc1ccccc1)c1ccccc1"},
      {"benzylethylmethylphenylammonium", "CC[N+](C)(Cc1ccccc1)c1ccccc1"},
      // by hand: allyl is an arylmethyl-like group on the nitrogen as benzyl
      // (OPSIN reads a pent-4-enyl chain).
      {"allylethylmethylamine", "C=CCN(C)CC"},
      // Readings that stay: the last group before the amine, plain alkyls,
      // a ring group before a methyl with N-located prefixes.
      {"benzylethylamine", "CCNCc1ccccc1"},
      {"benzyldimethylamine", "CN(C)Cc1ccccc1"},
      {"butylethylmethylamine", "CCCCN(C)CC"},
      {"N,N-dimethylcyclohexylmethylamine", "CN(C)CC1CCCCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// by hand: an alkyl on the two carbons of vinyl would make another chain, so
// the plain groups before vinyl are the central atom's (OPSIN lengthens the
// vinyl into a propenyl or butenyl chain for each of these names).
TEST(GroupOrderReadings, GroupsBeforeVinylGoToCentralAtom) {
  const NameCase cases[] = {
      {"dimethylvinylsilane", "C[SiH](C)C=C"},
      {"trimethylvinylsilane", "C[Si](C)(C)C=C"},
      {"chlorodimethylvinylsilane", "C[Si](C)(Cl)C=C"},
      {"dimethylvinylsilanol", "C[Si](C)(O)C=C"},
      {"methylvinylamine", "CNC=C"},
      {"diethylvinylamine", "CCN(CC)C=C"},
      {"ethylmethylvinylphosphine", "CCP(C)C=C"},
      {"trimethylvinylammonium", "C[N+](C)(C)C=C"},
      // Readings that stay (OPSIN): a class word of two groups.
      {"methylvinyl ketone", "CC(=O)C=C"},
      {"ethylvinyl ether", "CCOC=C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupOrderReadings, HalogenBeforeHydrideGroupsGoesToCentralAtom) {
  const NameCase cases[] = {
      {"chlorodimethylphenylsilane", "C[Si](C)(Cl)c1ccccc1"},
      {"bromodimethylphenylsilane", "C[Si](C)(Br)c1ccccc1"},
      {"fluorodimethylphenylsilane", "C[Si](C)(F)c1ccccc1"},
      {"chlorodimethylphenylgermane", "C[Ge](C)(Cl)c1ccccc1"},
      {"chlorodimethylphenylstannane", "C[Sn](C)(Cl)c1ccccc1"},
      {"chlorodimethyloctylsilane", "CCCCCCCC[Si](C)(C)Cl"},
      // The hydride's "-ol": the hydroxy takes one of its bonds.
      {"dimethylphenylsilanol", "C[Si](C)(O)c1ccccc1"},
      {"ethyldimethylsilanol", "CC[Si](C)(C)O"},
      {"triphenylsilanol", "O[Si](c1ccccc1)(c1ccccc1)c1ccccc1"},
      // The hydride's group.
      {"dimethylphenylsilyl chloride", "C[Si](C)(Cl)c1ccccc1"},
      {"(dimethylphenylsilyl)methanol", "C[Si](C)(CO)c1ccccc1"},
      {"dimethylphenylstannyl chloride", "C[Sn](C)(Cl)c1ccccc1"},
      // Readings that stay.
      {"chlorotrimethylsilane", "C[Si](C)(C)Cl"},
      {"chloromethyltrimethylsilane", "C[Si](C)(C)CCl"},
      {"ethyldimethylphenylsilane", "CC[Si](C)(C)c1ccccc1"},
      {"dimethylphenylsilane", "C[SiH](C)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The ester of phosphonoacetic acid: the alkyls written in the phosphono
// prefix are its esters; three groups before the anion word of a monoacid
// name no ester (OPSIN fails them too).
TEST(GroupOrderReadings, PhosphonoacetateEsters) {
  const NameCase cases[] = {
      {"ethyl diethylphosphonoacetate", "CCOC(=O)CP(=O)(OCC)OCC"},
      {"methyl dimethylphosphonoacetate", "COC(=O)CP(=O)(OC)OC"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"triethyl phosphonoacetate", "An ester with more groups than the acid has acid groups"},
      {"trimethyl phosphonoacetate", "An ester with more groups than the acid has acid groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
