/*
 * Checks how a molecule is divided into zones and how two zones are ranked against each other.
 * Zone numbers are kept per atom index, with 0 for an atom in no zone; ring atoms are numbered
 * first and carbon skeletons continue the count. Heteroatoms are then counted per zone. The
 * comparison works on such counts and on zone statistics, which the tests fill in by hand so that
 * each pair differs in the criterion under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "stylerecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/namingzones.h"

using namespace XqIUPAC;
using XqChem::XqAtomBase;

namespace {

// Zones of the carbons of a SMILES; the atoms of ring are put in zone 1
// first, as the ring systems are numbered before the carbon zones.
std::string CarbonZones(const char* smiles, bool ringsFirst, unsigned* count) {
  XqChem::XqGraphMol mol;
  EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
  // Sized by the index limit because the vector is addressed by atom index.
  ZoneOfAtom zones(mol->GetAtomIndexLimit(), 0);
  unsigned rings = 0;
  if (ringsFirst) {
    // All ring atoms go into zone 1 whatever ring they belong to, so a SMILES used with ringsFirst
    // should hold a single ring system.
    for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol))
      if (atom.IsInRing()) zones[atom.GetIndex()] = 1;
    rings = 1;
  }
  *count = NumberCarbonZones(*mol, zones, rings);
  std::string text;
  // One digit per atom in iteration order, readable only up to zone 9.
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) text += static_cast<char>('0' + zones[atom.GetIndex()]);
  return text;
}

// A heteroatom keeps 0 and separates the carbons on either side: "CCOCC" gives 11022. A component
// boundary separates them too, so "CNC.CC" has three zones. In toluene the methyl carbon becomes
// zone 2, and the returned count includes the ring zone passed in.
TEST(CarbonZones, SkeletonsSplitAtHeteroatomsAndRings) {
  unsigned count = 0;
  EXPECT_EQ(CarbonZones("CCOCC", false, &count), "11022");
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(CarbonZones("CC(C)C=C", false, &count), "11111");
  EXPECT_EQ(count, 1u);
  EXPECT_EQ(CarbonZones("Cc1ccccc1", true, &count), "2111111");
  EXPECT_EQ(count, 2u);
  EXPECT_EQ(CarbonZones("CNC.CC", false, &count), "10233");
  EXPECT_EQ(count, 3u);
}

TEST(CarbonZones, MarkReachableAndHeteroCounts) {
  XqChem::XqGraphMol mol;
  ASSERT_TRUE(XqChem::XqReadSmilesInto(*mol, "OCCN.CCl"));
  std::vector<unsigned char> marks(mol->GetAtomIndexLimit(), 0);
  XqAtomBase* first = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) {
    first = &atom;
    break;
  }
  // Marking passes through heteroatoms but stays within the component: the four atoms of OCCN are
  // marked, the two of CCl are not.
  MarkReachable(*first, marks);
  std::string text;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*mol)) text += marks[atom.GetIndex()] ? '1' : '0';
  EXPECT_EQ(text, "111100");

  // Puts both components into one zone, so the counts below cover the whole molecule.
  ZoneOfAtom zones(mol->GetAtomIndexLimit(), 7);
  HeteroCounts counts;
  CountZoneHeteroatoms(counts, *mol, zones, 7);
  EXPECT_EQ(counts[1], 1u);  // Cl
  EXPECT_EQ(counts[4], 1u);  // O
  EXPECT_EQ(counts[8], 1u);  // N
  // Rank and count position are separate scales: nitrogen is counted at position 8 but has rank
  // 19. Carbon ranks 0.
  EXPECT_EQ(HeteroRank(7), 19u);
  EXPECT_EQ(HeteroRank(52), 2u);
  EXPECT_EQ(HeteroRank(6), 0u);
  EXPECT_EQ(HeteroRank(26), 1u);
}

// Zone 1 and 2 as given; 0 unused.
int Compare(const ZoneStats& a, const ZoneStats& b, const HeteroCounts& ha, const HeteroCounts& hb,
            const unsigned char* style) {
  // The placeholder at 0 lets zone numbers serve as indices. A result of 1 means that the first
  // zone is senior, -1 the second, and 0 a tie.
  std::vector<ZoneStats> stats{ZoneStats{}, a, b};
  std::vector<HeteroCounts> hetero{HeteroCounts{}, ha, hb};
  return ZoneCompare(1, stats, hetero, 2, style);
}

// Nothing is derived here: the rank and heteroatom count must be chosen to fit the HeteroCounts
// passed alongside.
ZoneStats Ring(unsigned atoms, unsigned bonds, unsigned rank, unsigned hetero, unsigned hydrogens) {
  ZoneStats z;
  z.isRing = 1;
  z.atomCount = atoms;
  z.bondCount = bonds;
  z.heteroRank = rank;
  z.heteroCount = hetero;
  z.hydrogenCount = hydrogens;
  return z;
}

ZoneStats Carbon(unsigned atoms, unsigned multiple, unsigned doubles) {
  ZoneStats z;
  z.atomCount = atoms;
  z.multipleBonds = multiple;
  z.doubleBonds = doubles;
  return z;
}

// An earlier criterion settles the matter whatever the later ones say, so a pair testing a late
// criterion has to tie on those before it.
TEST(ZoneCompare, CriteriaInOrder) {
  const StyleRecord plain{}, traditional{3};
  HeteroCounts none{}, nitrogen{}, oxygen{}, twoN{};
  nitrogen[8] = 1;
  oxygen[4] = 1;
  twoN[8] = 2;
  const ZoneStats pyridine = Ring(6, 6, 19, 1, 5), benzene = Ring(6, 6, 0, 0, 6);
  EXPECT_EQ(Compare(pyridine, benzene, nitrogen, none, plain), 1);
  EXPECT_EQ(Compare(benzene, pyridine, none, nitrogen, plain), -1);
  // more suffixes first
  ZoneStats benzeneWithSuffix = benzene;
  // One suffix outweighs the nitrogen, which would otherwise make pyridine senior as in the checks
  // above.
  benzeneWithSuffix.suffixCount = 1;
  EXPECT_EQ(Compare(benzeneWithSuffix, pyridine, none, nitrogen, plain), 1);
  // a ring system beats a carbon zone of equal rank 0; a higher rank beats the ring
  EXPECT_EQ(Compare(Carbon(10, 0, 0), benzene, none, none, plain), -1);
  EXPECT_EQ(Compare(benzene, Carbon(10, 0, 0), none, none, plain), 1);
  // nitrogen beats oxygen rings; then the first element present in one only
  const ZoneStats furan = Ring(5, 5, 5, 1, 4), pyrrole = Ring(5, 5, 19, 1, 5);
  EXPECT_EQ(Compare(furan, pyrrole, oxygen, nitrogen, plain), -1);
  HeteroCounts sulfur{};
  sulfur[5] = 1;
  EXPECT_EQ(Compare(Ring(5, 5, 5, 1, 4), Ring(5, 5, 4, 1, 4), oxygen, sulfur, plain), 1);
  // more rings, more atoms, more heteroatoms, larger counts, fewer hydrogens
  EXPECT_EQ(Compare(Ring(10, 11, 0, 0, 8), benzene, none, none, plain), 1);
  // The ring count follows from bonds - atoms + 1. The pair above has 11 - 10 + 1 = 2 rings
  // against 1; here both have one ring, so the seventh atom decides.
  EXPECT_EQ(Compare(Ring(7, 7, 0, 0, 8), benzene, none, none, plain), 1);
  EXPECT_EQ(Compare(Ring(6, 6, 19, 2, 4), pyridine, twoN, nitrogen, plain), 1);
  EXPECT_EQ(Compare(Ring(6, 6, 0, 0, 4), benzene, none, none, plain), 1);
  EXPECT_EQ(Compare(benzene, benzene, none, none, plain), 0);
  // carbon zones: multiple bonds first only under flag 3
  EXPECT_EQ(Compare(Carbon(4, 1, 1), Carbon(5, 0, 0), none, none, traditional), 1);
  // The same pair with the opposite result: without flag 3 the longer chain of five wins over four
  // carbons with a double bond.
  EXPECT_EQ(Compare(Carbon(4, 1, 1), Carbon(5, 0, 0), none, none, plain), -1);
  EXPECT_EQ(Compare(Carbon(5, 1, 1), Carbon(5, 1, 0), none, none, plain), 1);
  // then substituent bonds
  ZoneStats branched = Carbon(5, 0, 0);
  // Both chains have five carbons and no multiple bonds, which leaves the substituent bonds, 2
  // against 0, to decide.
  branched.substituentBonds = 2;
  EXPECT_EQ(Compare(branched, Carbon(5, 0, 0), none, none, plain), 1);
}

}  // namespace
