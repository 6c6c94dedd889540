// One unlocated group on a trivially named chain acid ("aminocaproic
// acid", "phenylbutyric acid", "aminolevulinic acid").
#ifndef XQIUPAC_CHAINACIDPREFIX_H
#define XQIUPAC_CHAINACIDPREFIX_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After an acid without a ring, named by a trivial stem, is built as the
// parent of scope: false, after the message, where the one unlocated group
// waiting in the scope would go to a chain carbon and two or more chain
// carbons unlike each other have a hydrogen to give,
// so that the name gives no place for it. Groups of atoms below firstAtom
// (the group word of an ester, "methyl chloropropionate") are not counted.
// The =O of "oxo" counts as such a group ("oxovaleric acid": 2-, 3- or
// 4-oxo). Where betweenAcidEnds (the chain of a diacid, whose every carbon
// lies between its two acid groups) a plain alkyl counts at every carbon:
// no place of it lengthens the chain ("methylglutaric acid": 2- or
// 3-methyl); elsewhere only at the carbons where it keeps the chain.
// acidCarbon, where given, is the carbon of the acid group, no free place
// even where it has hydrogens (an aldehyde's, or the stem's before its
// group is built); else the atom of locant 1 is taken for it.
// Where toChain, the group is weighed on the chain's carbons even where the
// first free place is the nitrogen of an acylamino group
// ("chloropropionamido").
bool ChainAcidPrefixPlaced(Fragment& parent, const NameScope& scope, unsigned firstAtom = 0,
                           bool betweenAcidEnds = false,
                           const XqChem::XqAtomBase* acidCarbon = nullptr, bool toChain = false);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHAINACIDPREFIX_H
