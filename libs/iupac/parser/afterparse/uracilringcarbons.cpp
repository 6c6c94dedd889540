// Two single-bonded groups on C5 or C6 of a trivially named uracil
// ("5,5-dimethyluracil", and "4,6-dimethyluracil", where the locants 4 and 6
// both name C6) leave that carbon no bond for the ring's C5=C6 double bond:
// the molecule would be a 5,6-dihydrouracil, which the name does not say. A
// hydro prefix that saturates the other carbon keeps its reading
// ("5-bromo-5,6-dihydrothymine").
#include "xqiupac/afterparse.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

bool UracilRingCarbonsKeepDoubleBond(XqChem::XqMolBase& mol, const UracilRings& uracils) {
  for (const UracilRing& ring : uracils.rings) {
    const XqBondBase* c5c6 = mol.GetBond(ring.c5, ring.c6);
    if (!c5c6 || !c5c6->IsAromatic()) continue;
    for (const XqAtomBase* carbon : {ring.c5, ring.c6}) {
      const XqAtomBase* partner = carbon == ring.c5 ? ring.c6 : ring.c5;
      if (carbon->GetAtomicNum() != 6 || carbon->GetFormalCharge() != 0 ||
          carbon->GetExplicitDegree() < 4 || !IsShortOfOneBond(partner))
        continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "A group is named on a ring carbon (atom %u) that has no hydrogen left for it\n",
          carbon->GetIndex() + 1);
      return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
