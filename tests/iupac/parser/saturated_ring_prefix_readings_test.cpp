// Unlocated prefixes on saturated rings with a characteristic group, and
// groups run together before saturated rings with an NH. Expected
// structures are OPSIN's unless a comment says "by hand"; names that give
// no place for a group must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A saturated ring with a suffix's group has unlike free places (1-, 2-,
// 3- and 4-methylcyclohexanol are all sold): an unlocated prefix there
// names none of them, in every context of the parent.
TEST(SaturatedRingPrefixReadings, UnlocatedPrefixOnRingWithGroupFails) {
  const char* message = "Unlocated prefix on a saturated ring with a characteristic group";
  const FailCase failures[] = {
      {"methylcyclohexanol", message},
      {"methylcyclopentanol", message},
      {"methylcyclohexanone", message},
      {"methylcyclopentanone", message},
      {"tert-butylcyclohexanone", message},
      {"hydroxycyclohexanone", message},
      {"methylcyclohexanamine", message},
      {"methylcyclohexanethiol", message},
      {"methylcyclohexanecarbonitrile", message},
      {"methylcyclohexanecarboxylic acid", message},
      {"methylcyclohexanecarboxylic acid ethyl ester", message},
      {"ethyl methylcyclohexanecarboxylate", message},
      {"sodium methylcyclohexanecarboxylate", message},
      {"isopropylmethylcyclohexanol", message},
      {"phenylcyclohexanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Halogens and O- or N-groups beside an OH keep their own message.
  const FailCase halohydrins[] = {
      {"chlorocyclohexanol", "Unlocated halogen on a parent with OH, NH2 or SH"},
  };
  ExpectFailures(std::begin(halohydrins), std::end(halohydrins));
}

// Located prefixes, bare rings, the amine's nitrogen, the NH of a ring and
// trivial names keep their readings.
TEST(SaturatedRingPrefixReadings, NamedPlacesKeepReading) {
  const NameCase cases[] = {
      {"2-methylcyclohexanol", "CC1CCCCC1O"},
      {"4-methylcyclohexanone", "CC1CCC(=O)CC1"},
      {"2,6-dimethylcyclohexanone", "CC1CCCC(C)C1=O"},
      {"3,3,5-trimethylcyclohexanol", "CC1CC(O)CC(C)(C)C1"},
      {"ethyl 2-oxocyclohexanecarboxylate", "CCOC(=O)C1CCCCC1=O"},
      {"methylcyclohexane", "CC1CCCCC1"},
      {"methylcyclohexylamine", "CNC1CCCCC1"},
      {"methylpiperidin-4-one", "CN1CCC(=O)CC1"},
      {"methylpyrrolidinone", "CN1CCCC1=O"},
      {"menthol", "CC(C)C1CCC(C)CC1O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An arylmethyl group run together with a plain alkyl before piperazine:
// the two are the groups of the two nitrogens, as no chemist names
// phenethyl "benzylmethyl" (1-benzyl-4-methylpiperazine, by hand; OPSIN
// puts the benzyl on a ring carbon). Plain alkyls keep the ring's rules.
TEST(SaturatedRingPrefixReadings, ArylmethylRunBeforePiperazine) {
  const NameCase cases[] = {
      {"benzylmethylpiperazine", "CN1CCN(Cc2ccccc2)CC1"},
      {"benzylmethylpiperazine dihydrochloride", "CN1CCN(Cc2ccccc2)CC1.Cl.Cl"},
      {"benzylethylpiperazine", "CCN1CCN(Cc2ccccc2)CC1"},
      {"allylmethylpiperazine", "C=CCN1CCN(C)CC1"},
      {"ethylmethylpiperazine", "CCN1CCN(C)CC1"},
      {"dibenzylpiperazine", "C(N1CCN(Cc2ccccc2)CC1)c1ccccc1"},
      {"methylphenylpiperidinium", "C[N+]1(CCCCC1)c1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Other runs before a saturated ring with an NH may name one group on the
// other (a tolylpiperazine) or a group on a ring carbon, with no place.
TEST(SaturatedRingPrefixReadings, OpenRunsBeforeNRingsFail) {
  const char* message = "Groups run together before a saturated ring with an NH";
  const FailCase failures[] = {
      {"methylphenylpiperazine", message},
      {"methylphenylpiperazine hydrochloride", message},
      {"dimethylphenylpiperazine", message},
      {"ethylphenylpiperazine", message},
      {"methylphenylpiperidine", message},
      {"methylphenylmorpholine", message},
      {"benzylmethylpiperidine", message},
      {"benzylmethylpyrrolidine", message},
      {"ethylmethylpiperidine", "More unlocated groups before a ring with one NH"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
