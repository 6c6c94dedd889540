// Unlocated hydro prefixes that leave a ring atom of the parent without a
// partner for its double bond.
#include "loop/strandedhydro.h"

#include <algorithm>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Whether the carbon still has a neighbour along an aromatic bond that can
// take the other end of its double bond.
bool HasDoubleBondPartner(const XqAtomBase& atom) {
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic() && IsShortOfOneBond(bond.GetNbr(&atom))) return true;
  return false;
}

}  // namespace

unsigned StrandedByHydro(std::span<XqAtomBase* const> hydrogenated,
                         std::span<XqAtomBase* const> held) {
  // Each carbon once, though two of the hydrogenated atoms may border it.
  XqAtomBase* seen[16];
  unsigned count = 0;
  for (XqAtomBase* atom : hydrogenated) {
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (!bond.IsAromatic()) continue;
      XqAtomBase* next = bond.GetNbr(atom);
      if (next->GetAtomicNum() != 6 || !IsShortOfOneBond(next)) continue;
      if (std::find(held.begin(), held.end(), next) != held.end()) continue;
      if (HasDoubleBondPartner(*next)) continue;
      XqAtomBase** const end = seen + std::min(count, 16u);
      if (std::find(seen, end, next) != end) continue;
      if (count < 16) seen[count] = next;
      ++count;
    }
  }
  return count;
}

}  // namespace XqIUPAC
