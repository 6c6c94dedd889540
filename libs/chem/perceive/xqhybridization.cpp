// Hybridisation rules by element group, charge, valence and degree.
#include "xqchem/xqhybridization.h"

#include <initializer_list>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {
namespace {

// D = 1, 2, 3 give a, b, c; any other degree 0.
unsigned ByDegree(unsigned d, unsigned a, unsigned b, unsigned c) {
  // Zero is also the value for "no rule applies", so callers pass 0 for degrees that make no sense
  // for their valence.
  return d == 1 ? a : d == 2 ? b : d == 3 ? c : 0;
}

bool IsAny(unsigned z, std::initializer_list<unsigned> set) {
  for (unsigned s : set)
    if (s == z) return true;
  return false;
}

}  // namespace

// Decides whether the neighbours can conjugate with the atom's lone pair; the nitrogen group's
// rules use it to choose between 2 and 3. A strong partner settles it at once, such as the C=O of
// an amide. Weaker ones are counted and more than one is needed: aniline has one aromatic
// neighbour and fails, diphenylamine has two and passes.
bool XqHybridizationNeighbourTest(const XqAtomBase& atom) {
  unsigned counter = 0;
  for (XqBondBase& bond : XqBondsOf(atom)) {
    XqAtomBase& n = *bond.GetNbr(&atom);
    unsigned z = n.GetAtomicNum();
    if (z == 6 && n.GetFormalCharge() == 1 && n.GetValence() == 3) return true;
    // Neighbours heavier than oxygen contribute nothing, so a sulfonyl sulfur does not flatten a
    // nitrogen.
    if (z > 8) continue;
    if (n.IsAromatic()) {
      ++counter;
      for (XqAtomBase& nn : XqNbrsOf(n))
        if (nn.GetAtomicNum() == 7 && nn.GetFormalCharge() == 1) return true;
      continue;
    }
    unsigned multiple = 0;
    for (XqBondBase& nb : XqBondsOf(n)) {
      // Skips the bond leading back to the tested atom, since the unsaturation has to lie beyond
      // the neighbour.
      if (&nb == &bond || nb.GetOrder() <= 1) continue;
      unsigned oz = nb.GetNbr(&n)->GetAtomicNum();
      if (oz == 7 || oz == 8 || oz == 16) return true;
      ++multiple;
    }
    counter += multiple;
  }
  return counter > 1;
}

// Returns 1, 2 or 3 for sp, sp2 or sp3, 4 or 5 for expanded halogen shells, and 0 when no rule
// fits. The order of the early tests matters: low valence comes before aromaticity, and a degree
// above 3 is answered before the element rules, so those see degrees 0 to 3.
unsigned XqHybridizationOf(const XqAtomBase& atom) {
  unsigned v = atom.GetValence();
  if (v < 2) return 0;
  if (atom.IsAromatic()) return 2;
  unsigned d = atom.GetDegree();
  if (d > 3) return 3;
  int q = atom.GetFormalCharge();
  unsigned z = atom.GetAtomicNum();
  if (z == 5) {
    if (v == 4) return 3;
    if (q == 1 && v == 2) return 1;
    if (q == 0 && v == 3) return 2;
    return 0;
  }
  if (IsAny(z, {6, 14, 32, 50, 82})) {
    // A three-coordinate carbanion gives 3, while the cation or neutral radical of the same degree
    // gives 2 on the next line.
    if (q == -1 && v == 3) return ByDegree(d, 1, 2, 3);
    if ((q == 0 || q == 1) && v == 3) return ByDegree(d, 0, 1, 2);
    if (q == 0 && v == 4) return ByDegree(d, 0, 1, 2);
    if (q == 0 && v == 5) return d == 3 ? 2 : 0;
    return 0;
  }
  if (IsAny(z, {7, 15, 33, 51, 83})) {
    if (q == -1 && v == 2) {
      if (d == 1) return 2;
      if (d == 2) return XqHybridizationNeighbourTest(atom) ? 2 : 3;
      return 0;
    }
    if (q == 0 && v == 3) {
      if (d == 1) return 1;
      if (d == 2) return 2;
      // An amide nitrogen comes out as 2 and a plain trialkylamine as 3.
      if (d == 3) return XqHybridizationNeighbourTest(atom) ? 2 : 3;
      return 0;
    }
    if ((q == 0 && (v == 4 || v == 5)) || (q == 1 && v == 4)) return ByDegree(d, 0, 1, 2);
    return 0;
  }
  if (z == 8) {
    // A carbonyl oxygen has degree 1 and gives 2; an ether oxygen has degree 2 and gives 3.
    if (q == 0 && v == 2) return ByDegree(d, 2, 3, 0);
    if ((q == 0 || q == 1) && v == 3) return ByDegree(d, 1, 2, 3);
    if (q == 0 && v == 4) return ByDegree(d, 0, 1, 2);
    return 0;
  }
  if (IsAny(z, {16, 34, 52, 84})) {
    if (q == 0) {
      if (d == 1) return v == 2 ? 2 : 0;
      return (d == 2 || d == 3) ? 3 : 0;
    }
    if (q == 1 && v == 3) return ByDegree(d, 1, 2, 3);
    if (q == 1 && v == 5) return 3;
    if (q == 2 && v == 3) return 2;
    if (q == 2 && (v == 4 || v == 5)) return 3;
    return 0;
  }
  if (IsAny(z, {17, 35, 53, 85})) {
    if (q == -1 && v == 2) return 4;
    if (q == 0 && (v == 3 || v == 5)) return 4;
    if (q == 0 && v == 7) return 5;
    if (q == 1 && v == 2) return 3;
    return 0;
  }
  return 0;
}

// A set flag makes this return without recomputing, so the stored values follow a structural
// change only once the flag has been cleared.
bool XqPerceiveHybridization(XqMolBase& mol) {
  if (mol.HasStateFlag(XqMolState::HybridizationPerceived)) return true;
  mol.SetStateFlag(XqMolState::HybridizationPerceived, true);
  // Aromaticity has to be known first, because both the main rules and the neighbour test read
  // IsAromatic.
  if (!mol.HasStateFlag(XqMolState::AromaticityPerceived))
    XqPerceiveAromaticity(mol, &XqAromaticModelDefault, true, 0, false);
  for (XqAtomBase& a : XqAtomsOf(mol)) a.SetHyb(XqHybridizationOf(a));
  return true;
}

}  // namespace XqChem
