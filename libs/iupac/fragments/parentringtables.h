// The generated skeleton tables of the parent ring systems that hand-written
// builders use (variants of one builder chosen by an argument).
#ifndef XQIUPAC_PARENTRINGTABLES_H
#define XQIUPAC_PARENTRINGTABLES_H

#include "xqiupac/parentrings.h"

namespace XqIUPAC {

extern const RingSkeleton kOxazoleRing_O;    // oxazole; thiazole & co. change atom 1
extern const RingSkeleton kIsoxazoleRing_O;  // isoxazole; isothiazole & co. change atom 1
extern const RingSkeleton kFullerene60_0;    // systematic numbering
extern const RingSkeleton kFullerene60_1;    // trivial numbering
extern const RingSkeleton kFullerene70_0;
extern const RingSkeleton kFullerene70_1;

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARENTRINGTABLES_H
