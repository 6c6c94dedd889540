// Unlocated prefixes beside located ones on one ring.
#include "prefixes/locatedringplaces.h"

#include <algorithm>

#include "prefixes/heldringplaces.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The most located groups weighed, as many as a ring place holder keeps.
constexpr std::size_t kMostLocatedPrefixes = 6;

}  // namespace

bool UnsaturatedSixCarbonRing(const std::vector<const XqAtomBase*>& ring) {
  if (ring.size() != 6) return false;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() != 6) return false;
    bool unsaturated = false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (std::find(ring.begin(), ring.end(), bond.GetNbr(atom)) != ring.end() &&
          (bond.IsAromatic() || bond.GetOrder() == 2))
        unsaturated = true;
    if (!unsaturated) return false;
  }
  return true;
}

bool LocatedSinglePrefix(const PendingAttachment& r) {
  return r.atom && r.kind == 1 && !r.gathered && !r.alternative &&
         r.locant > Role::SecondDoubleBond;
}

bool LocatedPrefixPlacesOnRing(Fragment& fragment, const PendingAttachment* list,
                               const std::vector<const XqAtomBase*>& ring,
                               std::vector<LocatedRingGroup>& located) {
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!LocatedSinglePrefix(*r)) continue;
    const XqAtomBase* place = FindAtomByLocant(r->locant, &fragment, 1, nullptr, 0);
    if (!place || place->GetImplicitHCount() == 0 || located.size() == kMostLocatedPrefixes ||
        std::find(ring.begin(), ring.end(), place) == ring.end())
      return false;
    located.push_back({place, r->atom, 1});
  }
  return true;
}

bool UnlocatedBesideLocatedFitMoreThanOneWay(const std::vector<const XqAtomBase*>& ring,
                                             const PendingAttachment* list, unsigned count,
                                             const std::vector<LocatedRingGroup>& located,
                                             const XqAtomBase* marked) {
  if (count == 0 || located.empty()) return false;
  // One group on a benzene ring: its free places weighed by a turn or
  // mirror of the ring that keeps every group, of each shape, in place.
  if (count == 1 && UnsaturatedSixCarbonRing(ring))
    return OneGroupOnRingFitsMoreThanOneWay(ring, 1, located, marked);
  // Otherwise the located places are taken while the classes are drawn.
  HeldRingPlaces held;
  for (const LocatedRingGroup& l : located)
    if (!held.Hold(const_cast<XqAtomBase*>(l.place))) return false;
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring, marked), marked);
  if (free.fusedBridgehead || count > free.count) return false;
  // The classes count a located group's hydrogens, not its shape: unlike
  // groups leave no two free places known to be alike.
  const std::vector<unsigned> locatedKey = GroupShapeKey(*located.front().group);
  const bool locatedAlike = std::all_of(
      located.begin() + 1, located.end(),
      [&locatedKey](const LocatedRingGroup& l) { return GroupShapeKey(*l.group) == locatedKey; });
  if (free.alike && locatedAlike) return false;
  if (count < free.count) return true;
  // Filled: one molecule where the unlocated groups are copies of one.
  const PendingAttachment* first = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || !IsUnlocatedRole(r->locant)) continue;
    if (!first) first = r;
    else if (GroupShapeKey(*r->atom) != GroupShapeKey(*first->atom)) return true;
  }
  return false;
}

bool UnlocatedStretchOnly(const PendingAttachment* list) {
  if (!list) return false;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (!r->atom || r->segment == 0 || r->alternative || !IsUnlocatedRole(r->locant)) return false;
  return true;
}

namespace {

// Whether every atom of ring is a carbon with two ring neighbours and no
// ring bond but single ones: a cycloalkane, whose places are all alike.
bool CycloalkaneRing(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() != 6) return false;
    unsigned ringNbrs = 0;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), bond.GetNbr(atom)) == ring.end()) continue;
      if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
      ++ringNbrs;
    }
    if (ringNbrs != 2) return false;
  }
  return true;
}

// Whether atom bears a group off ring.
bool BearsGroupOffRing(const std::vector<const XqAtomBase*>& ring, const XqAtomBase& atom) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (std::find(ring.begin(), ring.end(), &nbr) == ring.end()) return true;
  return false;
}

}  // namespace

bool StretchBesideBondedGroupsFitsMoreThanOneWay(const std::vector<const XqAtomBase*>& ring,
                                                 const PendingAttachment* list, unsigned count,
                                                 const XqAtomBase* marked, const XqAtomBase* one) {
  const bool benzene = UnsaturatedSixCarbonRing(ring);
  if (!marked && one && one->GetImplicitHCount() != 0 && !BearsGroupOffRing(ring, *one) &&
      (benzene || CycloalkaneRing(ring)))
    return false;
  if (count == 1 && benzene) return OneGroupOnRingFitsMoreThanOneWay(ring, 1, {}, marked);
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring, marked), marked);
  if (free.fusedBridgehead || count > free.count) return false;
  // The classes count the bonds off each atom, not the groups' shapes.
  std::vector<unsigned> groupKey;
  bool groupsAlike = true;
  for (const XqAtomBase* atom : ring) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), &nbr) != ring.end()) continue;
      std::vector<unsigned> key = GroupShapeKey(nbr);
      if (groupKey.empty()) groupKey = std::move(key);
      else if (key != groupKey) groupsAlike = false;
    }
  }
  if (free.alike && groupsAlike) return false;
  if (count < free.count) return true;
  for (const PendingAttachment* r = list->next; r; r = r->next)
    if (GroupShapeKey(*r->atom) != GroupShapeKey(*list->atom)) return true;
  return false;
}

}  // namespace XqIUPAC
