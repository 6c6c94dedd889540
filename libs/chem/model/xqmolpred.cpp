// Rotor test, polar bond classification, neighbour map and counting helpers.
#include "xqchem/xqmolpred.h"

#include "xqchem/xqmolrange.h"
#include "xqchem/xqresidue.h"

namespace XqChem {

namespace {

// Answers questions about single atoms and bonds and counts matches over a molecule. The rotor
// test first rejects a bond by ring membership and order, then asks whether each end carries
// something besides the bond itself. The polar bond test narrows by element, then by bond order
// and charge, and reports the two ends in a fixed order. The predicates and counters are small
// adapters over the residue lookup and the molecule walks.
bool RotorEnd(const XqAtomBase* atom, bool countHydrogens) {
  unsigned count = 0;
  for (const XqBondBase& b : XqBondsOf(*atom)) {
    const XqBondBase* bond = &b;
    // A triple bond at an end rules the bond out, so the single bond in C-C#N is no rotor.
    if (bond->GetOrder() == 3) return false;
    if (countHydrogens) {
      ++count;
    } else {
      const XqAtomBase* nbr = bond->GetNbr(atom);
      if (nbr && !nbr->IsHydrogen()) ++count;
    }
  }
  // Implicit hydrogens have no bond objects, so the walk above cannot have seen them.
  if (countHydrogens) count += atom->GetImplicitHCount();
  // The tested bond normally contributes one, so more than one means a further neighbour. Ignoring
  // hydrogens, an ethane carbon counts 1 and fails; counting them it reaches 4 and passes. The
  // middle bond of butane passes either way.
  return count > 1;
}

bool IsGroup15Or16(unsigned z) {
  switch (z) {
    case 7: case 8: case 15: case 16: case 33: case 34: case 51: case 52: case 83: case 84:
      return true;
    default:
      return false;
  }
}

// P, As, Se, Sb, Te, Bi, Po.
bool IsHeavyPnictogenOrChalcogen(unsigned z) {
  return z == 15 || z == 33 || z == 34 || z == 51 || z == 52 || z == 83 || z == 84;
}

}  // namespace

bool XqBondIsRotor(const XqBondBase& bond, bool countHydrogens) {
  if (bond.IsInRing() || bond.GetOrder() != 1) return false;
  const XqAtomBase* begin = bond.GetBeginAtom();
  const XqAtomBase* end = bond.GetEndAtom();
  if (!begin || !end) return false;
  return RotorEnd(begin, countHydrogens) && RotorEnd(end, countHydrogens);
}

// On true, first is the positive-like end and second the negative-like one, whichever way the bond
// is stored. On false both are null.
bool XqPolarBondEnds(const XqBondBase* bond, XqAtomBase*& first, XqAtomBase*& second) {
  first = nullptr;
  second = nullptr;
  if (!bond) return false;
  XqAtomBase* begin = bond->GetBeginAtom();
  XqAtomBase* end = bond->GetEndAtom();
  if (!begin || !end || begin == end) return false;
  const unsigned zb = begin->GetAtomicNum();
  const unsigned ze = end->GetAtomicNum();
  if (!IsGroup15Or16(zb) || !IsGroup15Or16(ze)) return false;
  auto set = [&](XqAtomBase* plus, XqAtomBase* minus) {
    first = plus;
    second = minus;
    return true;
  };
  switch (bond->GetOrder()) {
    case 1: {
      const int qb = begin->GetFormalCharge();
      const int qe = end->GetFormalCharge();
      // The charges must be opposite: at least +1 on one side and exactly -1 on the other. N+
      // bonded to O- matches, two neutral atoms do not.
      if (qb >= 1 && qe == -1) return set(begin, end);
      if (qb == -1 && qe >= 1) return set(end, begin);
      return false;
    }
    // Double bonds are judged by element alone, without looking at formal charges. S=O gives
    // sulfur first from either direction, and P=S likewise gives phosphorus first, while S=S gives
    // false.
    case 2:
      if (zb == 7) return ze == 8 ? set(begin, end) : false;
      if (zb == 8) return set(end, begin);
      if (zb == 16) {
        if (ze == 7 || ze == 8) return set(begin, end);
        if (IsHeavyPnictogenOrChalcogen(ze)) return set(end, begin);
        return false;
      }
      if (ze == 7 || ze == 8 || ze == 16) return set(begin, end);
      return false;
    default:
      return false;
  }
}

bool XqHasChainId::operator()(const XqAtomBase& atom) const {
  return XqAtomResidue(atom).GetChainId() == m_chainId;
}

bool XqHasResidueNumber::operator()(const XqAtomBase& atom) const {
  return XqAtomResidue(atom).GetResidueNumber() == m_number;
}

bool XqHasFragmentNumber::operator()(const XqAtomBase& atom) const {
  return XqAtomResidue(atom).GetFragmentNumber() == m_number;
}

unsigned XqCount(const XqMolBase& mol, const XqSystem::XqUnaryPredicate<XqAtomBase>& pred) {
  unsigned n = 0;
  // The loop variable only drives the walk. Each call runs through the molecule again, so keep the
  // result when it is needed repeatedly.
  for ([[maybe_unused]] XqAtomBase& atom : XqAtomsOf(mol, pred)) ++n;
  return n;
}

unsigned XqCount(const XqMolBase& mol, const XqSystem::XqUnaryPredicate<XqBondBase>& pred) {
  unsigned n = 0;
  for ([[maybe_unused]] XqBondBase& bond : XqBondsOf(mol, pred)) ++n;
  return n;
}

}  // namespace XqChem
