// Pairing of ring atoms along their aromatic bonds, by a depth-first search
// from the first open atom.
#include "rings/aromaticpairing.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

bool PairsAlongAromaticBonds(const std::vector<XqAtomBase*>& atoms, std::vector<bool>& open,
                             unsigned spare, unsigned& stepsLeft) {
  if (stepsLeft == 0) return true;
  --stepsLeft;
  std::size_t first = 0;
  while (first < atoms.size() && !open[first]) ++first;
  if (first == atoms.size()) return true;
  open[first] = false;
  bool paired = false;
  for (std::size_t j = first + 1; j < atoms.size() && !paired; ++j) {
    if (!open[j]) continue;
    const XqBondBase* bond = atoms[first]->GetBond(atoms[j]);
    if (!bond || !bond->IsAromatic()) continue;
    open[j] = false;
    paired = PairsAlongAromaticBonds(atoms, open, spare, stepsLeft);
    open[j] = true;
  }
  // The first open atom left over, where the spare allows.
  if (!paired && spare > 0) paired = PairsAlongAromaticBonds(atoms, open, spare - 1, stepsLeft);
  open[first] = true;
  return paired;
}

}  // namespace XqIUPAC
