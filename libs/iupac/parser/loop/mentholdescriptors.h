// The descriptors of menthol are mostly written on the numbering of its
// systematic name, 5-methyl-2-(propan-2-yl)cyclohexan-1-ol ("(1R,2S,5R)-
// menthol"), not on that of p-menthan-3-ol that the parent is built with.
#ifndef XQIUPAC_MENTHOLDESCRIPTORS_H
#define XQIUPAC_MENTHOLDESCRIPTORS_H

#include <vector>

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Before menthol is built: where the located R/S descriptors not yet taken
// name only positions 1, 2 and 5, and at least one of 2 and 5 (CH2 groups
// of p-menthan-3-ol, which carry no configuration), moves them to the
// p-menthane numbering: 1 (the carbinol carbon) to 3, 2 to 4, 5 to 1. Lists
// on the p-menthane numbering ("(1R,3R,4S)-menthol") stay as written.
void NumberMentholDescriptors(std::vector<StereoRecord>& records);

}  // namespace XqIUPAC

#endif  // XQIUPAC_MENTHOLDESCRIPTORS_H
