// Seeded random and mutated ring systems (fused, bridged, spiro, charged,
// with heteroatoms of the ring elements) through the ring-part entry under
// every built-in style: no crash, and every name that holds the placeholder
// is reported incomplete.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "s2n_fuzz_common.h"
#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/partnaming.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/xqnamekeywords.h"
#include "xqtestcapture.h"

namespace {

// Empty when every ring zone of the SMILES passes, else what failed.
std::string CheckRingParts(const std::string& text) {
  XqChem::XqGraphMol mol;
  // Text the reader rejects counts as a pass, so most of what truncation or mutation breaks ends
  // here.
  if (!XqTest::ReadFuzzSmiles(*mol, text)) return {};
  XqChem::XqPerceiveRings(*mol);
  XqChem::XqPerceiveAromaticity(*mol, XqChem::XqAromaticModelDefault, true, 6, false);
  for (const char* keyword : XqTest::kFuzzStyles) {
    // Each style gets its own state, so no incomplete flag carries over. The molecule is shared,
    // so its map indexes are put back before the next style saves them again.
    XqIUPAC::NamingState state(*mol, XqIUPAC::XqGetIUPACNamStyle(keyword));
    XqIUPAC::PrepareNamingState(state);
    // Zones count from 1; a molecule without ring systems runs no turn and passes.
    for (unsigned zone = 1; zone <= state.ringSystemCount; ++zone) {
      XqIUPAC::RingPartName out;
      XqIUPAC::NameRingPart(state, out, zone);
      const std::string name = out.name + out.ending;
      // The check runs one way: the placeholder demands the flag, but a flagged name without the
      // placeholder passes too.
      if (name.find("BLAH") != std::string::npos && !state.incomplete)
        return std::string(keyword) + ": \"" + name + "\" not marked incomplete for " + text;
    }
    XqIUPAC::RestoreMapIndexes(state);
  }
  return {};
}

const char* const kSeeds[] = {
    "c1ccc2ccccc2c1", "C1CC2CCC1C2", "C1CCC2(CC1)CCCC2", "C1CCC2(C1)CCC1(CCCC1)CC2",
    "C1CCC2(CC1)CCc1ccccc12", "C1Cc2ccccc2C12CCc1ccccc12", "C1CCC2(CC1)CC1(CC2)CCc2ccccc21",
    "c1cnc2sccc2c1", "c1cc2ccoc2cn1", "c1ccc2c(c1)oc1ccccc12", "c1ccc2cc3ncccc3cc2c1",
    "C1CN2CCC1CC2", "C1CCC2=C(C1)CCCC2", "c1ccc2c(c1)[nH]c1ncccc12", "c1ccc2c(c1)cno2",
    "[Si]123(CCC1)(CCC2)CCC3", "C1C[N+]2(CC1)CCCC2", "c1cc[n+]2ccccc2c1", "C1=CC2(C=C1)C=CC=C2",
    "B1OB2OB1O2", "c1ccc2[se]ccc2c1", "C1[Ge]C2CC1C2", "c1cc2cc[te]c2[pH]1", "O=S1(=O)CC2CCC1C2",
    "C1#CCCCC2CC1CCC2", "[cH-]1cccc2ccccc12", "C1CC23CCC1(CC2)CC3", "c1ccc2c(c1)ccc1c2ccc2ccccc21",
    "C1C2CC3CC1CC(C2)C3", "N1CC2CC1C2", "C1CC2(CC1)CC1(CC1)C2",
};

using PolycycleFuzz = XqTest::XqQuietTest;

}  // namespace

TEST_F(PolycycleFuzz, SeedsAndTheirPrefixes) {
  // The bound is inclusive, so both the empty text and the whole seed are tried. A prefix such as
  // "C1CC2" of the first bicycle leaves two ring closures open.
  for (const std::string seed : kSeeds)
    for (std::size_t n = 0; n <= seed.size(); ++n) EXPECT_EQ(CheckRingParts(seed.substr(0, n)), "");
}

TEST_F(PolycycleFuzz, MutatedSeeds) {
  // The fixed seed repeats the same draws on every run with a given standard library, so a failing
  // text can be reproduced.
  std::mt19937 random(20261213);
  static const std::string kBytes = "CNOSPBcnos()=#[]+-123456789@.HSiGe";
  // The distribution includes both ends, hence the size less one.
  std::uniform_int_distribution<std::size_t> pick(0, std::size(kSeeds) - 1);
  for (int round = 0; round < 600; ++round) {
    // The pick and the mutation draw from one generator; an extra draw anywhere changes the texts
    // of all later rounds.
    const std::string text = XqTest::ReplaceOrInsertBytes(kSeeds[pick(random)], random, round, kBytes);
    EXPECT_EQ(CheckRingParts(text), "");
  }
}
