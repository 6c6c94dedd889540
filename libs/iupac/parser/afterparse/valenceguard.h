// The valence guard of name reading: no name may give a non-metal more
// bonds than its highest usual valence.
#ifndef XQIUPAC_VALENCEGUARD_H
#define XQIUPAC_VALENCEGUARD_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// False, with a message naming the atom, when an atom of a non-metal is
// above its highest usual valence (each unit of charge allows one more), or
// when a neutral nitrogen, phosphorus, arsenic or antimony has four bonds,
// or a nitrogen with four neighbours has a fifth bond (unless the name
// states a bonding number, bondingNumberStated, and the nitrogen is neutral).
bool WithinUsualValences(const XqChem::XqMolBase& mol, bool bondingNumberStated = false);

// False, with the guard's message, when a neutral nitrogen, phosphorus,
// arsenic or antimony has four neighbours: a group named on a ring atom of
// the element that has no hydrogen for it. For a molecule whose bond orders
// are not known (no Kekule form was found), where the guard cannot count.
bool NoNeutralFourNeighbourPnictogen(const XqChem::XqMolBase& mol);

// The guard and the settling passes before it read the same atoms: one scan
// tells whether some atom is an anion or a neutral nitrogen with four bonds
// (then those passes have work, and the guard must look again after them:
// settlingNeeded, no message), else gives the guard's verdict (within, with
// the guard's message when false).
struct ValenceScan {
  bool settlingNeeded = false;
  bool within = true;
};
ValenceScan ScanValencesBeforeSettling(const XqChem::XqMolBase& mol,
                                       bool bondingNumberStated = false);

}  // namespace XqIUPAC

#endif  // XQIUPAC_VALENCEGUARD_H
