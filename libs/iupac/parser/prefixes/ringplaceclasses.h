// Which atoms of a ring system are alike: the 1- and 2-places of naphthalene
// differ, the six of benzene do not.
#ifndef XQIUPAC_RINGPLACECLASSES_H
#define XQIUPAC_RINGPLACECLASSES_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct PendingAttachment;

// The ring system (as RingSystemOf gives it) of the first searched atom of
// fragment, the parent's ring; empty where that atom lies on no ring.
std::vector<const XqChem::XqAtomBase*> ParentRingSystem(const Fragment& fragment);

// One class number per atom of ring (a ring system, as RingSystemOf gives
// it), refined from each atom's element, hydrogens, charge, unsaturation and
// groups off the ring over its ring neighbours until the classes settle.
// Atoms of different classes are never alike; atoms of one class are alike
// in every ring a name gives (refinement can miss a difference only in
// rings far more regular than those). Bond orders are left out so that the
// Kekule bonds of an aromatic ring do not part its like places. A marked
// atom (the place of an aryl group's bond to the rest of the name, not bonded
// yet) starts in a class of its own.
std::vector<unsigned> RingPlaceClasses(const std::vector<const XqChem::XqAtomBase*>& ring,
                                       const XqChem::XqAtomBase* marked = nullptr);

// The free places of ring: its atoms with a hydrogen, the marked atom left
// out. count is their number and alike whether one class (of classes, as
// RingPlaceClasses gives them) holds them all; bridgehead tells a
// bridgehead with a hydrogen among them, three bonds in the ring
// (adamantane, decalin), the place
// its names mean by usage.
// fusedBridgehead tells such a bridgehead bonded to another bridgehead, the
// fusion atom of an ortho-fused ring (decalin), apart from the bridgeheads
// of a bridged ring (norbornane, adamantane), which no ring atom joins.
struct FreeRingPlaces {
  unsigned count = 0;
  bool alike = true;
  bool bridgehead = false;
  bool fusedBridgehead = false;
};
FreeRingPlaces FreeRingPlacesOf(const std::vector<const XqChem::XqAtomBase*>& ring,
                                const std::vector<unsigned>& classes,
                                const XqChem::XqAtomBase* marked = nullptr);

// Whether the CH2 atoms of ring (the places one ketone may take) fall into
// more than one class of RingPlaceClasses: "oxetanone" and "bornanone" name
// no one place, "cyclohexanone" and "adamantanone" do.
bool RingCH2PlacesUnlike(const std::vector<const XqChem::XqAtomBase*>& ring);

// Whether count unlocated single-bonded groups (list) leave open which of
// places free ring places they take: fewer groups than places, or groups of
// more than one shape that fill them.
bool UnlocatedGroupsLeavePlacesOpen(const PendingAttachment* list, unsigned count, unsigned places);

// Whether atom is a carbon whose two neighbours on ring are heteroatoms (C2
// of thiazole and of pyrimidine): one unlocated group takes that place by
// usage (2-aminothiazole, 2-chloropyrimidine). In fused rings only in a
// five-membered ring (2-mercaptobenzothiazole): quinazoline's C2 is no more
// the place of "chloroquinazoline" than C4 is.
bool BetweenTwoRingHeteroatoms(const XqChem::XqAtomBase& atom,
                               const std::vector<const XqChem::XqAtomBase*>& ring);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGPLACECLASSES_H
