// A ring whose "-ium" cation leaves it no indicated hydrogen to place.
#include "prefixes/cationpairedring.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringplaceclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A neutral ring atom that takes no double bond in a mancude ring: furan's
// oxygen, indolizine's fusion nitrogen.
bool TakesNoRingDoubleBond(const XqAtomBase& atom) {
  if (atom.GetFormalCharge() != 0) return false;
  const unsigned z = atom.GetAtomicNum();
  const unsigned degree = atom.GetExplicitDegree();
  return (degree == 2 && (z == 8 || z == 16 || z == 34 || z == 52)) || (degree == 3 && z == 7);
}

bool CationWithoutHydrogen(const XqAtomBase* atom) {
  return atom->GetFormalCharge() > 0 && atom->GetImplicitHCount() == 0;
}

}  // namespace

bool CationLeavesRingPaired(const Fragment& fragment) {
  const std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  if (std::none_of(ring.begin(), ring.end(), CationWithoutHydrogen)) return false;
  const auto lone = std::count_if(ring.begin(), ring.end(), [](const XqAtomBase* atom) {
    return TakesNoRingDoubleBond(*atom);
  });
  return (ring.size() - static_cast<std::size_t>(lone)) % 2 == 0;
}

}  // namespace XqIUPAC
