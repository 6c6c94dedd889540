// Unlocated copies of an acyl or nitrile carbon group on an open chain
// beside another group of the parent ("diacetylethanol",
// "dicyanoethanol", "diacetyldicyanoethane"), and copies of a halogen
// beside a sulfonic or phosphonic acid group or its amide
// ("dichloroethanesulfonic acid", "dichloroethanesulfonamide"): the name
// gives their places only where the chain's hydrogens take them one way;
// so too one halogen beside that group ("chloroethanesulfonic acid").
#ifndef XQIUPAC_CHAINCOPIESBESIDEGROUP_H
#define XQIUPAC_CHAINCOPIESBESIDEGROUP_H

#include "prefixes/chaincarbongroupcopies.h"
#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct PendingAttachment;

// Where list holds such copies, for a parent (not a substituent) that is an
// unbranched chain of two or more carbons off any ring, beside a group of
// the parent, a located prefix, the acid group or the copies of another
// such group: tells that the chain takes the copies in more than one way,
// mirror images counted once, or that one of them goes to a carbon short
// of the most hydrogens at the start ("tricyanoethanol"), or gives one
// carbon group's copies that it takes one way the role of the carbons with
// most hydrogens. A lone halogen beside the acid group that the chain
// takes more than one way gives OpenPrefix.
ChainCarbonGroupCopies SpreadCopiesBesideGroupOnChain(Fragment& fragment, PendingAttachment* list,
                                                      const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHAINCOPIESBESIDEGROUP_H
