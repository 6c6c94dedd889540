// Half esters named with "mono": "monoethyl phthalate" is the acid
// 2-(ethoxycarbonyl)benzoic acid, not its anion alone.
#include "afterparse/halfesters.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

bool IsChalcogen(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 8 || z == 16;
}

// C, S, P or Se bearing a doubly bonded O or S: the centre of an acid group.
bool IsAcidCentre(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z != 6 && z != 15 && z != 16 && z != 34) return false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() == 2 && IsChalcogen(*bond.GetNbr(&atom))) return true;
  return false;
}

// The free O- or S- of an acid group.
bool IsAcidAnion(const XqAtomBase& atom) {
  if (atom.GetFormalCharge() != -1 || !IsChalcogen(atom) || atom.GetExplicitDegree() != 1) {
    return false;
  }
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() == 1 && IsAcidCentre(*bond.GetNbr(&atom))) return true;
  return false;
}

// An oxygen between an acid centre and a carbon: the ester link.
bool IsEsterOxygen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 8 || atom.GetFormalCharge() != 0 || atom.GetExplicitDegree() != 2) {
    return false;
  }
  bool centre = false;
  bool carbon = false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase& nbr = *bond.GetNbr(&atom);
    if (IsAcidCentre(nbr) && !centre) {
      centre = true;
    } else if (nbr.GetAtomicNum() == 6) {
      carbon = true;
    }
  }
  return centre && carbon;
}

// The free O- of a silicate or borate: acids whose esters of one group are
// no compounds one names.
bool FullEsterByUsage(const XqAtomBase& oxygen) {
  const XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(oxygen));
  const unsigned centre = bond->GetNbr(&oxygen)->GetAtomicNum();
  return centre == 5 || centre == 14;
}

// The free O- of a carboxylate group.
bool IsCarboxylateAnion(const XqAtomBase& atom) {
  if (!IsAcidAnion(atom) || atom.GetAtomicNum() != 8) return false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetNbr(&atom)->GetAtomicNum() != 6) return false;
  return true;
}

}  // namespace

bool RefuseBareHalfEster(const XqChem::XqMolBase& mol) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  if (XqChem::XqLabelComponents(mol, labels.data()) != 1) return true;
  bool ester = false;
  bool anion = false;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() > 0) return true;
    if (atom.GetFormalCharge() < 0) {
      if (!IsCarboxylateAnion(atom)) return true;
      anion = true;
    }
    ester = ester || IsEsterOxygen(atom);
  }
  if (!ester || !anion) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An ester of a dicarboxylic acid with fewer groups than acid groups: write \"mono\" or "
      "\"hydrogen\" for the half ester, or the multiplier for the diester\n");
  return false;
}

void KeepHalfEsterAcid(XqChem::XqMolBase& mol) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  if (XqChem::XqLabelComponents(mol, labels.data()) != 1) return;
  bool ester = false;
  unsigned anions = 0;
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() > 0) return;
    if (atom.GetFormalCharge() < 0) {
      if (!IsAcidAnion(atom)) return;
      ++anions;
    }
    ester = ester || IsEsterOxygen(atom);
  }
  if (!ester || anions == 0) return;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetFormalCharge() != -1) continue;
    atom.SetFormalCharge(0);
    atom.SetImplicitHCount(1);
  }
}

bool SettleOxoacidEster(XqChem::XqMolBase& mol, const HalfEsterWords& words) {
  // A carboxylic acid's anion word has its own refusal (RefuseBareHalfEster).
  if (words.oxoanionEnd == 0 || words.diacidAnionWord) return true;
  std::vector<unsigned> labels(mol.GetAtomIndexLimit() + 1, 0);
  if (XqChem::XqLabelComponents(mol, labels.data()) != 1) return true;
  std::vector<XqAtomBase*> free;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int charge = atom.GetFormalCharge();
    if (charge > 0) return true;
    if (charge == 0) continue;
    const unsigned i = atom.GetIndex();
    if (charge != -1 || i < words.oxoanionBegin || i >= words.oxoanionEnd || !IsChalcogen(atom) ||
        atom.GetExplicitDegree() != 1) {
      return true;
    }
    free.push_back(&atom);
  }
  if (words.oxoanionGroups < 2 && !words.monoFirstWord) {
    // One group without a count keeps the anion it has always read as: of
    // one charge ("methyl sulfate", "ethyl carbonate"), and the phosphate
    // monoesters ("phenyl phosphate", "4-nitrophenyl phosphate") and
    // phosphites. The silicates and borates of one group name no anion one
    // meets alone: by usage they are the full esters ("ethyl silicate").
    if (words.oxoanionGroups != 1 || free.size() < 2 || !FullEsterByUsage(*free.front())) {
      return true;
    }
    XqSystem::XqGlobalErrorHandler.Warning(
        "One group before the anion of an acid with several acid groups, and no cation: the "
        "name does not say how many groups the acid carries: write the count for the full "
        "ester (triethyl borate) or \"hydrogen\" for the acid ester\n");
    return false;
  }
  for (XqAtomBase* atom : free) {
    atom->SetFormalCharge(0);
    atom->SetImplicitHCount(1);
  }
  return true;
}

}  // namespace XqIUPAC
