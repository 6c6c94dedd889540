// Halogen prefixes of an oxoanion word. A halo prefix names the replacement
// of a hydroxy or oxido group of the acid (chlorosulfuric acid is
// ClS(=O)(=O)OH), so its anion carries the halogen on the central atom;
// a hypohalite ester (O-Cl) would be named otherwise.
#include "prefixes/halooxoanions.h"

#include <vector>

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

bool IsHalogen(unsigned z) { return z == 9 || z == 17 || z == 35 || z == 53; }

// The central atom of an oxoacid residue: another oxygen besides `via`.
bool IsOxoCentre(const XqAtomBase& atom, const XqAtomBase& via) {
  if (atom.GetAtomicNum() == 8 || IsHalogen(atom.GetAtomicNum())) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (&nbr != &via && nbr.GetAtomicNum() == 8) return true;
  return false;
}

}  // namespace

void MoveHalogensToCentre(XqChem::XqMolBase& mol, unsigned begin) {
  std::vector<std::pair<XqAtomBase*, XqAtomBase*>> moves;  // oxygen, halogen
  for (XqAtomBase& oxygen : XqChem::XqAtomsOf(mol)) {
    if (oxygen.GetIndex() < begin || oxygen.GetAtomicNum() != 8 ||
        oxygen.GetExplicitDegree() != 2 || oxygen.GetFormalCharge() != 0) {
      continue;
    }
    XqAtomBase* halogen = nullptr;
    XqAtomBase* centre = nullptr;
    for (XqBondBase& bond : XqChem::XqBondsOf(oxygen)) {
      XqAtomBase* nbr = bond.GetNbr(&oxygen);
      if (!nbr || bond.GetOrder() != 1) continue;
      if (IsHalogen(nbr->GetAtomicNum()) && nbr->GetExplicitDegree() == 1) {
        halogen = nbr;
      } else {
        centre = nbr;
      }
    }
    if (halogen && centre && IsOxoCentre(*centre, oxygen)) moves.emplace_back(&oxygen, halogen);
  }
  for (auto& [oxygen, halogen] : moves) {
    oxygen->SetAtomicNum(halogen->GetAtomicNum());
    oxygen->SetIsotope(halogen->GetIsotope());
    mol.DeleteAtom(halogen);
  }
}

bool HalogenOnAcidOxygen(const XqChem::XqMolBase& mol, unsigned begin) {
  for (const XqAtomBase& oxygen : XqChem::XqAtomsOf(mol)) {
    if (oxygen.GetIndex() < begin || oxygen.GetAtomicNum() != 8) continue;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(oxygen))
      if (IsHalogen(nbr.GetAtomicNum())) return true;
  }
  return false;
}

}  // namespace XqIUPAC
