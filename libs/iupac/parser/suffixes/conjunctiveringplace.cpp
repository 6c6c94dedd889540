// The place of an unlocated conjunctive chain on a saturated ring
// ("oxiranemethanol", "1,4-dioxanemethanol").
#include "suffixes/conjunctiveringplace.h"

#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"

namespace XqIUPAC {

bool RingFreePlacesAllAlike(const XqChem::XqAtomBase& atom) {
  const std::vector<const XqChem::XqAtomBase*> ring = RingSystemOf(atom);
  if (ring.size() < 3) return false;
  const std::vector<unsigned> classes = RingPlaceClasses(ring);
  return FreeRingPlacesOf(ring, classes).alike;
}

}  // namespace XqIUPAC
