// One unlocated group on the ring of a trivially named heteroaromatic acid.
// The stem names the ring but not the group's place: 2- and
// 6-aminonicotinamide are both in use (the second the well-known one), as
// are 2-, 5- and 6-chloronicotinic acid; orotic acid has its two NH and
// C5 free ("methylorotic acid": 1-, 3- or 5-methyl; "aminoorotic acid" is
// the 5-amino acid, not the N-amino one the first free place gives). The
// acid ending has this rule from the ring-place checks; its amide, whose
// NH would otherwise take the group's turn, and its aldehyde, whose carbon
// keeps its hydrogen, are weighed here the same way. Rings whose free
// places are alike keep their reading.
#include "prefixes/heteroringacidplaces.h"

#include <algorithm>

#include "prefixes/loneunlocatedprefix.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool HeteroRingAcidPrefixPlaced(const NameScope& scope, const XqAtomBase& acyl, bool carbonGroups) {
  const PendingAttachment* lone = LoneUnlocatedPrefix(scope);
  if (!lone || (!carbonGroups && lone->atom->GetAtomicNum() == 6)) return true;
  const XqAtomBase* ringAtom = nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(acyl))
    if (nbr.GetAtomicNum() == 6 && AtomOnRing(nbr)) ringAtom = &nbr;
  if (!ringAtom) return true;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*ringAtom);
  if (CarbonOnlyRing(ring)) return true;  // carbocycles have their own rules
  if (FreeRingPlacesOf(ring, RingPlaceClasses(ring)).alike) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
      "is not defined (1- or 2-methylnaphthalene)\n");
  return false;
}

}  // namespace XqIUPAC
