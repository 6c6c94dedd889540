// Unlocated copies of one group on a bare ring, more of them than the ring
// has atoms with a hydrogen: "decachlorocyclohexane" leaves two hydrogens,
// on one carbon (1,1,2,2,3,3,4,4,5,5-) or on two (1,1,2,2,3,3,4,4,5,6- and
// others), and names none of these compounds; copies that take every
// hydrogen ("dodecafluorocyclohexane", "octadecafluorodecalin") or leave
// one where all places are alike ("undecafluorocyclohexane") name one.
#ifndef XQIUPAC_RINGHYDROGENCOPIES_H
#define XQIUPAC_RINGHYDROGENCOPIES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// What list does on fragment's ring. Kept: the usual rules stand (no run of
// copies of one single-bonded group alone beyond one per ring atom with a
// hydrogen, or a parent that is no bare uncharged ring system, or an
// aromatic one, or one whose nitrogen or other atom takes prefixes first).
// Fill: as many copies as the ring has hydrogens. Open: fewer, leaving more
// than one hydrogen, or one where the ring's places are not alike
// ("heptadecafluorodecalin": on C1, C2 or C4a). A parent whose hydro
// prefixes saturate it counts as the bare ring they make
// ("hexadecafluorodecahydronaphthalene" is open as "hexadecafluorodecalin").
// In a ring group (excluded its attachment atom, which keeps reserved
// hydrogens for its bond) the copies that fill it keep the usual placement;
// fewer leave open places, the attachment atom being unlike the others
// ("nonafluorocyclohexyl").
enum class RingHydrogenCopies { Kept, Fill, Open };
RingHydrogenCopies UnlocatedCopiesOnRingHydrogens(const Fragment& fragment,
                                                  const PendingAttachment* list,
                                                  const XqChem::XqAtomBase* excluded,
                                                  unsigned reserved);

// Bonds the records of list to the hydrogens of fragment's ring, in slot
// order, as many to an atom as it has; the records are left without atoms,
// bonded. Call only where the result above is Fill.
void FillRingHydrogens(XqChem::XqMolBase& mol, const Fragment& fragment, PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGHYDROGENCOPIES_H
