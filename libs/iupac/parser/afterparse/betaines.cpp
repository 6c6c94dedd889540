// N,N,N-trimethylglycine is betaine, (CH3)3N+CH2COO-: the fourth group on
// the amino nitrogen makes it an ammonium, and the acid group of the same
// molecule gives up its hydrogen to balance it.
#include "afterparse/betaines.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/alcoholesters.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

bool IsQuaternaryNitrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetImplicitHCount() != 0 ||
      atom.GetExplicitDegree() != 4) {
    return false;
  }
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() != 1 || bond.GetNbr(&atom)->GetAtomicNum() != 6) return false;
  return true;
}

// The OH oxygen of a carboxylic acid group.
bool IsCarboxylicHydroxy(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 8 || atom.GetFormalCharge() != 0 || atom.GetImplicitHCount() != 1 ||
      atom.GetExplicitDegree() != 1) {
    return false;
  }
  const XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  const XqAtomBase& carbon = *bond->GetNbr(&atom);
  if (bond->GetOrder() != 1 || carbon.GetAtomicNum() != 6) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon))
    if (nbr.GetAtomicNum() == 8 && &nbr != &atom && IsAcylCarbon(carbon)) return true;
  return false;
}

// A hydrogen halide of a salt name ("hydrochloride"): a lone neutral
// halogen atom with one hydrogen.
bool IsHydrogenHalideAtom(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 9 || z == 17 || z == 35 || z == 53) && atom.GetFormalCharge() == 0 &&
         atom.GetImplicitHCount() == 1 && atom.GetExplicitDegree() == 0;
}

}  // namespace

void ChargeBetaineNitrogen(XqChem::XqMolBase& mol) {
  XqAtomBase* nitrogen = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!IsQuaternaryNitrogen(atom)) continue;
    if (nitrogen) return;
    nitrogen = &atom;
  }
  if (!nitrogen) return;
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  XqChem::XqLabelComponents(mol, labels.data());
  XqAtomBase* hydroxy = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != labels[nitrogen->GetIndex()] || !IsCarboxylicHydroxy(atom))
      continue;
    if (hydroxy) return;
    hydroxy = &atom;
  }
  if (!hydroxy) return;
  nitrogen->SetFormalCharge(1);
  // The hydrochloride of a betaine is the salt of its cation: the acid
  // group keeps its hydrogen and the halide balances the nitrogen
  // ("N,N,N-trimethylglycine hydrochloride" is (carboxymethyl)trimethyl-
  // ammonium chloride). With more than one hydrogen halide the name gives
  // no such salt, and the inner salt stays beside them.
  XqAtomBase* halide = nullptr;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (!IsHydrogenHalideAtom(atom)) continue;
    if (halide) {
      halide = nullptr;
      break;
    }
    halide = &atom;
  }
  XqAtomBase* anion = halide ? halide : hydroxy;
  anion->SetImplicitHCount(0);
  anion->SetFormalCharge(-1);
}

}  // namespace XqIUPAC
