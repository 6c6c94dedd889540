// Glycerol's hydroxy groups, which its acyl esters and its halohydrins take
// the place of.
#ifndef XQIUPAC_GLYCEROLHYDROXY_H
#define XQIUPAC_GLYCEROLHYDROXY_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// The oxygen of the hydroxy on a carbon: bonded to it alone and bearing a
// hydrogen; null for none (or no carbon).
XqChem::XqAtomBase* HydroxyOxygenOn(XqChem::XqAtomBase* carbon);

}  // namespace XqIUPAC

#endif  // XQIUPAC_GLYCEROLHYDROXY_H
