// Zones of a connected part for the structure-to-name engine: ring systems
// (zones 1..R) and connected acyclic carbon skeletons (R+1..Z), their
// statistics, and the comparison that chooses the parent zone.
#ifndef XQIUPAC_NAMINGZONES_H
#define XQIUPAC_NAMINGZONES_H

#include <array>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Per-zone statistics (record 0 collects the atoms of no zone).
struct ZoneStats {
  unsigned heteroRank = 0;        // highest HeteroRank of the zone's atoms
  unsigned suffixCount = 0;       // attachments of the senior characteristic group
  unsigned substituentBonds = 0;  // neighbours in another zone
  unsigned heteroCount = 0;       // atoms that are not carbon
  unsigned atomCount = 0;
  unsigned hydrogenCount = 0;     // implicit hydrogens
  unsigned multipleBonds = 0;     // non-ring bonds of order 2 to 4 inside the zone
  unsigned doubleBonds = 0;       // non-ring bonds of order 2 inside the zone
  unsigned bondCount = 0;         // bonds with both atoms in the zone
  unsigned char tied = 0;
  unsigned char isRing = 0;
};

// Counters of the heteroatoms of a zone, in the seniority order F, Cl, Br,
// I, O, S, Se, Te, N, P, As, Sb, Bi, Si, Ge, Sn, Pb, B, Al, Ga, In, Tl.
using HeteroCounts = std::array<unsigned, 22>;

// The zone of every atom, by atom index (0: no zone).
using ZoneOfAtom = std::vector<unsigned>;

// Rank of a non-carbon atom in the choice of a parent zone: N 19 down to
// Te 2, any other non-carbon 1, carbon 0.
unsigned HeteroRank(unsigned atomicNum);

// Gives every acyclic carbon of zone 0 a carbon zone after the ring systems;
// returns the last zone number.
unsigned NumberCarbonZones(const XqChem::XqMolBase& mol, ZoneOfAtom& zoneOfAtom,
                           unsigned ringSystemCount);
// Gives zone to every carbon reached from atom through carbons of zone 0.
void FloodCarbonZone(XqChem::XqAtomBase& atom, ZoneOfAtom& zoneOfAtom, unsigned zone);
// Marks (by atom index) every atom reachable from atom.
void MarkReachable(const XqChem::XqAtomBase& atom, std::vector<unsigned char>& marks);

// The heteroatom counters of one zone.
void CountZoneHeteroatoms(HeteroCounts& counts, const XqChem::XqMolBase& mol,
                          const ZoneOfAtom& zoneOfAtom, unsigned zone);

// 1 when zone x is the better parent, -1 when y is, 0 on a tie; hetero
// holds the counters of every zone.
int ZoneCompare(unsigned x, const std::vector<ZoneStats>& stats,
                const std::vector<HeteroCounts>& hetero, unsigned y, NamingStyle style);

// The same comparison on the zones of a part: the heteroatom counters of the
// two zones are counted from the state.
int ZoneCompare(unsigned x, const NamingState& state, const std::vector<ZoneStats>& stats,
                unsigned y);

// Fills the statistics of zones 0..Z of the part (record 0: atoms of no zone).
void CollectZoneStats(const NamingState& state, std::vector<ZoneStats>& stats);
// The parent zone of a part with two or more zones.
unsigned ChooseParentZone(NamingState& state);
// Among the tied ring zones from best on, the one with the better substituents.
unsigned BreakRingZoneTie(NamingState& state, std::vector<ZoneStats>& stats, unsigned best);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMINGZONES_H
