// Counted anions beside a cation named once ("piperazinium dichloride"):
// the count is the anion's in the formula, so the one cation carries all
// the charge; it is not copied to balance.
#ifndef XQIUPAC_COUNTEDANIONCATIONS_H
#define XQIUPAC_COUNTEDANIONCATIONS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Gives the cation piece that holds `start` the `extra` charges that its
// counted anions ask for, one proton on each of its neutral amine
// nitrogens ("piperazinium dichloride" is piperazine-1,4-diium dichloride,
// "hydrazinium dichloride" hydrazinediium dichloride). Where the cation has
// fewer such nitrogens ("tetraethylammonium dichloride", "pyridinium
// dichloride") or more than the charges ask for, which the name does not
// choose between, nothing changes and false is returned, with a message
// when report is set.
bool ChargeCationForCountedAnions(XqChem::XqAtomBase& start, int extra, bool report);

}  // namespace XqIUPAC

#endif  // XQIUPAC_COUNTEDANIONCATIONS_H
