// A ring named without indicated hydrogen whose "-ium" cation leaves it no
// hydrogen to place: "methylquinolizinium" names the cation of a ring whose
// every atom takes a double bond, and an unlocated group on it has only the
// question of its place left open.
#ifndef XQIUPAC_CATIONPAIREDRING_H
#define XQIUPAC_CATIONPAIREDRING_H

#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether the parent ring system of fragment holds a cation on a ring atom
// without hydrogen (the fusion nitrogen of quinolizinium) and, so charged,
// pairs all its atoms in double bonds: an even count of its atoms but the
// neutral chalcogens of two bonds and the neutral nitrogens of three, which
// take none. False at once where no ring atom is charged.
bool CationLeavesRingPaired(const Fragment& fragment);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CATIONPAIREDRING_H
