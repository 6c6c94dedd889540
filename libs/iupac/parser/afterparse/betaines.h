// Amino acids whose nitrogen the name fully substitutes
// ("N,N,N-trimethylglycine"): the inner salt, a betaine.
#ifndef XQIUPAC_BETAINES_H
#define XQIUPAC_BETAINES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Gives a neutral nitrogen with four single bonds to carbon its positive
// charge, and the one carboxylic acid group of its molecule the negative
// charge, or the one hydrogen halide of the name ("hydrochloride") the
// negative charge. A molecule with another count of such nitrogens or acid
// groups is left as it is (the valence guard refuses it).
void ChargeBetaineNitrogen(XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BETAINES_H
