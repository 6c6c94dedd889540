// The half ester of a polybasic acid named with "mono" ("monoethyl
// phthalate", "monomethyl sulfate"): the acid groups that no alkyl took stay
// acids, as no cation is written for them to balance.
#ifndef XQIUPAC_HALFESTERS_H
#define XQIUPAC_HALFESTERS_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"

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

// An inorganic oxoanion word that took groups named before it, in a name of
// one piece without a cation ("diethyl phosphate", "dimethyl phosphite"):
// the neutral ester is meant, so the acid groups no group took keep their
// hydrogens where the count of groups is named (a multiplier, "mono" or
// groups named one by one). One group without a count keeps the anion it
// names ("methyl sulfate", "phenyl phosphate"); before a silicate or
// borate ("ethyl silicate", "ethyl borate", by usage the full esters)
// the name does not say how many groups the acid carries: false with a
// message. Any other molecule stays as it is.
bool SettleOxoacidEster(XqChem::XqMolBase& mol, const HalfEsterWords& words);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HALFESTERS_H
