// One unlocated halogen, nitro or trifluoromethyl group before uracil (or a
// thiouracil) goes to C5, as the names of the 5-substituted uracils mean
// it; a nucleoside's sugar ring goes to N1; any other unlocated group names
// no place. The other nucleobases follow the same rule where one ring
// carbon is the place such a group takes.
#ifndef XQIUPAC_URACILGROUPS_H
#define XQIUPAC_URACILGROUPS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// A halogen, nitro or trifluoromethyl group: the groups that names of the
// nucleobases and of barbituric acid without a locant put on a ring carbon.
bool IsRingCarbonHalogenGroup(const XqChem::XqAtomBase& atom);

// After the ring of word is built as the parent of scope, before its
// waiting groups are placed: on uracil and the 2- and 4-thiouracils, the
// one unlocated group, where it is a halogen, nitro or trifluoromethyl
// group, waits for C5; a ring joined beside its ring oxygen (a nucleoside's
// sugar) keeps N1; any other group names no place (false, after the
// message).
bool PlaceUnlocatedOnUracil(TokenCode word, const Fragment& ring, NameScope& scope);

// The same for the other nucleobases (cytosines, thymine, xanthine and its
// methyl derivatives, hypoxanthine, guanine, adenine): one halogen, nitro
// or trifluoromethyl group waits for the carbon such names mean (C5 of
// cytosine, C8 of xanthine and guanine), a sugar keeps N1 of cytosine;
// theobromine and paraxanthine leave other groups to their free NH; any
// other unlocated group names no place (false, after the message).
bool PlaceUnlocatedOnNucleobase(TokenCode word, const Fragment& ring, NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_URACILGROUPS_H
