// Kekule assignment: bond orders from integer bond types (aromatic type 5
// becomes 1 or 2 so that every atom that needs one double bond has one).
#ifndef XQCHEM_XQKEKULE_H
#define XQCHEM_XQKEKULE_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

bool XqAssignKekuleBonds(XqMolBase& mol);

// Set-by-set search on prepared arrays (see XqAssignKekuleBonds): candidate
// bonds by bond index (null when fixed), atom states (-1 on no candidate,
// 0 needs a double bond, 1 needs none), bond states (0 open, 1 fixed) and the
// chosen orders. Writes the chosen orders only.
bool XqKekuleByComponents(XqBondBase** candidates, int* atomStates, unsigned atomLimit,
                          int* bondStates, unsigned bondLimit, unsigned char* orders);

}  // namespace XqChem

#endif  // XQCHEM_XQKEKULE_H
