// The carbanions of carbon parents.
#include "loop/carbanionplaces.h"

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

bool IsCarbanionOfCarbonParent(const XqChem::XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() >= 0) return false;
  // One carbon neighbour, by whatever bond order, is enough; a cyanide ion's carbon, bonded only
  // to nitrogen, gives false.
  for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 6) return true;
  return false;
}

}  // namespace XqIUPAC
