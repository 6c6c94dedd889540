// Unlocated groups on a partly hydrogenated fused ring: the places of its
// saturated ring and of its aromatic ring differ, and "methyltetrahydro-
// naphthalene", "tetrahydronaphthalenol" and "methyltetrahydroisoquinoline"
// are each sold as several isomers; the name says no more which of them it
// is than "methylnaphthalene" does.
#ifndef XQIUPAC_HYDRORINGPLACES_H
#define XQIUPAC_HYDRORINGPLACES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Which ring system of fragment leaves its unlocated groups open: Fused
// where list, the records of a parent whose hydro prefixes are settled,
// holds hydro prefixes and unlocated single-bonded groups (prefixes, or a
// suffix read by its first place) on a fused ring system of fragment whose
// free places, after the hydro prefixes, are not all alike, and the groups
// fit them in more than one way (copies of one group that fill them all
// name one compound); OneRing for the same on one ring ("methyltetrahydro-
// furan" is sold as the 2- and the 3-isomer, "chlorotetrahydropyran" as 2,
// 3 and 4); No otherwise. Rings with a bridgehead hydrogen (decalin) and a
// charged ring atom keep their readings, and so does a ring NH that the
// first group would take by the numbering, which takes carbon groups by
// usage ("methyltetrahydroquinoline"); excluded is the bonding atom of a
// substituent, whose place is a class of its own.
enum class HydroRingOpen : unsigned char { No, Fused, OneRing };
HydroRingOpen UnlocatedGroupsOnHydroRingOpen(const Fragment& fragment,
                                             const PendingAttachment* list,
                                             const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDRORINGPLACES_H
