// Unlocated hydro prefixes on a benzene ring with a group ("tetrahydrophenol",
// "dihydroaniline"): the double bonds they leave may sit beside the group,
// next to it or across the ring (cyclohex-1-en-1-ol, cyclohex-2-en-1-ol,
// cyclohex-3-en-1-ol), and the name does not say which.
#ifndef XQIUPAC_HYDROBENZENEBONDS_H
#define XQIUPAC_HYDROBENZENEBONDS_H

#include <span>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Whether hydrogenated, the atoms that unlocated hydro prefixes reached,
// are two or four atoms of one six-membered carbon ring that stands alone
// and that carries a group on some of its atoms but not on all: excluded,
// the bonding atom of a substituent, counts as a group. Says the message
// then.
bool UnlocatedHydroLeaveBenzeneBondsOpen(std::span<XqChem::XqAtomBase* const> hydrogenated,
                                         const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDROBENZENEBONDS_H
