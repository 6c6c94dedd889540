// A bracket that holds one group and no parent of its own, placed by a
// locant or multiplier before it ("N-(2-acetamido)iminodiacetic acid",
// "4-(2-chloro)benzoic acid"): the locant inside names no place. Also the
// locant 1 before "phenethyl" that ends a word ("1-phenethyl acetate").
#ifndef XQIUPAC_BRACKETLONEGROUPLOCANT_H
#define XQIUPAC_BRACKETLONEGROUPLOCANT_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// On closing a bracket whose last group `group` takes the bracket's place on
// the parent after it: where the group still holds a numeric locant written
// inside the bracket while the enclosing scope `outer` places the bracket
// itself (a locant or a multiplier before it), that locant would be dropped;
// warns that it names no place and returns true.
bool LoneBracketGroupLocantUnplaced(const PendingAttachment& group, const NameScope& outer);

// The same locant 1 written before a group word that ends the first word of
// a functional class name or ester ("1-phenethyl alcohol", "1-phenethyl
// acetate"): before a chain group whose word puts its ring on a later
// carbon it names the ring on carbon 1 (1-phenylethyl by usage), which the
// word does not give; warns and returns true. group is the group's own
// record.
bool LocantOneMovesRingOfChainGroup(const PendingAttachment& group);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BRACKETLONEGROUPLOCANT_H
