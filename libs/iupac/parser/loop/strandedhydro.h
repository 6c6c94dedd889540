// Unlocated hydro prefixes that leave a ring atom of the parent without a
// partner for its double bond ("decahydro-9H-fluorene": ten hydrogens on the
// first free atoms leave 8a and 9a apart).
#ifndef XQIUPAC_STRANDEDHYDRO_H
#define XQIUPAC_STRANDEDHYDRO_H

#include <span>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// The ring carbons next to the hydrogenated atoms that are still short of
// one bond and have no neighbour along an aromatic bond short of one bond
// either: the settling of the ring fills each with a hydrogen. Carbons in
// held (those a double-bonded group of the name takes) are not counted.
unsigned StrandedByHydro(std::span<XqChem::XqAtomBase* const> hydrogenated,
                         std::span<XqChem::XqAtomBase* const> held);

}  // namespace XqIUPAC

#endif  // XQIUPAC_STRANDEDHYDRO_H
