// Ether and thioether groups on a benzene ring.
#include "prefixes/ringchainether.h"

#include <algorithm>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// Looks one bond out from each ring atom and stops at the first match; an empty ring gives false.
bool RingBearsChainEther(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      const unsigned z = nbr.GetAtomicNum();
      // Anisole's O passes with two neighbours and no hydrogen; phenol's O has one neighbour, a
      // sulfonic acid's S four.
      if ((z == 8 || z == 16) && nbr.GetExplicitDegree() == 2 && nbr.GetImplicitHCount() == 0 &&
          nbr.GetFormalCharge() == 0 && !AtomOnRing(nbr)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace XqIUPAC
