// The functional-group prefix cache of the structure-to-name engine: the
// prefix of the group that hangs on atom x, seen from the parent-side atom p.
// Answers are kept per NamingState, by canonical key and by bond direction.
#ifndef XQIUPAC_GROUPCACHE_H
#define XQIUPAC_GROUPCACHE_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/namingrecords.h"
#include "xqiupac/namingstate.h"

namespace XqIUPAC {

// Fills out with the group's key, prefix and flags: from the FunGrpName
// table, else named by rule. False when no name could be formed; the record
// then holds the placeholder "BLAH" with the flags 1, 1, 1, 0, and every
// later question for the same group answers false again.
bool CacheFunctionalGroup(NamingState& state, XqChem::XqAtomBase& p, XqChem::XqAtomBase& x,
                          GroupPrefix& out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_GROUPCACHE_H
