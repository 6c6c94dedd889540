// Several unlocated groups before a phenone ("dimethylpropiophenone").
#ifndef XQIUPAC_PHENONECHAINCOPIES_H
#define XQIUPAC_PHENONECHAINCOPIES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After a phenone is built as parent (acyl its C=O carbon; null: the
// carbon with a double bond to a chalcogen): false, after
// the message, where two or more unlocated groups, and no located one, wait
// in scope and the side chain has a hydrogen for them, when one of them is
// a plain alkyl (the ring takes these as readily: 2',4'-dimethyl-
// propiophenone) or the groups are copies of one group that the side chain
// takes more than one way ("dichloropropiophenone": 2,2-, 2,3- or 3,3-).
// Copies the chain takes one way keep it ("dichloroacetophenone",
// "pentafluoropropiophenone").
bool PhenoneChainCopiesPlaced(const Fragment& parent, const NameScope& scope,
                              const XqChem::XqAtomBase* acyl);

// The message for an unlocated group that the ring or the side chain of a
// ring ketone may take; false, for the caller to pass on.
bool WarnRingKetoneGroupOpen();

}  // namespace XqIUPAC

#endif  // XQIUPAC_PHENONECHAINCOPIES_H
