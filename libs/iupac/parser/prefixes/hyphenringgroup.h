// An unlocated group before a hyphen and an unlocated ring group after it
// on one parent atom: "chloro-1-naphthyloxyacetic acid" is chloro on the
// naphthyl ring at a place the name does not give as much as
// chloro(1-naphthyloxy)acetic acid.
#ifndef XQIUPAC_HYPHENRINGGROUP_H
#define XQIUPAC_HYPHENRINGGROUP_H

namespace XqChem {
class XqAtomBase;
}

namespace XqIUPAC {

// Whether two unlocated groups on the one parent atom parentAtom, each with
// the stretch number of its hyphen (0 for none), are a group without a ring
// that a hyphen ends and a ring group after it whose free places beside
// its bond are not all alike: the name may mean the first group on that
// ring.
// Whether the group that starts at group is a ring's, on the ring or
// through an acyl or sulfonyl link of one or two unbranched atoms
// ("benzoyl", "phenylsulfonyl", "phenacyl"); another chain
// ("1-phenothiazin-10-ylpropan-2-yl") names its ring's place itself.
bool GroupReachesRing(const XqChem::XqAtomBase& group, const XqChem::XqAtomBase* parentAtom);

bool HyphenLeavesRingGroupOpen(unsigned segmentA, const XqChem::XqAtomBase& groupA,
                               unsigned segmentB, const XqChem::XqAtomBase& groupB,
                               const XqChem::XqAtomBase& parentAtom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYPHENRINGGROUP_H
