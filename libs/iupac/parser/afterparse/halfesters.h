// The half ester of a polybasic acid named with "mono" ("monoethyl
// phthalate", "monomethyl sulfate"): the acid groups that no alkyl took stay
// acids, as no cation is written for them to balance.
#ifndef XQIUPAC_HALFESTERS_H
#define XQIUPAC_HALFESTERS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// When mol is one piece without a cation, holds an ester of an acid group,
// and every anion is the free chalcogen of an acid group, those anions take
// their hydrogens back. Leaves any other molecule as it is.
void KeepHalfEsterAcid(XqChem::XqMolBase& mol);

// The same molecule named by the anion word of a dicarboxylic acid without
// "mono" or "hydrogen" ("methyl succinate", "ethyl malonate") is no half
// ester the name makes plain: older texts mean the diester by it, others the
// half ester or its anion. For a carboxylic acid whose anion no cation
// balances, false with a message; true for any other molecule.
bool RefuseBareHalfEster(const XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HALFESTERS_H
