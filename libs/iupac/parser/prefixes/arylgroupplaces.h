// Unlocated prefixes on a ring group whose free places are not all alike:
// "chlorophenyl acetate" is sold as the 2-, 3- and 4-isomer, "dimethylphenyl
// isocyanate" as 2,4-, 2,6- and others, "chloronaphthyl" and "methylpyridyl"
// leave their places as open; the name says no more which of them it is
// than "chlorophenol" does.
#ifndef XQIUPAC_ARYLGROUPPLACES_H
#define XQIUPAC_ARYLGROUPPLACES_H

#include <span>

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether list holds nothing but unlocated single-bonded prefixes for a
// ring group (fragment, one bare ring system, that bonds to the rest of the
// name through its ring atom attachment, not bonded yet) whose free places
// are not all alike beside that atom, and they fit those places in more
// than one way: anything but copies of one group that fill them all
// ("pentafluorophenyl"). A group that bonds through a short chain off its
// ring (attachment the chain's first atom: the C=O of benzoyl, the central
// carbon of benzhydryl and trityl, the NH of anilino and benzamido, the CH2
// of phenacyl, the CH= of styryl) counts as well: its prefixes go to the
// ring ("chlorobenzoyl", "chloroanilino", "chlorophenacyl"), but a carbon
// group beside the chain's NH is read on the N ("methylanilino"). Rings
// with an atom that takes such prefixes first (an NH, a charged ring atom)
// keep their rules; the record of link (the link of multiplied
// parents, or null) is left to the link's rule, and where esterWord (the
// name is one word that ends in "ate") a carbon group is left to the
// one-word ester reading ("ethylphenylacetate"). Open-chain carbon groups
// count where they are plain alkyls or halomethyls ("methylphenyl
// isocyanate"); chains with other atoms ("chloroethyl") keep their rules.
// The open-chain groups a lettered ring word builds on its ring (the methyl
// of "chloro-p-tolyl", the methoxy of "chloro-p-anisoyl") weigh in the
// ring's places.
// Located groups on the ring weigh in ("chloro-4-methylphenyl"), and so do
// those a located stretch after a hyphen has bonded before an unlocated
// stretch is placed, but for groups placed without a locant
// (placedUnlocated).
bool UnlocatedPrefixesOnUnlikeGroupRingPlaces(
    const Fragment& fragment, const PendingAttachment* list, const XqChem::XqAtomBase* attachment,
    const XqChem::XqAtomBase* link, bool esterWord,
    std::span<const XqChem::XqAtomBase* const> placedUnlocated = {});

// The message for an unlocated prefix whose place on a ring group the name
// does not give ("chloro-4-methylphenoxy"); false, for the caller to
// return.
bool WarnRingGroupPlaceOpen();

// Whether bond joins its atom to nbr, a terminal =O or =S (the C=O of an
// acyl group, the S=O of a sulfonyl group).
inline bool IsTerminalChalcogenDoubleBond(const XqChem::XqBondBase& bond,
                                          const XqChem::XqAtomBase& nbr) {
  const unsigned z = nbr.GetAtomicNum();
  return (z == 8 || z == 16) && bond.GetOrder() == 2 && nbr.GetExplicitDegree() == 1;
}

}  // namespace XqIUPAC

#endif  // XQIUPAC_ARYLGROUPPLACES_H
