// Unlocated hydro prefixes on a benzene ring with a group.
#include "loop/hydrobenzenebonds.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool UnlocatedHydroLeaveBenzeneBondsOpen(std::span<XqAtomBase* const> hydrogenated,
                                         const XqAtomBase* excluded) {
  // Six hydrogens leave no double bond ("hexahydrophenol").
  if (hydrogenated.size() != 2 && hydrogenated.size() != 4) return false;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*hydrogenated[0]);
  if (ring.size() != 6) return false;
  for (const XqAtomBase* atom : hydrogenated)
    if (!AtomAmong(ring, atom)) return false;
  unsigned withGroup = 0;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() != 6 || atom->GetFormalCharge() != 0) return false;
    bool group = atom == excluded;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) group = group || !AtomAmong(ring, &nbr);
    if (group) ++withGroup;
  }
  // Without a group, or with one on every atom, the places are alike
  // ("tetrahydrobenzene" is cyclohexene).
  if (withGroup == 0 || withGroup == ring.size()) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated hydro prefixes on a benzene ring with a group: where the double bonds left "
      "go is not named (tetrahydrophenol: cyclohex-1-en-1-ol, cyclohex-2-en-1-ol or "
      "cyclohex-3-en-1-ol); write the hydro locants\n");
  return true;
}

}  // namespace XqIUPAC
