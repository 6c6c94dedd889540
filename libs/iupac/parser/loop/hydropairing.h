// Hydro prefixes that leave the ring atoms still short of a double bond
// unable to pair up: the hydrogen the name leaves out has one place, or the
// name gives no molecule ("1,3-dihydronaphthalene": C2 and one atom of
// C4-C8a are left over).
#ifndef XQIUPAC_HYDROPAIRING_H
#define XQIUPAC_HYDROPAIRING_H

#include <span>

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

struct PendingAttachment;

// After the hydro records of the list have given their hydrogens (to the
// `located` atoms, and to the `unlocated` ones on the first free atoms),
// checks that the ring atoms of the fragment still short of one bond pair
// along their aromatic bonds with one left over at most: the indicated
// hydrogen the name leaves out (more where located groups take hydrogens
// that unlocated prefixes gave). One left over where no neighbour is open
// either takes that hydrogen in the ring's settling, and so does the ring's
// default position; one left over inside a run of open atoms after
// unlocated prefixes gets it here, at the lowest position that lets the
// rest pair. Atoms whose located
// groups take the bond they are short of are not open. False, with a
// message, where the name gives no molecule or leaves that hydrogen's
// place open. For a substituent (excluded is its own atom, bonded by
// order reserved) the check only fails the names that strand that atom
// and leave another one over ("1,3-dihydro-2-naphthyl"): the groups of
// its other lists may still take the other open atoms, and the hydrogen
// left out stays with the settling.
bool SettleHydroPairing(Fragment& fragment, const PendingAttachment* list,
                        std::span<XqChem::XqAtomBase* const> located,
                        std::span<XqChem::XqAtomBase* const> unlocated, const MancudeRings& mancude,
                        const XqChem::XqAtomBase* excluded, unsigned reserved);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDROPAIRING_H
