// Alkyl halides named after a base ("atropine methyl bromide", "scopolamine
// butylbromide"): the quaternizing agent of the base, as a methiodide is.
#ifndef XQIUPAC_QUATERNIZINGHALIDES_H
#define XQIUPAC_QUATERNIZINGHALIDES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// The carbon of the alkyl halide whose halide ion word built the atom of
// index halide, when that alkyl halide lies wholly at or above baseEnd (the
// atom index limit of the compound named before it): a saturated carbon
// with a hydrogen, bonded to one chlorine, bromine or iodine. Null
// otherwise.
XqChem::XqAtomBase* QuaternizingHalideCarbon(XqChem::XqMolBase& mol, unsigned halide,
                                             unsigned baseEnd);

}  // namespace XqIUPAC

#endif  // XQIUPAC_QUATERNIZINGHALIDES_H
