// The configuration of a C=NH bond ((E)-ethanimine): the nitrogen's only
// hydrogen becomes an atom of its own, so that the bond has a reference
// neighbour on that side.
#include "xqchem/xqmolrange.h"
#include "xqiupac/cipranking.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The neutral nitrogen end of a chain double bond C=N whose one hydrogen is
// implicit and which has no other neighbour.
XqAtomBase* ImineNitrogen(XqBondBase& bond) {
  if (bond.GetOrder() != 2 || bond.IsAromatic() || bond.IsInRing()) return nullptr;
  XqAtomBase* ends[2] = {bond.GetBeginAtom(), bond.GetEndAtom()};
  for (int i = 0; i < 2; ++i) {
    XqAtomBase* n = ends[i];
    XqAtomBase* c = ends[1 - i];
    if (!n || !c || c->GetAtomicNum() != 6) continue;
    if (n->GetAtomicNum() == 7 && n->GetFormalCharge() == 0 && n->GetExplicitDegree() == 1 &&
        n->GetImplicitHCount() == 1)
      return n;
  }
  return nullptr;
}

}  // namespace

bool PrepareImineStereoBond(XqChem::XqMolBase& mol, XqBondBase& bond) {
  XqAtomBase* nitrogen = ImineNitrogen(bond);
  if (!nitrogen) return false;
  XqAtomBase* hydrogen = mol.NewAtom(1);
  hydrogen->SetImplicitHCount(0);
  nitrogen->SetImplicitHCount(0);
  mol.NewBond(nitrogen, hydrogen, 1);
  if (IsCipStereoBond(mol, bond)) return true;
  // The carbon end has two equal neighbours: the hydrogen goes back.
  mol.DeleteAtom(hydrogen);
  mol.PurgeDeleted();
  nitrogen->SetImplicitHCount(1);
  return false;
}

XqBondBase* OnlyImineStereoBond(XqChem::XqMolBase& mol) {
  XqBondBase* only = nullptr;
  for (XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    if (!ImineNitrogen(bond)) continue;
    if (only) return nullptr;
    only = &bond;
  }
  return only && PrepareImineStereoBond(mol, *only) ? only : nullptr;
}

}  // namespace XqIUPAC
