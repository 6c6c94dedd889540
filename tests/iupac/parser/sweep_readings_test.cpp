// Names written in contexts other tests do not hold (an unlocated prefix on a
// trivial parent, an ester of a trivial acid, a ring chalcogenone ...) that
// must give the molecule a chemist means, or fail with a message. Expected
// structures are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// An unlocated prefix on furfural (2-furaldehyde) never takes the aldehyde
// carbon, which would make a ketone or an acid halide; nor does it take the
// first free ring place: 3, 4 and 5 are not alike (5-methylfurfural is the
// common compound), so the name fails. Locant 2 names the ring carbon that
// carries the aldehyde.
TEST(SweepReadings, FurfuralPrefixesOnTheRing) {
  const char* unlike = "Unlocated prefix on a ring whose free places are not alike";
  const FailCase unplaced[] = {
      {"methylfurfural", unlike},
      {"chlorofurfural", unlike},
      {"methylfuraldehyde", unlike},
      {"methyl-2-furaldehyde", unlike},
      // 3-furaldehyde's free places C2, C4 and C5 are unlike as well.
      {"chloro-3-furaldehyde", unlike},
  };
  ExpectFailures(std::begin(unplaced), std::end(unplaced));
  const NameCase cases[] = {
      // Written locants and the alpha position: as before.
      {"5-methylfurfural", "Cc1ccc(C=O)o1"},
      {"5-nitro-2-furaldehyde", "O=Cc1ccc(N(=O)=O)o1"},
      {"alpha-chlorofurfural", "ClC(=O)c1ccco1"},
      {"furfural oxime", "ON=Cc1ccco1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  // The ring carbon that holds the aldehyde has no hydrogen left (worked by
  // hand: furan C2 bears the CHO): the aromatic ring cannot be completed.
  const char* message = "Failed to Kekulize structure";
  const FailCase failures[] = {
      {"2-chlorofuraldehyde", message},
      {"2-methylfurfural", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The group before "oxaldehydate" esterifies the carboxylate oxygen, as for
// glyoxylate, its other name: never the aldehyde carbon.
TEST(SweepReadings, OxaldehydateEsters) {
  const NameCase cases[] = {
      {"ethyl oxaldehydate", "CCOC(=O)C=O"},
      {"methyl oxaldehydate", "COC(=O)C=O"},
      {"benzyl oxaldehydate", "O=CC(=O)OCc1ccccc1"},
      {"tert-butyl oxaldehydate", "CC(C)(C)OC(=O)C=O"},
      {"ethyl glyoxylate", "CCOC(=O)C=O"},
      // Salts: as before.
      {"sodium oxaldehydate", "[Na+].O=CC(=O)[O-]"},
      {"calcium dioxaldehydate", "[Ca+2].O=CC(=O)[O-].O=CC(=O)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// More locants than a prefix's count: the extra locant was dropped in
// silence ("1,2-chloroethane" gave chloroethane, "1,2-dithiocarboxyethane"
// one dithiocarboxy group where OPSIN reads two thiocarboxy groups). Which
// count the writer meant the name does not say: a message.
TEST(SweepReadings, ExtraLocantsBeforeOnePrefixFail) {
  const char* message = "2 locants before a prefix named once";
  const FailCase failures[] = {
      {"1,2-chloroethane", message},
      {"1,3-bromopropane", message},
      {"2,2-bromopropane", message},
      {"1,2-carboxyethane", message},
      {"1,2-hydroxyethane", message},
      // The lexer reads dithiocarboxy as one group: two locants for it.
      {"1,2-dithiocarboxyethane", message},
      {"1,2-diselenocarboxyethane", message},
      {"2,3-dithiocarboxybutane", message},
      {"1,2-benzylethane", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A multiplier or one locant per prefix: as before (OPSIN).
  const NameCase cases[] = {
      {"1,2-dichloroethane", "ClCCCl"}, {"1,1-dichloroethane", "CC(Cl)Cl"},
      {"2-chloroethanol", "OCCCl"},     {"1,2-dibenzylbenzene", "c1ccc(Cc2ccccc2Cc2ccccc2)cc1"},
      {"2,3-epoxypropanol", "OCC1CO1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// An unlocated group on cadaverine (pentane-1,5-diamine) takes a nitrogen,
// as on ethylenediamine: on C1 an alkyl would lengthen the chain
// ("methylcadaverine" gave hexane-1,5-diamine).
TEST(SweepReadings, CadaverineGroupsOnNitrogen) {
  const NameCase cases[] = {
      {"methylcadaverine", "CNCCCCCN"},
      {"acetylcadaverine", "CC(=O)NCCCCCN"},
      {"benzylcadaverine", "NCCCCCNCc1ccccc1"},
      // Written locants: as before.
      {"N-methylcadaverine", "CNCCCCCN"},
      {"N,N'-dimethylcadaverine", "CNCCCCCNC"},
      {"2-methylcadaverine", "CC(CN)CCCN"},
      {"cadaverine dihydrochloride", "Cl.Cl.NCCCCCN"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A class word of two groups joined by a hyphen to a ring parent and locant
// doubled the one group ("pyridine-3-selenone" gave a dipyridyl selenone;
// OPSIN reads the ring selone C=Se, which is not read here): a message.
TEST(SweepReadings, HyphenedClassWordOfTwoGroupsFails) {
  const char* message = "A class word of two groups joined by a hyphen";
  const FailCase failures[] = {
      {"pyridine-3-selenone", message},  {"pyridine-3-tellurone", message},
      {"quinoline-2-selenone", message}, {"pyridine-3-sulfone", message},
      {"pyridine-3-sulfoxide", message}, {"pyridine-3-disulfide", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The class word as a word of its own: as before (OPSIN).
  const NameCase cases[] = {
      {"pyridin-3-yl selenone", "O=[Se](=O)(c1cccnc1)c1cccnc1"},
      {"methyl sulfone", "CS(C)(=O)=O"},
      {"phenyl sulfoxide", "O=S(c1ccccc1)c1ccccc1"},
      {"bis(4-chlorophenyl) sulfone", "O=S(=O)(c1ccc(Cl)cc1)c1ccc(Cl)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
