// An unlocated stretch before the located groups of phenoxy.
#include "prefixes/aryloxystretch.h"

#include "prefixes/arylgroupplaces.h"
#include "prefixes/locatedringplaces.h"

namespace XqIUPAC {

bool UnlocatedStretchOnPhenoxyOpen(const Fragment& fragment, const PendingAttachment* stretch,
                                   const XqChem::XqAtomBase& oxygen,
                                   const XqChem::XqAtomBase* link) {
  // Copies have the rule and message of copies on a ring.
  return UnlocatedStretchOnly(stretch) && !stretch->next &&
         UnlocatedPrefixesOnUnlikeGroupRingPlaces(fragment, stretch, &oxygen, link, false);
}

}  // namespace XqIUPAC
