// A substituent named on the ring nitrogen that carries no hydrogen in the
// parent's tautomer (3-methylhistidine, 9-methylguanine): the hydrogen of
// the amidine unit N=C-NH moves, so that the substituted nitrogen keeps
// three bonds; a hydroxy, sulfanyl or amino group beside it takes the
// double bond the nitrogen gave up (3-methyl-2-mercaptothiazole is
// 3-methylthiazole-2(3H)-thione).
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

// A neutral ring nitrogen with aromatic-flagged bonds: three ring-or-substituent
// bonds and no hydrogen (substituted), or two and one hydrogen (NH).
bool IsAromaticNitrogen(const XqAtomBase& atom, unsigned degree, unsigned h) {
  return atom.GetAtomicNum() == 7 && atom.GetFormalCharge() == 0 &&
         atom.GetExplicitDegree() == degree && atom.GetImplicitHCount() == h &&
         HasAromaticBond(atom);
}

// The carbon between the two nitrogens (imidazole C2, purine C8, guanine
// C2): two aromatic-flagged ring bonds and a hydrogen or one single bond
// to a substituent; a fused or saturated carbon leaves an indicated NH as
// named.
bool IsAromaticMethine(const XqAtomBase& carbon) {
  if (carbon.GetAtomicNum() != 6 || carbon.GetFormalCharge() != 0 ||
      carbon.GetExplicitDegree() + carbon.GetImplicitHCount() != 3) {
    return false;
  }
  unsigned aromatic = 0;
  for (XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    if (bond.IsAromatic()) {
      ++aromatic;
    } else if (bond.GetOrder() != 1) {
      return false;
    }
  }
  return aromatic == 2;
}

// A neutral nitrogen with three neighbours, no hydrogen and no double bond
// beside a ring carbon whose aromatic bonds were settled: the ring nitrogen
// a substituent was named on.
bool IsSubstitutedRingNitrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetImplicitHCount() != 0 ||
      atom.GetExplicitDegree() != 3) {
    return false;
  }
  for (XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (!bond.IsAromatic() && bond.GetOrder() != 1) return false;
  return true;
}

// A terminal O, S, Se, Te or N with a hydrogen, singly bonded.
bool IsTerminalHeteroatomWithHydrogen(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 8 || z == 16 || z == 34 || z == 52 || z == 7) && atom.GetFormalCharge() == 0 &&
         atom.GetExplicitDegree() == 1 && atom.GetImplicitHCount() != 0;
}

}  // namespace

bool TakeExocyclicDoubleBond(XqAtomBase& carbon) {
  if (carbon.GetAtomicNum() != 6 || carbon.GetFormalCharge() != 0 ||
      carbon.GetImplicitHCount() != 0 || carbon.GetExplicitDegree() != 3 ||
      carbon.GetExplicitValence() != 3) {
    return false;
  }
  XqBondBase* exocyclic = nullptr;
  bool besideNitrogen = false;
  for (XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    if (bond.IsAromatic()) return false;
    XqAtomBase& nbr = *bond.GetNbr(&carbon);
    if (IsSubstitutedRingNitrogen(nbr)) besideNitrogen = true;
    if (!exocyclic && IsTerminalHeteroatomWithHydrogen(nbr)) exocyclic = &bond;
  }
  if (!besideNitrogen || !exocyclic) return false;
  XqAtomBase& x = *exocyclic->GetNbr(&carbon);
  x.SetImplicitHCount(x.GetImplicitHCount() - 1);
  exocyclic->SetIntType(2);
  exocyclic->SetOrder(2);
  return true;
}

void DropAromaticAmidineHydrogen(XqChem::XqMolBase& mol) {
  for (XqAtomBase& n : XqChem::XqAtomsOf(mol)) {
    if (!IsAromaticNitrogen(n, 3, 0)) continue;
    for (XqBondBase& bond : XqChem::XqBondsOf(n)) {
      XqAtomBase& carbon = *bond.GetNbr(&n);
      if (!bond.IsAromatic() || !IsAromaticMethine(carbon)) continue;
      for (XqBondBase& next : XqChem::XqBondsOf(carbon)) {
        XqAtomBase& other = *next.GetNbr(&carbon);
        if (&other == &n || !next.IsAromatic() || !IsAromaticNitrogen(other, 2, 1)) continue;
        other.SetImplicitHCount(0);
      }
    }
  }
}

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
