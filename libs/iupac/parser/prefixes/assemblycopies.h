// Unlocated prefixes on a bare assembly of two ring systems (biphenyl): a
// chemist who writes "hexachlorobiphenyl" or "pentachlorobiphenyl" names a
// class of congeners, each ring taking any share of the groups; only copies
// of one group that fill every place of both rings ("decachlorobiphenyl")
// name one compound.
#ifndef XQIUPAC_ASSEMBLYCOPIES_H
#define XQIUPAC_ASSEMBLYCOPIES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// What list, unlocated single-bonded prefixes on fragment, does on its ring
// assembly. Kept: the usual rules stand (fewer prefixes than the first ring
// has free places, a located record that names no free ring place, a parent
// that is no bare assembly of two uncharged ring systems joined by one bond,
// the link of multiplied parents; open-chain groups on the rings and located
// groups only take their places, "nonachlorobiphenyl-4-ol"). Fill: copies of
// one group as many as the free places of both rings. Open: as many
// prefixes as the first ring's places or more, but not that: which ring
// takes which is not named.
enum class AssemblyCopies { Kept, Fill, Open };
AssemblyCopies UnlocatedPrefixesOnRingAssembly(const Fragment& fragment,
                                               const PendingAttachment* list,
                                               const XqChem::XqAtomBase* link);

// Bonds the unlocated records of list one to each free place of fragment's
// assembly, the first ring's in slot order and then the other's; the records
// are left without atoms, bonded. Call only where the result above is Fill.
void FillRingAssemblyPlaces(XqChem::XqMolBase& mol, const Fragment& fragment,
                            PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ASSEMBLYCOPIES_H
