// Kekule assignment: exhaustive backtracking with forced-move propagation,
// double before single, in ascending bond index.
#include "xqchem/xqkekule.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"

namespace XqChem {
namespace {

class KekuleSearch {
 public:
  KekuleSearch(XqBondBase** cand, int* atoms, unsigned atomLimit, int* bonds, unsigned bondLimit,
               unsigned char* orders)
      : m_cand(cand),
        m_atoms(atoms),
        m_atomLimit(atomLimit),
        m_bonds(bonds),
        m_bondLimit(bondLimit),
        m_orders(orders) {}

  // Backtracking search from bond index `start` over the open candidates
  // (of the current set when a filter is given), double before single.
  bool Search(unsigned start, int mark) {
    unsigned j = start;
    while (j < m_bondLimit && !(m_cand[j] && InSet(j) && m_bonds[j] == 0)) ++j;
    if (j >= m_bondLimit) return true;
    XqBondBase* bond = m_cand[j];
    XqAtomBase* begin = bond->GetBeginAtom();
    XqAtomBase* end = bond->GetEndAtom();
    m_orders[j] = 2;
    m_bonds[j] = mark;
    m_atoms[begin->GetIndex()] = mark + 1;
    m_atoms[end->GetIndex()] = mark + 1;
    if (Propagate(*begin, mark + 2) && Propagate(*end, mark + 2) && Search(j + 1, mark + 3))
      return true;
    Undo(mark + 1);
    m_orders[j] = 1;
    return Propagate(*begin, mark + 2) && Propagate(*end, mark + 2) && Search(j + 1, mark + 3);
  }

  void SetFilter(const std::vector<unsigned char>* inSet) { m_inSet = inSet; }

 private:
  bool InSet(unsigned j) const { return !m_inSet || (*m_inSet)[j]; }

  void Undo(int threshold) {
    for (unsigned i = 0; i < m_atomLimit; ++i)
      if (m_atoms[i] >= threshold) m_atoms[i] = 0;
    for (unsigned i = 0; i < m_bondLimit; ++i)
      if (m_bonds[i] >= threshold) m_bonds[i] = 0;
  }

  bool Propagate(XqAtomBase& atom, int mark) {
    int& state = m_atoms[atom.GetIndex()];
    XqBondBase* open = nullptr;
    unsigned openCount = 0;
    for (XqBondBase& b : XqBondsOf(atom)) {
      if (m_bonds[b.GetIndex()] == 0) {
        open = &b;
        ++openCount;
      }
    }
    if (openCount == 0) return state != 0;
    if (state != 0) {
      for (XqBondBase& b : XqBondsOf(atom)) {
        unsigned bi = b.GetIndex();
        if (m_bonds[bi] != 0) continue;
        m_orders[bi] = 1;
        m_bonds[bi] = mark;
        if (!Propagate(*b.GetNbr(&atom), mark)) return false;
      }
      return true;
    }
    if (openCount == 1) {
      state = mark;
      unsigned bi = open->GetIndex();
      m_orders[bi] = 2;
      m_bonds[bi] = mark;
      XqAtomBase* other = open->GetNbr(&atom);
      int& otherState = m_atoms[other->GetIndex()];
      if (otherState != 0) return false;
      otherState = mark;
      return Propagate(*other, mark);
    }
    return true;
  }

