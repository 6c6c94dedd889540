// A locant inside a bracket that holds one group and no parent names a place
// of no parent: the bracket's place is the locant before it. Buffer names
// such as "N-(2-acetamido)iminodiacetic acid" mean the acetamide bound at its
// carbon 2 (N-(2-amino-2-oxoethyl)), which the group word acetamido, bound at
// its nitrogen, does not say; reading the bracket as the group alone would
// drop the locant and give another compound.
#include "loop/bracketlonegrouplocant.h"

#include <utility>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether carbon `position` of the open chain that starts at the group's
// bonding carbon carries a ring: the locant restates the ring's place that
// the group word gives itself ("(2-phenethyl)" is 2-phenylethyl).
bool LocantRestatesRingPlace(const XqAtomBase& first, unsigned position) {
  const XqAtomBase* previous = nullptr;
  const XqAtomBase* at = &first;
  for (unsigned i = 1;; ++i) {
    if (at->GetAtomicNum() != 6 || AtomOnRing(*at)) return false;
    const XqAtomBase* next = nullptr;
    bool ring = false;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*at)) {
      if (&nbr == previous) continue;
      if (AtomOnRing(nbr)) {
        ring = true;
      } else if (nbr.GetAtomicNum() == 6) {
        if (next) return false;
        next = &nbr;
      }
    }
    if (i == position) return ring;
    if (!next) return false;
    previous = std::exchange(at, next);
  }
}

}  // namespace

bool LoneBracketGroupLocantUnplaced(const PendingAttachment& group, const NameScope& outer) {
  // Locant 1 names the group's first atom, where it is bound ("N-(1-propanoyl)"):
  // reading it so gives what the name can mean.
  if (group.next || !IsPlainNumericLocant(group.locant) || LocantNumber(group.locant) == 1)
    return false;
  if (outer.count == 0 && outer.multiplier == 1) return false;
  if (LocantRestatesRingPlace(*group.atom, LocantNumber(group.locant))) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant %u inside brackets that hold one group and no parent names no place of the "
      "group: its place is the locant before the brackets (an acetamide bound at its carbon 2 "
      "is 2-amino-2-oxoethyl, not 2-acetamido)\n",
      static_cast<unsigned>(LocantNumber(group.locant)));
  return true;
}

}  // namespace XqIUPAC
