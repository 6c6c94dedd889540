// Unlocated charge endings whose places the parent leaves open.
#include "suffixes/unlocatedchargeendings.h"

#include <vector>

#include "prefixes/ringplaceclasses.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool WarnOpenPlaces() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated charge endings (ide, uide, ylium) on a parent whose places for them are not "
      "alike: their positions are not defined (propane-1,3-diide, naphthalen-2-ide)\n");
  return false;
}

}  // namespace

bool ChainChargeEndingsPlaced(unsigned copies, unsigned length) {
  if (copies <= 1 || length <= 1 || copies == length) return true;
  return WarnOpenPlaces();
}

bool RingChargeEndingsPlaced(const Fragment& fragment, unsigned copies,
                             const XqChem::XqAtomBase& target) {
  if (copies > 1) return copies >= fragment.SlotCount() || WarnOpenPlaces();
  // One ending on an aromatic carbocycle; a ring with an indicated hydrogen
  // gives it its saturated carbon (inden-1-ide), and heteroaromatic rings
  // keep their readings.
  if (target.GetAtomicNum() != 6 || !HasAromaticBond(target)) return true;
  const std::vector<const XqChem::XqAtomBase*> ring = ParentRingSystem(fragment);
  if (ring.empty()) return true;
  for (const XqChem::XqAtomBase* atom : ring)
    if (atom->GetAtomicNum() != 6) return true;
  const FreeRingPlaces places = FreeRingPlacesOf(ring, RingPlaceClasses(ring));
  return places.alike || WarnOpenPlaces();
}

}  // namespace XqIUPAC
