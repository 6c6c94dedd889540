// One unlocated prefix on a benzene ring that bears a characteristic group
// of its parent ("chlorobenzoic acid", "nitrophenol", "methylacetophenone").
#ifndef XQIUPAC_PRINCIPALGROUPRING_H
#define XQIUPAC_PRINCIPALGROUPRING_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Before the records of list are placed on fragment (not a substituent):
// false, after the message, where the one unlocated prefix of the list would
// go to a benzene ring whose characteristic group (an acid, hydroxy, amino,
// aldehyde, nitrile, ketone or sulfonic acid group, bonded or waiting in the
// list) leaves two or more unlike free places, or to the side chain of a
// ring ketone whose ring has free places too: the name gives none of them.
// An aryl ether's O or S counts as such a group ("chloroanisole"). So too
// for two or more unlocated copies of one group on the ring of stilbene,
// chalcone or styrene oxide that do not fill its free places, located
// prefixes on the ring counted, and for an unlocated stretch a hyphen ends
// before a located prefix ("chloro-4-methoxybenzoic acid").
// excluded and reserved are those of the placement; the record of link (the
// link of multiplied parents, or null) is left to the link's rule, and where
// loneWord (the name's text where it is one word read as a lone anion, else
// null) ends in "ate", a carbon group is left to the one-word ester reading;
// leadingEne (a locant written before an alkenyl group) leaves saturated
// rings to that group's rule.
bool LonePrefixOnGroupRingPlaced(Fragment& fragment, const PendingAttachment* list,
                                 const XqChem::XqAtomBase* excluded, unsigned reserved,
                                 const XqChem::XqAtomBase* link, const char* loneWord,
                                 bool leadingEne = false);

// Before the records of list are placed on fragment, whose atom target will
// take the suffix's group (kind bonds): false, after the message, where an
// unlocated prefix of the list would go to a carbon of a saturated or partly
// hydrogenated ring holding target whose free places are not all alike
// ("methylcyclohexanol", "methylcyclohexanone", "methylcyclohexanecarboxylic
// acid"): the name gives none of them. Hydro prefixes, the link of
// multiplied parents (link) and, in one word read as a lone anion
// (loneWord, else null) ending in "ate", carbon groups keep their rules.
bool PrefixesBeforeSaturatedRingSuffixPlaced(Fragment& fragment, const PendingAttachment* list,
                                             XqChem::XqAtomBase* target, unsigned kind,
                                             const XqChem::XqAtomBase* link, const char* loneWord);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PRINCIPALGROUPRING_H
