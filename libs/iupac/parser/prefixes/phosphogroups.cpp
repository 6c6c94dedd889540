// The phospho prefix has two senses: the -PO2 group (the analogue of nitro,
// as in phosphobenzene) and, in biochemical names, the phosphono group,
// which on a hydroxy-bearing carbon names the phosphate ester of that
// hydroxy group (O-phospho). The parse builds -PO2; this pass reads the
// second sense wherever the name is more than a hydrocarbon with phospho
// groups.
#include "prefixes/phosphogroups.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

bool IsTerminalOxo(const XqBondBase& bond, const XqAtomBase& nbr) {
  return bond.GetOrder() == 2 && nbr.GetAtomicNum() == 8 && nbr.GetExplicitDegree() == 1 &&
         nbr.GetFormalCharge() == 0;
}

// The atom that a -PO2 group (neutral P with two terminal =O and one single
// bond) is bonded to, or null when `p` is no such group.
XqAtomBase* PhosphoHolder(XqAtomBase& p) {
  if (p.GetAtomicNum() != 15 || p.GetFormalCharge() != 0 || p.GetImplicitHCount() != 0 ||
      p.GetExplicitDegree() != 3) {
    return nullptr;
  }
  XqAtomBase* holder = nullptr;
  unsigned oxo = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(p)) {
    XqAtomBase* nbr = bond.GetNbr(&p);
    if (!nbr) return nullptr;
    if (IsTerminalOxo(bond, *nbr)) {
      ++oxo;
    } else if (bond.GetOrder() == 1 && !holder) {
      holder = nbr;
    } else {
      return nullptr;
    }
  }
  return oxo == 2 ? holder : nullptr;
}

// The molecule's part that holds `start` is a hydrocarbon apart from its
// -PO2 groups.
bool IsPhosphoHydrocarbon(const XqMolBase& mol, const XqAtomBase& start) {
  std::vector<unsigned> labels(mol.GetAtomIndexLimit(), 0);
  XqChem::XqLabelComponents(mol, labels.data());
  bool carbon = false;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != labels[start.GetIndex()]) continue;
    switch (atom.GetAtomicNum()) {
      case 1: break;
      case 6: carbon = true; break;
      case 15:
        if (!PhosphoHolder(atom)) return false;
        break;
      case 8: {
        // Only the oxo oxygens of the -PO2 groups.
        const XqAtomBase* centre = XqChem::XqFirst(XqChem::XqNbrsOf(atom));
        if (!centre || centre->GetAtomicNum() != 15 || atom.GetExplicitDegree() != 1) return false;
        break;
      }
      default: return false;
    }
  }
  return carbon;
}

// A hydroxy group on the carbon `holder`, or null.
XqAtomBase* HydroxyOn(XqAtomBase& holder) {
  if (holder.GetAtomicNum() != 6) return nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(holder)) {
    XqAtomBase* nbr = bond.GetNbr(&holder);
    if (nbr && bond.GetOrder() == 1 && nbr->GetAtomicNum() == 8 && nbr->GetExplicitDegree() == 1 &&
        nbr->GetImplicitHCount() == 1 && nbr->GetFormalCharge() == 0) {
      return nbr;
    }
  }
  return nullptr;
}

}  // namespace

void ReadPhosphoAsPhosphono(XqMolBase& mol) {
  std::vector<XqAtomBase*> groups;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (PhosphoHolder(atom)) groups.push_back(&atom);
  if (groups.empty() || IsPhosphoHydrocarbon(mol, *groups.front())) return;
  for (XqAtomBase* p : groups) {
    XqAtomBase* holder = PhosphoHolder(*p);
    if (XqAtomBase* hydroxy = HydroxyOn(*holder)) {
      // O-phospho: the group moves from the carbon to its hydroxy oxygen.
      mol.DeleteBond(p->GetBond(holder));
      holder->SetImplicitHCount(holder->GetImplicitHCount() + 1);
      hydroxy->SetImplicitHCount(0);
      mol.NewBond(hydroxy, p, 1);
    }
    // -P(=O)=O to -P(=O)(OH)2: one oxo becomes hydroxy, and a hydroxy joins.
    for (XqBondBase& bond : XqChem::XqBondsOf(*p)) {
      XqAtomBase* nbr = bond.GetNbr(p);
      if (nbr && IsTerminalOxo(bond, *nbr)) {
        bond.SetOrder(1);
        bond.SetIntType(1);
        nbr->SetImplicitHCount(1);
        break;
      }
    }
    XqAtomBase* hydroxy = mol.NewAtom(8);
    hydroxy->SetImplicitHCount(1);
    mol.NewBond(p, hydroxy, 1);
  }
}

}  // namespace XqIUPAC
