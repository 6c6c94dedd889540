// Unlocated prefixes on a bare ring whose free places are not all alike:
// "methylnaphthalene" is sold as the 1- and the 2-isomer, "chloropyridine"
// as 2, 3 and 4, "methylcyclohexene" as 1, 3 and 4; the name says no more
// which of them it is than "chlorobenzoic acid" does.
#ifndef XQIUPAC_UNLIKERINGPLACES_H
#define XQIUPAC_UNLIKERINGPLACES_H

#include <span>

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether list holds nothing but unlocated single-bonded prefixes for a
// parent that is one bare ring system (no group on it but its own oxo
// groups, weighed with its places: coumarin, xanthone; no hydro prefix)
// whose free places are not all alike, and they fit those places in more
// than one way: anything but copies of one group that fill them all
// ("octachloronaphthalene"). The NH of an aromatic ring is one of its free
// places ("methyl-1H-pyrrole"); rings with another nitrogen or atom that
// takes such prefixes first (piperidine, the pyridinium nitrogen) and a
// suffix group placed with the prefixes ("naphthalenesulfonic acid", read
// after the ring) keep their rules, and so does one group on the carbon
// between two ring heteroatoms, its first place ("aminothiazole"), and
// rings with a hydrogen on a fusion atom (decalin). The bridgehead of a
// bridged ring is a free place like any other ("methyladamantane": 1 or
// 2). The record of link
// (the link of multiplied parents, or null) is left to the link's rule.
// A stretch a hyphen ends, placed after the located groups written after
// it ("chloro-1-methylcyclohexane"), is weighed beside the groups they have
// bonded; a group placed without a locant (placedUnlocated) keeps the rule
// for a hyphen inside a compound group.
bool UnlocatedPrefixesOnUnlikeRingPlaces(
    const Fragment& fragment, const PendingAttachment* list, const XqChem::XqAtomBase* link,
    std::span<const XqChem::XqAtomBase* const> placedUnlocated = {});

// Whether r is the oxo or thioxo group of a located "-one" or "quinone"
// suffix of the parent, not bonded yet ("anthracene-9,10-dione",
// "anthraquinone"): a lone chalcogen waiting for a double bond to its
// place. The ring weighs it as one of its own oxo groups.
bool PendingSuffixOxo(const PendingAttachment& r);

// Whether r is an oxo group without a locant, not bonded yet: one of the
// two of an unlocated "quinone" ("acenaphthenequinone") where it was built
// after the ring, an "oxo" prefix where before.
bool UnlocatedQuinoneOxo(const PendingAttachment& r);

// Whether atom is a nitrogen with one hydrogen whose ring bonds are all
// aromatic (the NH of pyrrole, indole, imidazole), not a saturated ring's:
// one of the ring's places for an unlocated prefix.
bool AromaticRingNH(const XqChem::XqAtomBase& atom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNLIKERINGPLACES_H
