// Unlocated prefixes on the chain of a diacid's anion word whose ester
// groups make its two acid groups differ: "1-methyl hydrogen
// hydroxybutanedioate" is the methyl ester beside the hydroxy group or
// away from it, and the name gives no locant to tell which.
#ifndef XQIUPAC_DIOATEPREFIXSIDES_H
#define XQIUPAC_DIOATEPREFIXSIDES_H

#include "xqiupac/scopestack.h"

namespace XqChem {
class XqAtomBase;
class XqMolBase;
}  // namespace XqChem

namespace XqIUPAC {

// Whether list (the chain's waiting records, the ester groups taken) holds
// an unlocated group for the chain.
bool UnlocatedChainPrefixWaiting(const PendingAttachment* list);

// `acyl1`/`oxygen1` and `acyl2`/`oxygen2` are the two acid groups of the
// anion word once its groups are placed, after unlocated prefixes took
// their places on the chain. True where the acid groups' groups (ester
// group, hydrogen or charge), exchanged, give the same molecule; else false
// with the message: the prefixes' places beside the ester are not named.
bool UnlocatedPrefixBesideEsterSidesNamed(XqChem::XqMolBase& mol, const XqChem::XqAtomBase& acyl1,
                                          XqChem::XqAtomBase& oxygen1,
                                          const XqChem::XqAtomBase& acyl2,
                                          XqChem::XqAtomBase& oxygen2);

}  // namespace XqIUPAC

#endif  // XQIUPAC_DIOATEPREFIXSIDES_H
