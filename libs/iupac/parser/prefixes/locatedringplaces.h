// Unlocated prefixes beside located ones on one ring: "chloro-4-methylphenyl"
// is sold as the 2-chloro and the 3-chloro compound, and
// "chloro-1-methylcyclohexane" may be 1-, 2-, 3- or 4-chloro; the located
// groups name their own places, not those of the others.
#ifndef XQIUPAC_LOCATEDRINGPLACES_H
#define XQIUPAC_LOCATEDRINGPLACES_H

#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether ring is one benzene ring: six carbons, each with an aromatic or
// double bond in the ring (not cyclohexane's).
bool UnsaturatedSixCarbonRing(const std::vector<const XqChem::XqAtomBase*>& ring);

// Whether r is a single-bonded prefix with a locant of its own, as the
// ring rules weigh them.
bool LocatedSinglePrefix(const PendingAttachment& r);

// The places on ring of the located single-bonded records of list, in
// located. False where one of them names no ring atom with a hydrogen for
// it, or where more are located than the check weighs; a ring atom may
// appear twice ("1,1-dimethyl").
bool LocatedPrefixPlacesOnRing(Fragment& fragment, const PendingAttachment* list,
                               const std::vector<const XqChem::XqAtomBase*>& ring,
                               std::vector<LocatedRingGroup>& located);

// Whether the count unlocated single-bonded records of list fit the free
// places of ring in more than one way once the located groups (not bonded
// yet) take theirs. marked is the ring atom of a ring group's bond to the
// rest of the name, not bonded yet, or null. A benzene ring weighs the
// groups by their shapes; other rings by the hydrogens left on each atom,
// and there located groups of different shapes leave no two free places
// alike. Copies of one group that fill the free places name one molecule.
bool UnlocatedBesideLocatedFitMoreThanOneWay(const std::vector<const XqChem::XqAtomBase*>& ring,
                                             const PendingAttachment* list, unsigned count,
                                             const std::vector<LocatedRingGroup>& located,
                                             const XqChem::XqAtomBase* marked);

// Whether list is a stretch a hyphen ends: unlocated records only, placed
// after the located groups written after the hyphen ("chloro-1-methyl-
// cyclohexane": the methyl is bonded by the time the chloro is placed).
bool UnlocatedStretchOnly(const PendingAttachment* list);

// Whether the count unlocated records of such a stretch fit the free places
// of ring in more than one way beside the groups bonded to it already.
// marked as above. Where alikeRing (the ring's places are all alike but for
// its groups: benzene, a cycloalkane) and the ring atom numbered 1 (one) is
// free, the numbering gives it to the stretch ("chloro-2-methylcyclohexane"
// is 1-chloro-2-methylcyclohexane).
bool StretchBesideBondedGroupsFitsMoreThanOneWay(const std::vector<const XqChem::XqAtomBase*>& ring,
                                                 const PendingAttachment* list, unsigned count,
                                                 const XqChem::XqAtomBase* marked,
                                                 const XqChem::XqAtomBase* one);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LOCATEDRINGPLACES_H
