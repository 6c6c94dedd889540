// Unlocated copies of a group bonded through an acyl or nitrile carbon on a
// bare chain ("diacetylethane", "dicyanoethane", "bis(methoxycarbonyl)ethane"):
// chemists mean them at the carbons with most hydrogens, one copy at each
// end of the chain (hexane-2,5-dione, succinonitrile, dimethyl succinate),
// as copies of any small group are placed; where that leaves the places
// open ("tricyanopropane": 1,1,3 or 1,2,3) the name gives none.
#ifndef XQIUPAC_CHAINCARBONGROUPCOPIES_H
#define XQIUPAC_CHAINCARBONGROUPCOPIES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct PendingAttachment;

// The carbon of an acyl group (acetyl, formyl, carbamoyl, methoxycarbonyl,
// carboxy) or of a cyano group, off any ring: it ends the chain there.
bool IsChainEndingCarbon(const XqChem::XqAtomBase& atom);

// What SpreadCarbonGroupCopiesOnChain found.
enum class ChainCarbonGroupCopies {
  NotCopies,   // not such copies alone on such a chain: the placement stands
  Spread,      // the copies wait for the carbons with most hydrogens
  Open,        // the carbons with most hydrogens take them more than one way
  OpenPrefix,  // one unlocated prefix that the chain takes more than one way
};

// Where list holds two or more unlocated copies of one multiplied group
// bonded through a carbon off any ring that is doubly bonded to O, S, Se, Te
// or N, or triply to N, and nothing else, for a parent (not a substituent)
// that is an unbranched chain of carbons alone: gives the copies the role
// of the carbons with most hydrogens, or tells that they fit that way more
// than once.
ChainCarbonGroupCopies SpreadCarbonGroupCopiesOnChain(const Fragment& fragment,
                                                      PendingAttachment* list,
                                                      const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHAINCARBONGROUPCOPIES_H
