// Lone non-metal atoms named with an oxidation or charge number
// ("sulfur(VI) fluoride", "sulfur(6+) fluoride").
#ifndef XQIUPAC_STOCKBINARIES_H
#define XQIUPAC_STOCKBINARIES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// False (with a message) when a lone non-metal atom keeps a positive charge
// beside an anion ("sulfur(VI) sulfate", "nitrogen(3+) nitrate"): no salt
// holds such an ion, and the halide and chalcogenide words that bond to the
// atom have taken theirs already.
bool NoBareNonMetalCation(const XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_STOCKBINARIES_H
