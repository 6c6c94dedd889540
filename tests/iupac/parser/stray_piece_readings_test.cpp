// Names whose words leave a piece that the molecule cannot take: a
// substituent group left with its free bond beside another part, a located
// alkyl word before an ester's anion whose locant names no carbon of the
// group, and hydro prefixes on atoms the parent has already saturated. Each
// fails with a message; the readings beside them stay. Expected structures
// are OPSIN's unless a comment says they were worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A group named after a compound, with nothing to bond to, would come out
// as a radical piece with its attachment point beside the compound.
TEST(StrayPieceReadings, GroupWithFreeBondBesideAnotherPart) {
  const FailCase failures[] = {
      {"mefenamic acid ethyl", "not bonded to the rest of the molecule"},
      {"acetic acid ethyl", "not bonded to the rest of the molecule"},
      {"benzoic acid ethyl", "not bonded to the rest of the molecule"},
      {"sulfisoxazole acetyl", "not bonded to the rest of the molecule"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The ester word joins the group; a substituent named alone keeps its
  // attachment point (both by hand: OPSIN reads neither).
  const NameCase cases[] = {
      {"mefenamic acid ethyl ester", "CCOC(=O)c1ccccc1Nc1cccc(C)c1C"},
      {"ethyl", "CC*"},
      {"acetyl", "CC(*)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The locant of an alkyl word before an ester's anion names the group's
// attachment carbon; where the group has no such carbon (methyl has no C2,
// the far end of ethyl is no attachment) the word names no ester group, and
// the acid's prefix it would become leaves the anion without a cation.
TEST(StrayPieceReadings, LocatedAlkylWithoutItsCarbonBeforeEsterAnion) {
  const FailCase failures[] = {
      {"2-methyl propanoate", "names no attachment carbon"},
      {"2-ethyl acetate", "names no attachment carbon"},
      {"2-ethyl propanoate", "names no attachment carbon"},
      {"acetic acid 2-methyl ester", "names no attachment carbon"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"2-propyl acetate", "CC(=O)OC(C)C"},
      {"acetic acid 2-butyl ester", "CC(CC)OC(C)=O"},
      {"3-pentyl acetate", "CC(=O)OC(CC)CC"},
      // After a cation the word is the acid's prefix (by hand).
      {"sodium 2-methyl propanoate", "[Na+].CC(C)C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A hydro prefix saturates a double bond of its parent; on an atom without
// one the name means no molecule (OPSIN likewise refuses "2,3-dihydro-
// piperidine": "this atom is not unsaturated").
TEST(StrayPieceReadings, HydroPrefixOnSaturatedAtom) {
  const FailCase failures[] = {
      {"2,3-dihydropiperidine", "hydro prefix on a saturated atom"},
      {"4,5-dihydroselenomorpholine", "hydro prefix on a saturated atom"},
      {"1,2,3,4-tetrahydroadamantane", "hydro prefix on a saturated atom"},
      {"2,3-dihydromorpholine", "hydro prefix on a saturated atom"},
      {"1,2-dihydrocyclohexane", "hydro prefix on a saturated atom"},
      {"1-(2,3-dihydropiperidin-1-yl)ethanone", "hydro prefix on a saturated atom"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Hydro prefixes on unsaturated atoms, with indicated or added hydrogen.
  const NameCase cases[] = {
      {"1,2-dihydronaphthalene", "C1CC=CC2=CC=CC=C12"},
      {"2,3-dihydro-1H-indole", "N1CCC2=CC=CC=C12"},
      {"tetrahydrofuran", "O1CCCC1"},
      {"3,4-dihydro-2H-pyran", "O1CCCC=C1"},
      {"1,2,3,4-tetrahydroquinoline", "N1CCCC2=CC=CC=C12"},
      {"3,4-dihydronaphthalen-1(2H)-one", "C1(CCCC2=CC=CC=C12)=O"},
      {"4-oxo-1,4-dihydroquinoline", "O=C1C=CNC2=CC=CC=C12"},
      {"1,2,3,6-tetrahydropyridine", "N1CCC=CC1"},
      {"4,5-dihydro-1H-imidazole", "N1C=NCC1"},
      {"4a,8a-dihydronaphthalene", "C1=CC=CC2C=CC=CC12"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
