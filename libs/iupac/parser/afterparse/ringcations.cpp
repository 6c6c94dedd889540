// Where the positive charge of a ring chalcogen "-ium" goes: a ring system
// of aromatic bonds pairs its double bonds only when an even number of its
// atoms can take one, so the cation takes the double bond exactly when that
// count, with the cation among the takers, is even.
#include "afterparse/ringcations.h"

#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The atom can take a ring double bond: not blocked by its element, charge
// and bonds, and no saturated ring carbon (an indicated hydrogen already in
// place).
bool TakesDoubleBond(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() == 6 && atom.GetExplicitDegree() + atom.GetImplicitHCount() >= 4)
    return false;
  return !AtomBlocksAromaticBond(atom);
}

}  // namespace

bool ChalcogenCationTakesDoubleBond(const XqAtomBase& chalcogen) {
  if (chalcogen.GetFormalCharge() != 0 || chalcogen.GetImplicitHCount() != 0 ||
      chalcogen.GetExplicitDegree() != 2 || !HasAromaticBond(chalcogen)) {
    return false;
  }
  const XqChem::XqMolBase& mol = *chalcogen.GetParent();
  XqChem::XqScratchArray<bool, 256> seen(mol.GetAtomIndexLimit(), false);
  XqChem::XqScratchArray<const XqAtomBase*, 256> stack(mol.GetAtomIndexLimit(), nullptr);
  unsigned top = 0;
  unsigned takers = 1;  // the cation
  seen[chalcogen.GetIndex()] = true;
  stack[top++] = &chalcogen;
  while (top > 0) {
    const XqAtomBase& atom = *stack[--top];
    for (const XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      if (!bond.IsAromatic()) continue;
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!nbr || seen[nbr->GetIndex()]) continue;
      seen[nbr->GetIndex()] = true;
      stack[top++] = nbr;
      if (TakesDoubleBond(*nbr)) ++takers;
    }
  }
  return takers % 2 == 0;
}

}  // namespace XqIUPAC
