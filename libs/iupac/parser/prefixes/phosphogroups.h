// The phospho prefix of biochemical and substituted names.
#ifndef XQIUPAC_PHOSPHOGROUPS_H
#define XQIUPAC_PHOSPHOGROUPS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Called for names with the phospho prefix: each -PO2 group becomes the
// phosphono group -P(=O)(OH)2, except on a hydrocarbon (phosphobenzene is
// PhPO2, the analogue of nitrobenzene). On a carbon that bears a hydroxy group the
// phosphono group goes to that oxygen: the phosphate ester of biochemical
// names (2-phosphoglyceric acid, 6-phospho sugars).
void ReadPhosphoAsPhosphono(XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PHOSPHOGROUPS_H
