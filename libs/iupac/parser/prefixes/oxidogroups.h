// Oxido prefixes that name an oxide on a neutral S, Se or Te.
#ifndef XQIUPAC_OXIDOGROUPS_H
#define XQIUPAC_OXIDOGROUPS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Every terminal O- on a neutral, non-aromatic S, Se or Te with three or
// more single bonds (and no double bond) becomes a double-bonded oxygen.
void ReadOxidoAsOxide(XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_OXIDOGROUPS_H
