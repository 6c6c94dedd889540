// Whether a benzene ring bears the O or S of an open-chain ether, the group
// of anisole, phenetole, thioanisole and veratrole.
#ifndef XQIUPAC_RINGCHAINETHER_H
#define XQIUPAC_RINGCHAINETHER_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Whether an atom of ring (a ring system, as RingSystemOf gives it) bears a
// neutral O or S off any ring that is bonded to one more atom: an ether or
// thioether group of the parent ("chloroanisole" names the 2-, 3- and
// 4-isomers alike). The O of a ring fused on (safrole's dioxole) is none.
bool RingBearsChainEther(const std::vector<const XqChem::XqAtomBase*>& ring);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGCHAINETHER_H
