// Unlocated copies of one group on a benzene ring that carries two or more
// groups of its parent already: tribromo-m-cresol is sold as the 2,4,6-isomer,
// dinitro-o-cresol as 4,6 and di-tert-butylhydroquinone as 2,5, none of them
// at the lowest free places.
#ifndef XQIUPAC_RINGCOPIESBESIDEGROUPS_H
#define XQIUPAC_RINGCOPIESBESIDEGROUPS_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// The atoms of the ring system that atom lies on, reached over ring bonds.
std::vector<const XqChem::XqAtomBase*> RingSystemOf(const XqChem::XqAtomBase& atom);

// Whether atom is one of atoms (a ring system's, as RingSystemOf gives them).
bool AtomAmong(const std::vector<const XqChem::XqAtomBase*>& atoms, const XqChem::XqAtomBase* atom);

// Whether every atom of ring (a ring system) is a carbon.
bool CarbonOnlyRing(const std::vector<const XqChem::XqAtomBase*>& ring);

// Whether some atom of ring, a ring system, has three or more ring
// neighbours: two or more rings fused (or bridged, or joined at a spiro
// atom) rather than one ring.
bool FusedRingSystem(const std::vector<const XqChem::XqAtomBase*>& ring);

// A key of a group as far as its first atom and that atom's neighbours show
// it: copies of one prefix have one key; the OH and the CH3 of a cresol
// differ, the two OH of resorcinol do not.
std::vector<unsigned> GroupShapeKey(const XqChem::XqAtomBase& first);

// A prefix named with a locant on a ring atom, not bonded yet: group, its
// first atom, will take kind bonds to ring atom place.
struct LocatedRingGroup {
  const XqChem::XqAtomBase* place;
  const XqChem::XqAtomBase* group;
  unsigned kind;
};

// Whether count copies, each taking kind bonds, fit on the free places of
// ring in more than one way. ring holds the six carbons of one ring, each
// with one group or a hydrogen to give; two or more of them carry groups,
// bonded or located ("dibromo-4-hydroxybenzonitrile"). The copies fill the
// ring (one molecule), or leave one place free where every free place is
// alike by the symmetry of the ring and its groups (trimethylhydroquinone),
// or else fit more than one way. False where the
// ring is of another shape, and for carbon copies (carbonCopies) beside an
// acid group, whose ester groups they may be. The ring atom of an aryl
// substituent that bonds to the rest of the name (attachment, not bonded
// yet) counts as a group of its own.
bool CopiesBesideRingGroupsFitMoreThanOneWay(const std::vector<const XqChem::XqAtomBase*>& ring,
                                             unsigned count, unsigned kind, bool carbonCopies,
                                             const std::vector<LocatedRingGroup>& located,
                                             const XqChem::XqAtomBase* attachment = nullptr);

// Whether one group of kind bonds fits on the free places of ring (six
// carbons as above, one or more with groups, bonded or located) in more than
// one way: two or more places are free and not all alike (resorcinol's 2, 4
// and 5; not hydroquinone's four). False where the ring is of another shape.
// The ring atom of an aryl substituent's bond (attachment, not bonded yet)
// counts as a group of its own.
bool OneGroupOnRingFitsMoreThanOneWay(const std::vector<const XqChem::XqAtomBase*>& ring,
                                      unsigned kind,
                                      const std::vector<LocatedRingGroup>& located = {},
                                      const XqChem::XqAtomBase* attachment = nullptr);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RINGCOPIESBESIDEGROUPS_H
