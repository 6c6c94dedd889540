// A ring named with an indicated hydrogen that leaves another of its atoms
// without a double bond ("4H-1,3-dioxole", "3H-furan").
#include "rings/unpairedindicatedring.h"

#include <limits>
#include <utility>
#include <vector>

#include "rings/aromaticpairing.h"
#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The bonds a neutral ring atom of the element makes; 0 for the others.
unsigned NeutralRingValence(unsigned z) {
  switch (z) {
    case 6:
    case 14:
    case 32:
    case 50: return 4;
    case 5:
    case 7:
    case 15:
    case 33:
    case 51: return 3;
    case 8:
    case 16:
    case 34:
    case 52: return 2;
    default: return 0;
  }
}

bool RingChalcogen(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 8 || z == 16 || z == 34 || z == 52;
}

// A carbon with two ring chalcogens beside it (C2 of 1,3-dioxole).
bool BetweenTwoChalcogens(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  unsigned chalcogens = 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (RingChalcogen(nbr)) ++chalcogens;
  return chalcogens >= 2;
}

}  // namespace

bool IndicatedHydrogenLeavesRingUnpaired(
    const Fragment& fragment,
    const std::function<unsigned(const XqChem::XqAtomBase&)>& prefixBonds) {
  // The monocycle through slot 1, walked atom by atom: an atom with a third
  // bond (a fusion atom of a benzo name, an exocyclic group) makes it no
  // lone monocycle, which the ring's settling weighs.
  XqAtomBase* first = fragment.Slot(1);
  if (!first) return false;
  std::vector<XqAtomBase*> atoms;
  XqAtomBase* previous = nullptr;
  XqAtomBase* walk = first;
  do {
    if (walk->GetExplicitDegree() != 2) return false;
    atoms.push_back(walk);
    XqAtomBase* next = nullptr;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*walk))
      if (&nbr != previous) next = &nbr;
    previous = std::exchange(walk, next);
  } while (walk != first && atoms.size() <= fragment.SlotCount());
  if (walk != first) return false;
  std::vector<bool> open(atoms.size(), false);
  bool any = false;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const XqAtomBase& atom = *atoms[i];
    const unsigned valence = NeutralRingValence(atom.GetAtomicNum());
    if (valence == 0 || atom.GetFormalCharge() != 0) return false;
    unsigned used = atom.GetImplicitHCount();
    // A group on a carbon takes the place of its hydrogen; on an atom
    // without one it adds a bond.
    if (used == 0) used = prefixBonds(atom);
    bool aromatic = false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      used += bond.IsAromatic() ? 1 : bond.GetOrder();
      aromatic = aromatic || bond.IsAromatic();
    }
    if (!aromatic || used >= valence) continue;
    if (used + 1 < valence) return false;
    if (BetweenTwoChalcogens(atom)) continue;
    open[i] = true;
    any = true;
  }
  if (!any) return false;
  unsigned stepsLeft = std::numeric_limits<unsigned>::max();
  return !PairsAlongAromaticBonds(atoms, open, 0, stepsLeft);
}

}  // namespace XqIUPAC
