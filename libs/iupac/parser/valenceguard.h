// The valence guard of name reading: no name may give a non-metal more
// bonds than its highest usual valence.
#ifndef XQIUPAC_VALENCEGUARD_H
#define XQIUPAC_VALENCEGUARD_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// False, with a message naming the atom, when an atom of a non-metal is
// above its highest usual valence (each unit of charge allows one more), or
// when a neutral nitrogen or phosphorus has four bonds.
bool WithinUsualValences(const XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_VALENCEGUARD_H
