// Bonding numbers written before a ring name that names its heteroatoms
// itself: "1lambda6-thiophene-1,1-dione", "1,1-dioxo-1lambda6-thiomorpholine",
// "1lambda6-benzothiophene-1,1-dione".
#ifndef XQIUPAC_LAMBDARINGATOMS_H
#define XQIUPAC_LAMBDARINGATOMS_H

#include <vector>

#include "xqiupac/fragment.h"

namespace XqIUPAC {

struct LambdaLocant {
  LocantCode locant;
  unsigned bondingNumber;
};

// Reads a list of locants that each carry a lambda mark ("1LAMBDA6-",
// "1LAMBDA6,3LAMBDA4-") at the normalised text; the position after its
// hyphen, or the text itself (nothing appended) when it is not of that form.
const char* ReadLambdaLocants(const char* text, std::vector<LambdaLocant>& out);

// Gives each named ring atom its bonding number: the hydrogens the higher
// number adds, for the later suffixes and prefixes (dione, dioxo) to take.
// False, with a message, when a locant names no heteroatom whose bonding in
// the ring is below the number written and differs from it by an even count.
bool ApplyLambdaLocants(Fragment& ring, const std::vector<LambdaLocant>& lambdas);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LAMBDARINGATOMS_H
