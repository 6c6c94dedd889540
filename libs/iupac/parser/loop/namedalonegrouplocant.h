// A locant written before a group word that no parent follows: the group
// named alone ("p-hexyl", "2-hexyl") or the group word of a functional class
// name or ester ("o-propyl acetate", "m-butyl chloride").
#ifndef XQIUPAC_NAMEDALONEGROUPLOCANT_H
#define XQIUPAC_NAMEDALONEGROUPLOCANT_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"
#include "xqiupac/xqnamelexer.h"

namespace XqIUPAC {

// Whether group (the own record of the word that ends at the lexer's
// position)
// still holds the locant of an o-, m- or p- letter: the letter names a
// place of a benzene ring, and a group word that ends on no ring
// ("p-hexyl", "o-propyl acetate") has none. Warns and returns true then.
// An O or P written as a capital ("O-propyl acetate") stays a locant of
// that element unless the group stands alone (alone is set), where no
// atom of that element follows either.
bool OrthoMetaParaNamesNoRingPlace(const PendingAttachment& group, const NameLexer& lexer,
                                   bool alone);

// The message for an o-, m- or p- letter before a group that ends on no
// ring ("p-hexyl", "di-p-hexyl ether").
void WarnOrthoMetaParaBeforeNoRing();

// Whether the locant of a group named alone names a place that no parent
// holds ("4-cumyl", "2-styryl", "N-phenyl"): read as the group it would be
// dropped in silence. Warns and returns true then. Role keys (no locant, or
// one the group's own word took: "2-naphthyl", "p-tolyl"), 1 (the attachment
// atom, "1-methyl") and Greek letters ("alpha-benzyl") name no such place.
bool LoneGroupLocantHasNoPlace(LocantCode locant);

// The locant of group, named alone on its own fragment chain, that
// PlaceLoneAlkylByLocant does not take as the attachment carbon of a plain
// alkyl: the record's locant, or 0.
LocantCode LocantLeftBesideLoneGroup(const PendingAttachment& group, const Fragment& chain);

// The group named alone ("2-hexyl", "2-propyl"): a number before a plain
// alkyl names its attachment carbon (hexan-2-yl), as before the anion of an
// ester. Moves group there; false, with a message, where the number names no
// attachment carbon ("2-methyl"). chain is the group's fragment.
bool PlaceLoneAlkylByLocant(PendingAttachment& group, const Fragment& chain);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMEDALONEGROUPLOCANT_H
