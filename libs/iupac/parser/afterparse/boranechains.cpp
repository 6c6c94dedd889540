// Boron chains named from a borane stem: the neutral boranes of more than
// one boron are bridged by hydrogens (diborane is B2H6, not H2B-BH2), which
// the chain of boron atoms built from the stem does not hold. Such a chain
// stands only where the name has replaced every hydrogen on it.
#include <cstdint>

#include "xqiupac/afterparse.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

void TakeBoraneChain(BoraneChains& boranes, const Fragment& chain) {
  for (std::uint32_t i = 1; i <= chain.SlotCount(); ++i)
    if (XqAtomBase* atom = chain.Slot(i); atom && atom->GetAtomicNum() == 5)
      boranes.borons.push_back(atom);
}

bool BoraneChainsWithoutHydrogen(const BoraneChains& boranes) {
  for (const XqAtomBase* boron : boranes.borons) {
    if (boron->GetImplicitHCount() == 0) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "A borane of more than one boron atom (diborane, B2H6) holds its borons together by "
        "bridging hydrogens, which are not read: the name gives no chain of boron atoms\n");
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
