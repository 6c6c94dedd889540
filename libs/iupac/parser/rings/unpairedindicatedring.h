// A ring named with an indicated hydrogen that leaves another of its atoms
// without a double bond ("4H-1,3-dioxole", "3H-furan"): no compound has
// that ring, and giving the stranded atom a hydrogen the name does not write
// would read a hydro ring the name does not name.
#ifndef XQIUPAC_UNPAIREDINDICATEDRING_H
#define XQIUPAC_UNPAIREDINDICATEDRING_H

#include <functional>

#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether the ring atoms of fragment, a monocycle, that still want a double
// bond once its indicated hydrogen is placed cannot all pair along its
// aromatic bonds. A carbon between two ring chalcogens keeps the hydrogens
// usage gives it ("4H-1,3-dioxine"). False for a fused ring, or where the
// fragment holds a charged atom or an element of unusual ring valence: the
// ring's settling decides. prefixBonds(atom) gives the bond orders of the
// located prefixes that name atom: on an atom without hydrogen they take the
// place of the double bond ("2-phenyl-3H-pyridazine").
bool IndicatedHydrogenLeavesRingUnpaired(
    const Fragment& fragment,
    const std::function<unsigned(const XqChem::XqAtomBase&)>& prefixBonds);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNPAIREDINDICATEDRING_H
