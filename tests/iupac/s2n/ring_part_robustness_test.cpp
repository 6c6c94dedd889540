// Every ring zone of varied ring systems (heteroatoms of every ring element,
// charges, lambda atoms, macrocycles, fused, bridged and spiro systems),
// named alone under every built-in style: no crash, and a name that holds
// the placeholder is always reported incomplete.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "s2ntestkit.h"
#include "xqiupac/ringpartname.h"
#include "xqsystem/xqerror.h"

using namespace XqIUPAC;

namespace {

// Style keywords, each resolved through Style; every molecule that can be read is named under all
// ten.
const char* const kStyles[] = {"corvane", "traditional", "systematic", "iupac", "cas",
                               "casindex", "autonom", "iupac79", "iupac93", "acdname"};

// The seeds serve both tests: named as they stand, and as the raw material for the mutations.
// "[Fe]" has no ring and so adds no zone, while a few, such as "c1ccc(cc1)C1CCCCC1", hold two
// separate ring systems.
const char* const kSeeds[] = {
    "c1ccccc1", "C1CCCCC1", "C1=CCCC1", "C1#CCCCCCC1", "c1ccncc1", "c1cc[nH+]cc1", "c1cc[o+]cc1",
    "c1cc[s+]cc1", "[cH-]1cccc1", "[CH2-]1CC1", "C1CC[CH+]CC1", "[C-2]1CCCC1", "B1CCCCC1",
    "[BH-]1C=CC=C1", "[BH2-]1CCCC1", "[B-2]1CCCC1", "C1CC[SH2]CC1", "C1CCS(=O)(=O)CC1",
    "C1CC[SiH2]CC1", "C1CC[GeH2]CC1", "C1CC[SnH2]CC1", "C1CC[PbH2]CC1", "C1CC[Hg]CC1",
    "C1CC[AlH]CC1", "C1CC[GaH]CC1", "C1CC[InH]CC1", "C1CC[TlH]CC1", "C1CC[AsH]CC1",
    "C1CC[SbH]CC1", "C1CC[BiH]CC1", "C1CC[Se]CC1", "C1CC[Te]CC1", "C1CC[Po]CC1", "C1CC[Fe]CC1",
    "C1CC[Xe]CC1", "C1CC[IH]CC1", "C1CC[I+]CC1", "C1CC[Cl+]CC1", "C1CC[FH]CC1", "C1CC[N+]CC1",
    "C1CC[N-]CC1", "C1CC[NH3+]CC1", "C1CC[PH4]CC1", "C1CC[PH3+]CC1", "C1CC[SH+]CC1",
    "C1CC[O+]CC1", "C1CC[O-]CC1", "n1nnnnn1", "o1oooo1", "C1OOOOOOOOOOOOO1",
    "C1CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC1", "C1=CC=CC=CC=CC=CC=CC=CC=CC=C1", "c1ccc2ccccc2c1",
    "c1ccc2[nH]ccc2c1", "c1ccc2occc2c1", "c1ccc2sccc2c1", "C1CC2CCC1C2", "C1CCC2(CC1)CCCC2",
    "C1CC2(C1)CC21CC1", "C1CC2CC3CCC3CC2C1", "c1ccc2cc3ccccc3cc2c1", "c1ccc2c(c1)ccc1ccccc12",
    "C12C3C4C1C5C2C3C45", "C1CC2CCC3CCCC4CCC1C2C34", "c1cc2ccc3cccc4ccc(c1)c2c34",
    "[Fe]", "C1CN1", "C1OC1", "C1=CN1", "C1=C[SiH2]1", "c1cocn1", "c1ccc2[n+]cccc2c1",
    "c1ccc2c(c1)[o+]ccc2", "C1CC2CCCC(C1)C2", "C1CC2(CCN2)C1", "C1CCC2(CC1)OCCO2",
    "C1CC12CC2", "c1ccc(cc1)C1CCCCC1", "C1CCC(CC1)C1CCC1", "O=C1CCCCC1", "N=C1C=CC(=N)C=C1",
    "C1CC[PH](=O)CC1", "C1CC[P-]CC1", "c1c[nH]nn1", "c1nnn[nH]1", "C1CC[Si+]CC1",
    "C1CC[Si-]CC1", "C1=CC=[Si]C=C1", "C1CC[Ge+](C)CC1", "[2H]C1CCCCC1", "C1CC[13CH2]CC1",
};

// CheckRingZones also returns an empty text for SMILES it cannot read, so this count is what shows
// that zones were really named.
unsigned g_zonesNamed = 0;

// Names every ring zone of the molecule; an empty text when all is well.
std::string CheckRingZones(const char* smiles) {
  // The molecule is read anew for each style, so that nothing left by naming under one style
  // reaches the next.
  for (const char* keyword : kStyles) {
    XqChem::XqGraphMol mol;
    const unsigned level = XqSystem::XqGlobalErrorHandler.GetLevel();
    // The message level is changed for the read alone and put back before the early return, so a
    // rejected SMILES does not leave the global handler altered for later tests.
    XqSystem::XqGlobalErrorHandler.SetLevel(6);
    const bool read = XqChem::XqReadSmilesInto(*mol, smiles);
    XqSystem::XqGlobalErrorHandler.SetLevel(level);
    // Unreadable input is not a fault here; many mutations end this way.
    if (!read) return {};
    XqChem::XqPerceiveRings(*mol);
    XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 6, false);
    NamingState state(*mol, Style(keyword));
    PrepareNamingState(state);
    for (unsigned zone = 1; zone <= state.ringSystemCount; ++zone) {
      // All zones share one state, so the mark must be cleared each time. A mark left by an
      // earlier zone would hide a failure in this one that was not marked.
      state.incomplete = false;
      RingPartName ring;
      const bool named = NameRingPart(state, ring, zone);
      ++g_zonesNamed;
      // The "|" keeps the ending and the stem from running together in the search below.
      const std::string text = ring.name + ring.ending + "|" + ring.stem;
      // The check goes one way only: a name marked incomplete without the placeholder is accepted.
      if (text.find("BLAH") != std::string::npos && !state.incomplete)
        return std::string(keyword) + ": \"" + text + "\" not marked incomplete for " + smiles;
      if (!named && !state.incomplete)
        return std::string(keyword) + ": a failure not marked incomplete for " + smiles;
    }
  }
  return {};
}

}  // namespace

