// Statistics of the zones of a part and the choice of the parent zone.
#include "groupcodes.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/chainsearch.h"
#include "xqiupac/namingzones.h"
#include "xqiupac/prefixbuilders.h"
#include "xqiupac/ringpartname.h"
#include "xqiupac/substituentlist.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// Tallies atoms, bonds and suffix groups per zone, then picks the zone that ranks highest as
// parent. ChooseParentZone fills the statistics, scans the zones pairwise with ZoneCompare and,
// when the winner is a tied ring zone, lets BreakRingZoneTie compare substituent lists. Tables are
// indexed by zone number, with slot 0 for atoms in zone 0, and zones 1 to ringSystemCount are the
// rings. The overload here counts heteroatoms for just the two zones compared.
int ZoneCompare(unsigned x, const NamingState& state, const std::vector<ZoneStats>& stats,
                unsigned y) {
  std::vector<HeteroCounts> hetero(stats.size());
  CountZoneHeteroatoms(hetero[x], state.mol, state.zoneOfAtom, x);
  CountZoneHeteroatoms(hetero[y], state.mol, state.zoneOfAtom, y);
  return ZoneCompare(x, stats, hetero, y, state.style);
}

void CollectZoneStats(const NamingState& state, std::vector<ZoneStats>& stats) {
  stats.assign(state.zoneCount + 1, ZoneStats{});
  for (unsigned z = 1; z <= state.ringSystemCount && z < stats.size(); ++z) stats[z].isRing = 1;
  const auto zoneOf = [&](const XqAtomBase& a) { return state.zoneOfAtom[a.GetIndex()]; };
  for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
    ZoneStats& zs = stats[zoneOf(atom)];
    ++zs.atomCount;
    zs.hydrogenCount += atom.GetImplicitHCount();
    if (atom.GetAtomicNum() != 6) {
      ++zs.heteroCount;
      zs.heteroRank = std::max(zs.heteroRank, HeteroRank(atom.GetAtomicNum()));
    }
    // A bond between two zones is met from both of its ends, so it adds one to either zone's
    // count.
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
      if (zoneOf(nbr) != zoneOf(atom)) ++zs.substituentBonds;
  }
  if (state.seniorClass != GroupClass::None) {
    for (XqAtomBase& atom : XqChem::XqAtomsOf(state.mol)) {
      if (AtomClass(state, atom) != state.seniorClass) continue;
      // For these classes the suffix belongs to the zone across the double bond, so single-bonded
      // neighbours earn nothing and the general rule below is skipped.
      if (state.seniorClass == GroupClass::ImineOxide || state.seniorClass == GroupClass::Imine) {
        for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
          XqAtomBase& nbr = *bond.GetNbr(&atom);
          if (bond.GetOrder() == 2 && state.atomInfo[nbr.GetIndex()].groupCode >= 0)
            ++stats[zoneOf(nbr)].suffixCount;
        }
        continue;
      }
      bool any = false;
      // A group atom credits the zones of its coded neighbours: with two of them, in zones 1 and
      // 2, both gain one. Its own zone counts only when no neighbour qualifies.
      for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
        if (state.atomInfo[nbr.GetIndex()].groupCode < 0 || zoneOf(nbr) == 0) continue;
        ++stats[zoneOf(nbr)].suffixCount;
        any = true;
      }
      if (!any) ++stats[zoneOf(atom)].suffixCount;
    }
  }
  for (XqBondBase& bond : XqChem::XqBondsOf(state.mol)) {
    const unsigned z = zoneOf(*bond.GetBeginAtom());
    if (z != zoneOf(*bond.GetEndAtom())) continue;
    ++stats[z].bondCount;
    // Ring bonds stay in bondCount but never reach the unsaturation counts; a double bond outside
    // a ring raises both multipleBonds and doubleBonds.
    if (bond.IsInRing()) continue;
    const unsigned order = bond.GetOrder();
    if (order >= 2 && order <= 4) ++stats[z].multipleBonds;
    if (order == 2) ++stats[z].doubleBonds;
  }
}

unsigned ChooseParentZone(NamingState& state) {
  std::vector<ZoneStats> stats;
  CollectZoneStats(state, stats);
  const unsigned zoneCount = state.zoneCount;
  if (state.traceLevel >= 1)
    for (unsigned z = 1; z <= zoneCount; ++z)
      XqSystem::XqGlobalErrorHandler.Info(
          "zone #%d: ring=%c suffix=%d atoms=%d hetero=%d hcount=%d subst=%d", z,
          stats[z].isRing ? 'Y' : 'N', stats[z].suffixCount, stats[z].atomCount,
          stats[z].heteroCount, stats[z].hydrogenCount, stats[z].substituentBonds);
  std::vector<HeteroCounts> hetero(zoneCount + 1);
  for (unsigned z = 1; z <= zoneCount; ++z)
    CountZoneHeteroatoms(hetero[z], state.mol, state.zoneOfAtom, z);
  // With fewer than two zones the loop is skipped and 1 is returned. Only a strictly better zone
  // replaces best, so the lowest number wins among equals.
  unsigned best = 1, ties = 0;
  for (unsigned z = 2; z <= zoneCount; ++z) {
    const int r = ZoneCompare(z, stats, hetero, best, state.style);
    if (r > 0) {
      best = z;
      ties = 0;
    } else if (r == 0) {
      ++ties;
    }
  }
  if (ties != 0) {
    // The scan kept only a tie count, so the flags are set by comparing again with the final best,
    // which flags itself too.
    for (unsigned z = 1; z <= zoneCount; ++z)
      stats[z].tied = ZoneCompare(z, stats, hetero, best, state.style) == 0;
    if (best <= state.ringSystemCount) best = BreakRingZoneTie(state, stats, best);
  }
  return best;
}

namespace {

void RingZoneList(NamingState& state, unsigned zone, SubstituentList& list) {
  RingPartName ring;
  NameRingPart(state, ring, zone);
  std::string text;
  bool parentheses = true;
  RingZonePrefixes(state, text, zone, parentheses, list, false);
}

}  // namespace

unsigned BreakRingZoneTie(NamingState& state, std::vector<ZoneStats>& stats, unsigned best) {
  if (state.seniorClass != GroupClass::None) return best;
  SubstituentList bestList;
  RingZoneList(state, best, bestList);
  // Starting after best is enough because the scan left it as the first of its equals.
  for (unsigned i = best + 1; i <= state.zoneCount; ++i) {
    if (!stats[i].tied) continue;
    SubstituentList list;
    RingZoneList(state, i, list);
    const int r = CompareSubstituentTotals(list, bestList);
    if (r > 0) {
      // Zones from the old best up to i lose their flags, since those still tied had only matched
      // the list that i has just beaten.
      for (unsigned z = best; z < i; ++z) stats[z].tied = 0;
      best = i;
      bestList = std::move(list);
    } else if (r < 0) {
      stats[i].tied = 0;
    }
  }
  return best;
}

}  // namespace XqIUPAC
