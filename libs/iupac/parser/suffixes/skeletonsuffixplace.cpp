// Suffixes whose place on a von Baeyer, spiro or replaced cycloalkane ring
// the name leaves open.
#include "suffixes/skeletonsuffixplace.h"

#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "suffixes/aromaticsuffixplace.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

bool SuffixPlaceOpenOnSkeletonRing(const Fragment& ring, const NameScope& scope, NameLexer& lexer) {
  if (scope.count != 0 || scope.multiplier != 1) return false;
  // A located prefix may leave the suffix one place; a hydro prefix changes
  // the ring.
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (!r->atom || !IsUnlocatedRole(r->locant)) return false;
  TokenCode suffix = 0;
  const XqChem::XqAtomBase* target =
      RingCarbonTakingSuffixAhead(const_cast<Fragment&>(ring), lexer, suffix);
  if (!target) return false;
  const std::vector<const XqChem::XqAtomBase*> atoms = RingSystemOf(*target);
  return !FreeRingPlacesOf(atoms, RingPlaceClasses(atoms)).alike;
}

}  // namespace XqIUPAC
