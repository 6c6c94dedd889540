// The letter of a peripheral bond of a fusion base component: the bonds
// round the periphery are lettered a, b, c ... from the bond 1-2 on.
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqiupac/fusionnames.h"

namespace XqIUPAC {
namespace {

LocantCode LocantOf(const NamingState& state, const XqChem::XqAtomBase& atom) {
  const unsigned i = atom.GetMapIndex();
  return i < state.atomInfo.size() ? static_cast<LocantCode>(state.atomInfo[i].locant) : 0;
}

}  // namespace

bool PeripheralBondLetter(XqChem::XqMolBase& base, NamingState& state, unsigned atom1,
                          unsigned atom2, char& letter, bool& reversed) {
  const LocantCode one = NumericLocant(1);
  XqChem::XqAtomBase* atom = nullptr;
  for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(base)) {
    if (LocantOf(state, a) == one) {
      atom = &a;
      break;
    }
  }
  if (atom == nullptr) return false;
  char current = 'a';
  // Every step moves one bond along the periphery; a walk longer than the
  // component has bonds cannot close it.
  const unsigned limit = base.CountBonds() + 1;
  for (unsigned step = 0; step < limit; ++step) {
    const LocantCode here = LocantOf(state, *atom);
    const LocantCode nextNumber = NumericLocant(LocantNumber(here) + 1);
    const LocantCode nextLetter = NumericLocant(LocantNumber(here), LocantLetter(here) + 1);
    XqChem::XqAtomBase* byNumber = nullptr;
    XqChem::XqAtomBase* byLetter = nullptr;
    XqChem::XqAtomBase* byClosing = nullptr;
    for (XqChem::XqAtomBase& n : XqChem::XqNbrsOf(*atom)) {
      const LocantCode l = LocantOf(state, n);
      if (l == nextNumber && byNumber == nullptr) byNumber = &n;
      if (l == nextLetter && byLetter == nullptr) byLetter = &n;
      if (l == one && byClosing == nullptr) byClosing = &n;
    }
    XqChem::XqAtomBase* next = byNumber != nullptr ? byNumber
                               : byLetter != nullptr ? byLetter
                                                     : byClosing;
    if (next == nullptr) return false;
    const unsigned from = atom->GetMapIndex();
    const unsigned to = next->GetMapIndex();
    if (from == atom1 && to == atom2) {
      letter = current;
      reversed = false;
      return true;
    }
    if (from == atom2 && to == atom1) {
      letter = current;
      reversed = true;
      return true;
    }
    if (next == byClosing && next != byNumber && next != byLetter) return false;
    if (current == 'z') return false;
    ++current;
    atom = next;
  }
  return false;
}

}  // namespace XqIUPAC
