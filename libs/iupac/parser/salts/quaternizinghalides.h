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

// Whether an alkyl nitrate named after a neutral base ("atropine methyl
// nitrate") stands where the compound before baseEnd holds a basic nitrogen
// and no charge: the ester has no acid hydrogen for the base, so the name is
// that of the base's quaternary salt (methylatropine nitrate), which is not
// read, not the base beside the ester. (An alkyl sulfate keeps an acid
// hydrogen: "diphenhydramine laurylsulfate" is the base's salt.) Warns when
// it does.
bool AlkylOxoesterAfterBase(const XqChem::XqMolBase& mol, unsigned baseEnd);

}  // namespace XqIUPAC

#endif  // XQIUPAC_QUATERNIZINGHALIDES_H
