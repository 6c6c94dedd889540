// Unlocated prefixes before a conjunctive name ("chlorobenzeneacetic acid"):
// the ring takes them by a number, the chain by a Greek letter, and the name
// gives neither.
#ifndef XQIUPAC_CONJUNCTIVEUNLOCATEDPREFIX_H
#define XQIUPAC_CONJUNCTIVEUNLOCATEDPREFIX_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

struct NameScope;

// Whether a prefix without a locant waits in scope (its records before the
// marker, which belong to the parent) where both the ring of `join` (the
// ring atom the chain is bonded to) and the chain's carbons have a hydrogen
// for it. The message is said here. Where only one of them has room (a ring
// its located prefixes fill, an oxo group that no aromatic CH takes) the
// name gives the place and nothing is said.
bool UnlocatedPrefixBeforeConjunctiveChainOpen(const NameScope& scope,
                                               const XqChem::XqAtomBase& join,
                                               const std::vector<XqChem::XqAtomBase*>& chain);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CONJUNCTIVEUNLOCATEDPREFIX_H
