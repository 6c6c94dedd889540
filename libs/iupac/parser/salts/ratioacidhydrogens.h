// A ratio that gives fewer cations than the anion's charge takes: the
// anion keeps acid hydrogens ("Methanaminium, N,N,N-trimethyl-, sulfate
// (1:1)" is the hydrogen sulfate).
#ifndef XQIUPAC_RATIOACIDHYDROGENS_H
#define XQIUPAC_RATIOACIDHYDROGENS_H

#include "salts/saltratio.h"
#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Where mol holds copies of one cation balancing one oxoanion and ratio
// gives one anion to fewer of those cations (1:1 of a monocation to
// sulfate), the extra cations go and as many charged acid oxygens of the
// anion as their charge take a hydrogen; any other molecule is left as it
// is.
void KeepAcidHydrogensForRatio(XqChem::XqMolBase& mol, const SaltRatio& ratio);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RATIOACIDHYDROGENS_H
