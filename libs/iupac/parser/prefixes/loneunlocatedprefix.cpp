// The one unlocated prefix a trivially named parent waits for.
#include "prefixes/loneunlocatedprefix.h"

#include <initializer_list>

#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

// Counts the unlocated records over both lists together, so one in pending and one in resolved
// already give null.
const PendingAttachment* LoneUnlocatedPrefix(const NameScope& scope, unsigned firstAtom,
                                             bool doubleBondToo) {
  const PendingAttachment* unlocated = nullptr;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      // The atom test comes first because the index is read through it; records without an atom or
      // with a locant don't count against the lone one.
      if (!r->atom || !IsUnlocatedRole(r->locant) || r->atom->GetIndex() < firstAtom) continue;
      if (unlocated) return nullptr;
      unlocated = r;
    }
  }
  // Tested only after the scan, so a gathered or double-bonded record still counts as a second
  // prefix and rules out the other.
  if (!unlocated || unlocated->gathered) return nullptr;
  if (unlocated->kind != 1 && !(doubleBondToo && unlocated->kind == 2)) return nullptr;
  return unlocated;
}

}  // namespace XqIUPAC
