// Two unlike unlocated groups on guanidine: copies of one group take one
// nitrogen each ("diphenylguanidine" is N,N' by use), but two unlike groups
// name neither compound ("benzylmethylguanidine": N-benzyl-N-methyl- and
// N-benzyl-N'-methylguanidine are both made), as on urea.
#include "prefixes/guanidinegroups.h"

#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool HasGuanidineNitrogens(const Fragment& fragment) {
  const XqChem::XqAtomBase* n = fragment.m_nAtom;
  const XqChem::XqAtomBase* nPrime = fragment.m_nPrimeAtom;
  if (!n || !nPrime || n == nPrime || n->GetAtomicNum() != 7 || nPrime->GetAtomicNum() != 7)
    return false;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*n)) {
    const XqChem::XqAtomBase* carbon = bond.GetNbr(n);
    if (bond.GetOrder() != 1 || carbon->GetAtomicNum() != 6 || !carbon->GetBond(nPrime)) continue;
    for (XqChem::XqBondBase& other : XqChem::XqBondsOf(*carbon)) {
      const XqChem::XqAtomBase* imine = other.GetNbr(carbon);
      if (other.GetOrder() == 2 && imine->GetAtomicNum() == 7 && imine != n && imine != nPrime)
        return true;
    }
  }
  return false;
}

void WarnUnlikeGroupsOnGuanidine() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two unlike unlocated groups on guanidine: whether they share a nitrogen or take one each "
      "is not named (write N-benzyl-N-methylguanidine or N-benzyl-N'-methylguanidine)\n");
}

}  // namespace XqIUPAC
