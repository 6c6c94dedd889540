// The valence guard: a name that bonds a non-metal beyond its highest usual
// valence (a pentavalent carbon, a trivalent oxygen without a charge) names
// no molecule, and is refused rather than read as one.
#include "valenceguard.h"

#include <cstdlib>

#include "elementstates.h"
#include "xqchem/xqelement.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool WithinUsualValences(const XqChem::XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const ElementStateRow* row = FindElementState(atom.GetAtomicNum());
    if (!row || row->rule != ElementRule::Centre) continue;
    const unsigned allowed = row->highest + static_cast<unsigned>(std::abs(atom.GetFormalCharge()));
    // Most atoms are within it with every bond counted: no walk of the bonds.
    if (atom.GetExplicitValence() + atom.GetImplicitHCount() <= allowed) continue;
    // Bonds to metals are coordinate (aqua, ammine ligands) and not counted.
    unsigned valence = atom.GetImplicitHCount();
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!nbr || !nbr->IsMetal()) valence += bond.GetOrder();
    }
    if (valence <= allowed) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The name gives %s (atom %u) %u bonds, above its highest usual valence %u\n",
        XqChem::XqElementSymbol(atom.GetAtomicNum()), atom.GetIndex() + 1, valence, allowed);
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
