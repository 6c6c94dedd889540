// Unlocated groups on a partly hydrogenated fused ring.
#include "prefixes/hydroringplaces.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

HydroRingOpen UnlocatedGroupsOnHydroRingOpen(const Fragment& fragment,
                                             const PendingAttachment* list,
                                             const XqAtomBase* excluded) {
  constexpr HydroRingOpen no = HydroRingOpen::No;
  bool hydro = false;
  unsigned count = 0;
  const PendingAttachment* first = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->kind == 5 && r->hydroPrefix) {
      hydro = true;
      continue;
    }
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) continue;
    if (r->gathered || r->alternative) return no;
    if (!first) first = r;
    ++count;
  }
  if (!hydro || count == 0) return no;
  const std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  if (ring.empty()) return no;
  const HydroRingOpen open = FusedRingSystem(ring) ? HydroRingOpen::Fused : HydroRingOpen::OneRing;
  const XqAtomBase* ringNH = nullptr;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return no;
    if (atom->GetAtomicNum() == 7 && atom->GetImplicitHCount() != 0 && atom != excluded)
      ringNH = atom;
  }
  // The NH takes carbon and acyl groups by usage ("methyltetrahydroquinoline"
  // is the 1-methyl compound); where the group would go to a ring carbon
  // instead ("methyltetrahydroisoquinoline": C1 before N2), the name is as
  // open as on a ring without one.
  if (ringNH) {
    const XqAtomBase* target =
        FindAtomByLocant(first->locant, &const_cast<Fragment&>(fragment), 1, excluded, 0);
    if (!target || target == ringNH) return no;
  }
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring, excluded), excluded);
  if (free.alike || count > free.count) return no;
  // A bridgehead with a hydrogen keeps the reading only where the group
  // takes it first; decalin's first place is C1, not C4a ("decahydro-
  // naphthalenol": the 1- or the 2-ol).
  if (free.bridgehead) {
    const XqAtomBase* target =
        FindAtomByLocant(first->locant, &const_cast<Fragment&>(fragment), 1, excluded, 0);
    if (!target || target->GetExplicitDegree() >= 3) return no;
  }
  // Copies fill the ring only where they take every hydrogen of its free
  // places, two on each CH2 of the saturated ring.
  unsigned hydrogens = 0;
  for (const XqAtomBase* atom : ring)
    if (atom != excluded) hydrogens += atom->GetImplicitHCount();
  if (count < hydrogens) return open;
  const std::vector<unsigned> key = GroupShapeKey(*first->atom);
  for (const PendingAttachment* r = first->next; r; r = r->next)
    if (r->atom && r->kind == 1 && IsUnlocatedRole(r->locant) && GroupShapeKey(*r->atom) != key)
      return open;
  return no;
}

}  // namespace XqIUPAC
