// The Greek-letter locants of a ring stem's side chain: alpha is the carbon
// next to the acyl carbon, beta the one after it, as on the chain acids
// ("alpha-methylcinnamic acid" is 2-methyl-3-phenylprop-2-enoic acid,
// "alpha-methylmandelic acid" 2-hydroxy-2-phenylpropanoic acid).
#ifndef XQIUPAC_SIDECHAINGREEK_H
#define XQIUPAC_SIDECHAINGREEK_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Gives alpha, beta, ... to the open-chain carbons that follow the acyl
// carbon one by one, up to the ring or a branch of two chain carbons; the
// stem's atoms are those from `firstNew` on. A stem whose acyl carbon sits
// on the ring, or that has Greek letters already, is left as it is.
void SetSideChainGreekLocants(Fragment& fragment, XqChem::XqAtomBase& acyl, unsigned firstNew);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SIDECHAINGREEK_H
