/*
 * Stateless helpers: a length table with a radius fallback, a scan of one atom's bonds, and a
 * breadth-first walk over neighbour lists.
 */
#include "angstromlengths.h"

#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"

namespace Nomcraft {

double HydrogenBondLength(unsigned z) {
  switch (z) {
    case 1: return 0.74;
    case 5: return 1.19;
    case 6: return 1.09;
    case 7: return 1.01;
    case 8: return 0.96;
    case 14: return 1.48;
    case 15: return 1.42;
    case 16: return 1.34;
    case 34: return 1.46;
    default: return XqChem::XqCovalentRadius(z) + XqChem::XqCovalentRadius(1);
  }
}

bool HasMultipleBond(const XqChem::XqAtomBase& atom) {
  if (atom.IsAromatic()) return true;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() > 1 || bond.IsAromatic()) return true;
  return false;
}

std::vector<int> BondSide(const std::vector<std::vector<int>>& nbrs, int a, int b) {
  std::vector<char> seen(nbrs.size(), 0);
  seen[a] = seen[b] = 1;
  std::vector<int> side = {b};
  // The list doubles as the queue and grows during the walk, so it is indexed: push_back may
  // invalidate iterators.
  for (size_t k = 0; k < side.size(); ++k)
    for (int nb : nbrs[side[k]]) {
      // In a triangle 0-1-2 with a = 0 and b = 1, atom 2 meets 0, so the result is empty. This
      // stands outside the seen test because a is already marked.
      if (nb == a && side[k] != b) return {};
      if (!seen[nb]) {
        seen[nb] = 1;
        side.push_back(nb);
      }
    }
  return side;
}

}  // namespace Nomcraft
