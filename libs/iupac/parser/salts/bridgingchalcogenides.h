// Oxides and sulfides of a metal group with one bond left ("tributyltin
// oxide"): the chalcogen bridges two of the groups, which the word alone
// does not write.
#ifndef XQIUPAC_BRIDGINGCHALCOGENIDES_H
#define XQIUPAC_BRIDGINGCHALCOGENIDES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// True, with the message given, when a chalcogen bonded doubly to centre,
// which has bonds (orders and hydrogens) already, would take it past its
// highest state: Bu3Sn=O would give tin five bonds.
bool ChalcogenOverfillsCentre(const XqChem::XqAtomBase& centre, unsigned bonds);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BRIDGINGCHALCOGENIDES_H
