// The acidic N-H of a neutral compound named beside a metal ("saccharin
// sodium", "potassium phthalimide"): the nitrogen that gives its hydrogen to
// the salt's cation where the compound has no acidic O-H.
#ifndef XQIUPAC_NITROGENACIDS_H
#define XQIUPAC_NITROGENACIDS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// How acidic an N-H is: an imide or sulfonimide nitrogen (between two acyl
// or sulfonyl groups: phthalimide, saccharin, sulfacetamide, the 3-NH of
// phenytoin) is more acidic than a sulfonamide nitrogen (sulfadiazine's), and
// an amine or plain amide nitrogen gives no salt.
enum class NitrogenAcidity { None, Sulfonamide, Imide };

NitrogenAcidity NitrogenAcidityOf(const XqChem::XqAtomBase& atom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NITROGENACIDS_H
