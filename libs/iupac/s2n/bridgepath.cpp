// Walks along a chain of ring atoms from one bridgehead or spiro atom to
// another.
#include "xqchem/xqatompred.h"
#include "xqiupac/spironames.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

XqBondBase* BridgePath(XqAtomBase* start, XqAtomBase* end, XqBondBase* first,
                       std::vector<XqAtomBase*>& atoms, std::vector<XqBondBase*>& bonds) {
  atoms.clear();
  bonds.clear();
  if (start == nullptr || end == nullptr || first == nullptr) return nullptr;
  atoms.push_back(start);
  XqAtomBase* atom = start;
  XqBondBase* bond = first;
  // A chain never holds more atoms than its molecule: the bound stops a walk
  // that circles a ring which does not pass through end.
  const unsigned limit = start->GetParent() != nullptr ? start->GetParent()->CountAtoms() + 1 : 0;
  for (unsigned step = 0; step < limit; ++step) {
    atom = bond->GetNbr(atom);
    if (atom == nullptr) return nullptr;
    atoms.push_back(atom);
    bonds.push_back(bond);
    if (atom == end) return bond;
    bond = XqChem::XqOtherBond(*atom, bond);
    if (bond == nullptr) return nullptr;
  }
  return nullptr;
}

}  // namespace XqIUPAC
