// A number before the chain word of an acyl prefix. "2-propanesulfonyl
// chloride" is propane-2-sulfonyl chloride: the number is the suffix's.
// Before a prefix the number may be the place of the whole group, and it
// is where the chain has no such place for a suffix: ethane has no
// "ethane-2-sulfonyl", butane no "butane-3-sulfonyl", methane no carbon 5,
// so "2-ethanesulfonylamino-3-phenylpropionic acid" is
// 2-[(ethylsulfonyl)amino]-3-phenylpropanoic acid.
#include "suffixes/acylprefixlocant.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A chain of carbons in slots 1..n with nothing else on it, single bonds
// only: it reads the same from either end.
bool IsBareSaturatedChain(const Fragment& chain) {
  const std::uint32_t n = chain.SlotCount();
  for (std::uint32_t i = 1; i <= n; ++i) {
    const XqAtomBase* atom = chain.Slot(i);
    if (!atom || atom->GetAtomicNum() != 6 || AtomOnRing(*atom)) return false;
    const unsigned inChain = (i > 1) + (i < n);
    if (atom->GetExplicitDegree() != inChain) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (bond.GetOrder() != 1) return false;
  }
  return true;
}

}  // namespace

bool LocantIsAcylPrefixPlace(const Fragment& chain, LocantCode locant) {
  if (!IsPlainNumericLocant(locant)) return false;
  const std::uint32_t place = LocantNumber(locant);
  const std::uint32_t n = chain.SlotCount();
  if (n == 0) return false;
  if (place > n) return true;
  return 2 * place > n + 1 && IsBareSaturatedChain(chain);
}

}  // namespace XqIUPAC
