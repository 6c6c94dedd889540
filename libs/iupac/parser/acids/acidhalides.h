// Acid halides named with separate words ("acetic acid chloride"): the parse
// reads the acid and the halide ions as separate components; the join puts
// the halogen in place of the OH of each acid group.
#ifndef XQIUPAC_ACIDHALIDES_H
#define XQIUPAC_ACIDHALIDES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// When the molecule is one neutral acid without a basic nitrogen beside only
// halide ions of one element, each acid OH (carboxylic, sulfonic, sulfinic)
// becomes that halogen: for one halide ion, or for one per acid group.
// Returns false (with a warning) for any other count; true otherwise,
// whether or not anything was joined.
bool JoinAcidHalides(XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ACIDHALIDES_H
