// "Oxido" prefixes on a neutral sulfur, selenium or tellurium that already
// has two or more other bonds ("1,1-dioxidoisothiazolidin-2-yl", written for
// the S,S-dioxide) name the oxide, S=O: read as O- they would leave a
// neutral sulfur with three or four single bonds and a charge no ion of the
// name balances. A sulfenate R-S-O- has one other bond and stays an anion;
// sulfinates and sulfonates already carry S=O and are not touched.
#include "prefixes/oxidogroups.h"

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

bool IsHeavyChalcogen(unsigned z) { return z == 16 || z == 34 || z == 52; }

bool IsTerminalOxido(const XqAtomBase& o) {
  return o.GetAtomicNum() == 8 && o.GetFormalCharge() == -1 && o.GetExplicitDegree() == 1 &&
         o.GetImplicitHCount() == 0;
}

}  // namespace

void ReadOxidoAsOxide(XqChem::XqMolBase& mol) {
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!IsHeavyChalcogen(atom.GetAtomicNum()) || atom.GetFormalCharge() != 0 ||
        atom.IsAromatic() || atom.GetExplicitDegree() < 3) {
      continue;
    }
    bool plain = true;
    for (XqBondBase& bond : XqChem::XqBondsOf(atom))
      if (bond.GetOrder() != 1 || bond.IsAromatic()) plain = false;
    if (!plain) continue;
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      XqAtomBase& o = *bond.GetNbr(&atom);
      if (!IsTerminalOxido(o)) continue;
      o.SetFormalCharge(0);
      bond.SetIntType(2);
      bond.SetOrder(2);
    }
  }
}

}  // namespace XqIUPAC
