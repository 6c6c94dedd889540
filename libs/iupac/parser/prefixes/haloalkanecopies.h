// Four or more unlocated copies of one halogen on a bare alkane chain that
// the chain takes in more than one way: tetrafluoroethane is 1,1,1,2 as often
// as 1,1,2,2, pentafluoropropane 1,1,1,3,3 as well as 1,1,2,3,3.
#ifndef XQIUPAC_HALOALKANECOPIES_H
#define XQIUPAC_HALOALKANECOPIES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

class Fragment;
struct PendingAttachment;

// Whether list holds four or more unlocated copies of one halogen and
// nothing else, for a parent (not a substituent) that is an unbranched
// saturated chain of carbons alone, and the copies fit on the chain in more
// than one way, mirror images of the chain counted once. Perhalo names
// (hexafluoroethane) and pentahaloethanes fit one way and pass, and so do
// four chlorines, bromines or iodines on ethane (1,1,2,2 by usage).
bool HalogenCopiesFitMoreThanOneWay(const Fragment& fragment, const PendingAttachment* list,
                                    const XqChem::XqAtomBase* excluded);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HALOALKANECOPIES_H