// The count starts again at 0, so the limit at the end measures this test alone. With ten styles,
// more than 900 zones means more than 90 for each style on average.
TEST(RingPartRobustness, SeededRingSystemsUnderEveryStyle) {
  g_zonesNamed = 0;
  for (const char* smiles : kSeeds) EXPECT_EQ(CheckRingZones(smiles), "");
  // Nearly every seed reads and has ring zones.
  EXPECT_GT(g_zonesNamed, 900u);
}

TEST(RingPartRobustness, MutatedRingSystems) {
  // Seeded mutations of the seeds: an atom symbol or bond replaced, a
  // character dropped or doubled.
  static const char* const kPieces[] = {"N", "O", "S", "P", "B", "[Si]", "[Se]", "[nH]", "[N+]",
                                        "[O+]", "[C-]", "[Fe]", "=", "#", "c", "n", "o", "(C)",
                                        "1", "2"};
  // The seed is fixed and the raw output is reduced with %, because the standard fixes the
  // sequence of mt19937 but not that of its distributions. A failure can thus be repeated;
  // reordering kSeeds or kPieces gives other mutations.
  std::mt19937 random(20261212u);
  for (int round = 0; round < 400; ++round) {
    std::string smiles = kSeeds[random() % (sizeof kSeeds / sizeof kSeeds[0])];
    const int edits = 1 + static_cast<int>(random() % 3);
    // An edit may erase the last character, and the test for empty then prevents a remainder by
    // zero in choosing the position.
    for (int e = 0; e < edits && !smiles.empty(); ++e) {
      const std::size_t at = random() % smiles.size();
      switch (random() % 3) {
        case 0: smiles.insert(at, kPieces[random() % (sizeof kPieces / sizeof kPieces[0])]); break;
        case 1: smiles.erase(at, 1); break;
        default: smiles.insert(at, 1, smiles[at]); break;
      }
    }
    // The mutated text goes into the message, since it stands nowhere in the source. The number of
    // zones named is not checked here.
    EXPECT_EQ(CheckRingZones(smiles.c_str()), "") << smiles;
  }
}