  XqBondBase** m_cand;
  int* m_atoms;
  unsigned m_atomLimit;
  int* m_bonds;
  unsigned m_bondLimit;
  unsigned char* m_orders;
  const std::vector<unsigned char>* m_inSet = nullptr;
};

// Target valence that makes an atom on an aromatic-type bond need a double
// bond while its valence is below it; 0 when it never needs one.
unsigned KekuleTarget(unsigned z, int charge, unsigned valence) {
  switch (z) {
    case 5: case 13: case 31: case 49: case 81: case 53:
      return charge == 0 ? 3 : 0;
    case 6: case 14: case 32: case 50: case 82:
      return charge == 0 ? 4 : (charge == 1 || charge == -1) ? 3 : 0;
    case 7: case 15: case 51: case 83:
      if (charge == -1) return 2;
      if (charge == 0) return valence <= 3 ? 3 : 5;
      return charge == 1 ? 4 : 0;
    case 33:
      if (charge == -1) return 2;
      return (charge == 0 || charge == 1) ? 3 : 0;
    case 8:
      return charge == 0 ? 2 : charge == 1 ? 3 : 0;
    case 16: case 34: case 52: case 84:
      if (charge == 0) return valence <= 2 ? 2 : valence <= 4 ? 4 : 6;
      return (charge == 1 || charge == -1) ? 3 : 0;
    default:
      return 0;
  }
}

}  // namespace

bool XqKekuleByComponents(XqBondBase** candidates, int* atomStates, unsigned atomLimit,
                          int* bondStates, unsigned bondLimit, unsigned char* orders) {
  KekuleSearch search(candidates, atomStates, atomLimit, bondStates, bondLimit, orders);
  std::vector<unsigned char> inSet(bondLimit, 0);
  std::vector<XqAtomBase*> stack;
  bool result = true;
  int mark = 2;
  for (unsigned i = 0; i < bondLimit; ++i) {
    if (!candidates[i] || bondStates[i] != 0) continue;
    std::fill(inSet.begin(), inSet.end(), 0);
    unsigned collected = 0;
    stack.clear();
    stack.push_back(candidates[i]->GetBeginAtom());
    stack.push_back(candidates[i]->GetEndAtom());
    inSet[i] = 1;
    ++collected;
    while (!stack.empty()) {
      XqAtomBase* atom = stack.back();
      stack.pop_back();
      for (XqBondBase& b : XqBondsOf(*atom)) {
        unsigned bi = b.GetIndex();
        if (!candidates[bi] || bondStates[bi] != 0 || inSet[bi]) continue;
        inSet[bi] = 1;
        ++collected;
        stack.push_back(b.GetNbr(atom));
      }
    }
    search.SetFilter(&inSet);
    if (!search.Search(i, mark)) result = false;
    mark += static_cast<int>(collected);
  }
  return result;
}

bool XqAssignKekuleBonds(XqMolBase& mol) {
  unsigned atomLimit = mol.GetAtomIndexLimit();
  unsigned bondLimit = mol.GetBondIndexLimit();
  XqScratchArray<XqBondBase*> cand(bondLimit, nullptr);
  XqScratchArray<int> bondStates(bondLimit, 0);
  XqScratchArray<unsigned char> orders(bondLimit, 0);
  XqScratchArray<int> atomStates(atomLimit, -1);
  bool any = false;
  for (XqBondBase& b : XqBondsOf(mol)) {
    unsigned bi = b.GetIndex();
    if (b.GetIntType() == 5) {
      atomStates[b.GetBeginAtom()->GetIndex()] = 0;
      atomStates[b.GetEndAtom()->GetIndex()] = 0;
      cand[bi] = &b;
      bondStates[bi] = 0;
      orders[bi] = 1;
      b.SetOrder(1);
      any = true;
    } else {
      int type = b.GetIntType();
      b.SetOrder(type > 0 ? static_cast<unsigned>(type) : 0u);
      orders[bi] = static_cast<unsigned char>(type > 0 ? type : 0);
      bondStates[bi] = 1;
    }
  }
  if (!any) return true;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    int& state = atomStates[a.GetIndex()];
    if (state != 0) {
      state = 1;
      continue;
    }
    unsigned v = a.GetValence();
    if (!(v < KekuleTarget(a.GetAtomicNum(), a.GetFormalCharge(), v))) state = 1;
  }
  // Atoms that need a double bond; each must have one when the search ends.
  XqScratchArray<XqAtomBase*, 256> needy(atomLimit, nullptr);
  unsigned needyCount = 0;
  for (XqAtomBase& a : XqAtomsOf(mol))
    if (atomStates[a.GetIndex()] == 0) needy[needyCount++] = &a;
  for (unsigned i = 0; i < bondLimit; ++i) {
    if (!cand[i]) continue;
    if (atomStates[cand[i]->GetBeginIndex()] != 0 || atomStates[cand[i]->GetEndIndex()] != 0) {
      cand[i] = nullptr;
      bondStates[i] = 1;
    }
  }
  bool result;
  if (atomLimit < 256) {
    // Copies for the fallback below (the search leaves its marks behind).
    int savedAtoms[256];
    std::copy(atomStates.data(), atomStates.data() + atomLimit, savedAtoms);
    XqScratchArray<int> savedBonds(bondLimit);
    std::copy(bondStates.data(), bondStates.data() + bondLimit, savedBonds.data());
    KekuleSearch search(cand.data(), atomStates.data(), atomLimit, bondStates.data(), bondLimit,
                        orders.data());
    result = search.Search(0, 2);
    if (!result) {
      // Settle every set that has an assignment; the answer stays false.
      std::copy(savedAtoms, savedAtoms + atomLimit, atomStates.data());
      std::copy(savedBonds.data(), savedBonds.data() + bondLimit, bondStates.data());
      XqKekuleByComponents(cand.data(), atomStates.data(), atomLimit, bondStates.data(),
                           bondLimit, orders.data());
    }
  } else {
    result = XqKekuleByComponents(cand.data(), atomStates.data(), atomLimit, bondStates.data(),
                                  bondLimit, orders.data());
  }
  for (unsigned i = 0; i < bondLimit; ++i)
    if (cand[i]) cand[i]->SetOrder(orders[i]);
  for (unsigned k = 0; k < needyCount; ++k) {
    bool hasDouble = false;
    for (XqBondBase& b : XqBondsOf(*needy[k]))
      if (b.GetOrder() == 2) hasDouble = true;
    if (!hasDouble) result = false;
  }
  return result;
}

}  // namespace XqChem
