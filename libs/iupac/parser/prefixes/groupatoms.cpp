/*
 * Gathers a group's atoms breadth-first over their bonds, start first, without stepping onto the
 * parent.
 */
#include "prefixes/groupatoms.h"

#include <algorithm>

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

std::vector<const XqAtomBase*> GroupAtoms(const XqAtomBase* start, const XqAtomBase* parent) {
  std::vector<const XqAtomBase*> seen{start};
  // The list doubles as the queue and grows inside the loop; skipping atoms already listed ends
  // the walk on rings.
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = b.GetNbr(seen[i]);
      if (nbr != parent && std::find(seen.begin(), seen.end(), nbr) == seen.end())
        seen.push_back(nbr);
    }
  }
  return seen;
}

}  // namespace XqIUPAC
