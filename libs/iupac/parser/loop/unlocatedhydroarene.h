// Unlocated hydro prefixes on a bare aromatic ring system of six-membered
// rings: "dihydronaphthalene" is sold as the 1,2- and the 1,4-isomer,
// "dihydroanthracene" means the 9,10-isomer by usage and "dihydropyridine"
// the 1,2- or the 1,4-isomer; the name says no more which atoms take the
// hydrogens than "methylnaphthalene" says where the methyl goes.
#ifndef XQIUPAC_UNLOCATEDHYDROARENE_H
#define XQIUPAC_UNLOCATEDHYDROARENE_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether list holds unlocated hydro prefixes, and no other hydrogen record
// or double-bonded group, for a parent that is one bare aromatic ring system
// whose rings are all six-membered and whose atoms carry no hydrogen but
// that of their ring carbons, and the prefixes leave the atoms they take
// open: all the ring's atoms (perhydro) name one compound, and so do four
// on a fused system, its one saturated end ring by usage (1,2,3,4-
// tetrahydronaphthalene, 1,2,3,4-tetrahydroquinoline), as four on benzene
// do (cyclohexene); any other count fits more than one way.
bool UnlocatedHydroOnAreneOpen(const Fragment& fragment, const PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNLOCATEDHYDROARENE_H
