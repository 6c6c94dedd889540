// A substituent named on the ring nitrogen that carries no hydrogen in the
// parent's tautomer (3-methylhistidine): the hydrogen of the amidine unit
// N=C-NH moves, so that the substituted nitrogen keeps three bonds.
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// A neutral nitrogen with three neighbours, a double bond and no hydrogen.
bool IsOverValentNitrogen(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 7 && atom.GetFormalCharge() == 0 && atom.GetImplicitHCount() == 0 &&
         atom.GetExplicitDegree() == 3 && atom.GetExplicitValence() == 4;
}

// The ring bond C-NH of the carbon, to a neutral nitrogen with one hydrogen.
XqBondBase* RingBondToNH(XqAtomBase& carbon, const XqAtomBase& except) {
  for (XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    XqAtomBase& n = *bond.GetNbr(&carbon);
    if (&n == &except || bond.GetOrder() != 1 || bond.IsAromatic() || !bond.IsInRing()) continue;
    if (n.GetAtomicNum() == 7 && n.GetFormalCharge() == 0 && n.GetImplicitHCount() == 1 &&
        n.GetExplicitDegree() == 2)
      return &bond;
  }
  return nullptr;
}

}  // namespace

void MoveRingAmidineHydrogen(XqChem::XqMolBase& mol) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!IsOverValentNitrogen(atom)) continue;
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      if (bond.GetOrder() != 2 || bond.IsAromatic() || !bond.IsInRing()) continue;
      XqAtomBase& carbon = *bond.GetNbr(&atom);
      if (carbon.GetAtomicNum() != 6) continue;
      XqBondBase* other = RingBondToNH(carbon, atom);
      if (!other) continue;
      other->GetNbr(&carbon)->SetImplicitHCount(0);
      other->SetIntType(2);
      other->SetOrder(2);
      bond.SetIntType(1);
      bond.SetOrder(1);
      break;
    }
  }
}

}  // namespace XqIUPAC
