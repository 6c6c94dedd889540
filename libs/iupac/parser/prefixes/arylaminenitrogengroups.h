// Unlocated groups before an arylamine: "dimethyl-p-toluidine" names the
// nitrogen's groups, as "dimethylaniline" does; "trifluoromethylaniline"
// and "methylanilinium" name no place.
#ifndef XQIUPAC_ARYLAMINENITROGENGROUPS_H
#define XQIUPAC_ARYLAMINENITROGENGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether an unlocated trihalomethyl group waits in scope
// ("trifluoromethylaniline", "bis(trifluoromethyl)aniline"): true after the
// message. Before aniline and its relatives such a group is the ring's on
// every compound in use (4-aminobenzotrifluoride is sold as
// trifluoromethylaniline), and no place on the ring is named; the N-bonded
// compound is written with its N. A CH2Cl in brackets stays the nitrogen's
// ("(chloromethyl)aniline").
bool TrihalomethylBeforeArylamineUnplaced(const NameScope& scope);

// After a toluidine, anisidine or phenetidine parent is built for scope,
// nitrogen its amino nitrogen: false after the message of
// TrihalomethylBeforeArylamineUnplaced. Where every unlocated group waiting
// in scope is a carbon group taking one bond and nitrogen has a hydrogen for
// each, those groups get the N locant: "dimethyl-p-toluidine" is
// N,N-dimethyl-p-toluidine, as "dimethylaniline" is N,N-dimethylaniline; on
// the ring they would take places the name does not give (2- or
// 3-methyl-p-toluidine). Other unlocated groups are left to the ring rules
// ("chloro-p-toluidine" fails there).
bool ArylamineNitrogenGroupsPlaced(const XqChem::XqAtomBase* nitrogen, NameScope& scope);

// Before an o-, m- or p-toluidino, anisidino or phenetidino group built
// for scope, nitrogen its NH2: where the unlocated groups waiting in scope
// are one carbon group taking one bond, it gets the N locant.
// "methyl-p-toluidino" is N-methyl-p-toluidino, as "methylanilino" is
// N-methylanilino; the NH keeps its other hydrogen for the bond to the
// rest of the name. More groups, or groups of other kinds, are left to the
// ring rules.
void ArylaminoNitrogenGroupPlaced(const XqChem::XqAtomBase* nitrogen, NameScope& scope);

// Before anilinium, whose ring takes the unlocated groups that do not fill
// it (the groups run together before it fail too): false after the message
// where unlocated groups wait in scope and do not number the ring's
// ringPlaces free carbons. "methylanilinium" is written for the cation of
// N-methylaniline and for the toluidinium ions alike, and "chloroanilinium"
// gives no ring place; "pentafluoroanilinium" fills the ring. Three carbon
// groups fill the nitrogen instead and get the N locant: the quaternary
// "trimethylanilinium" (phenyltrimethylammonium) is N,N,N-trimethyl.
bool AniliniumGroupsPlaced(NameScope& scope, unsigned ringPlaces);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ARYLAMINENITROGENGROUPS_H
