// Unlocated prefixes on a ring other than benzene that bears a located
// characteristic group: "bromo-2-naphthol" is sold as the 1-, 3-, 6- and
// other isomers, "chloro-8-quinolinol" as 5- and 7-, "chloro-4-pyridinol"
// as 2- and 3-; the name says no more which of them it is than
// "chlorophenol" does.
#ifndef XQIUPAC_SUFFIXRINGPLACES_H
#define XQIUPAC_SUFFIXRINGPLACES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether list holds unlocated single-bonded prefixes, beside located ones,
// for a parent that is one ring system bearing a located characteristic
// group (bonded, or a located record built after the ring: the suffix's
// group placed with the prefixes) or located prefixes alone
// ("chloro-2-methylquinoline"), whose free places, the located ones
// left out, are not all alike, and they fit those places in more than one
// way. A benzene ring
// alone keeps its own rule; a ring NH beside a suffix takes the groups it
// takes first, beside located prefixes alone it is one of the free places;
// rings with another NH or a charged atom, rings with
// a doubly bonded group (the quinones, whose 2-place usage names) and an
// atom the prefixes go to first and a hydrogen on a fusion atom (decalin)
// keep theirs (the bridgehead of a bridged ring is a free place),
// and so does one group on the carbon between two ring heteroatoms. The
// record of link (the link of multiplied parents, or null) is left to the
// link's rule, and where esterWord (the name is one word that ends in
// "ate") a carbon group is left to the one-word ester reading. Where
// hydrogenOpen (the ring's indicated hydrogen is left to the settling), only
// a located group on a ring nitrogen without hydrogen, which takes that
// hydrogen's place ("chloro-1-methylpyrrole"), lets the rule weigh the rest.
bool UnlocatedPrefixesBesideRingSuffixOpen(Fragment& fragment, const PendingAttachment* list,
                                           const XqChem::XqAtomBase* link, bool esterWord,
                                           bool hydrogenOpen = false);

// Whether list holds, for the bare nitrogen of "amine", a ring group whose
// free places beside its bond are not all alike and one group that is not
// carbon, in a stretch a hyphen ends before the ring group's locant:
// "chloro-1-naphthylamine" means a ring chlorine at a place the name does
// not give, not N-chloro. Carbon groups keep the nitrogen
// ("methyl-1-naphthylamine", as "methylaniline").
bool UnlocatedHeteroPrefixBeforeRingAmine(const Fragment& fragment, const PendingAttachment* list,
                                          const XqChem::XqAtomBase* link);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SUFFIXRINGPLACES_H
