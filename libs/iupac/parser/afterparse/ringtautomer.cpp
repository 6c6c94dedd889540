// A substituent named on the ring nitrogen that carries no hydrogen in the
// parent's tautomer (3-methylhistidine, 9-methylguanine): the hydrogen of
// the amidine unit N=C-NH moves, so that the substituted nitrogen keeps
// three bonds; a hydroxy, sulfanyl or amino group beside it takes the
// double bond the nitrogen gave up (3-methyl-2-mercaptothiazole is
// 3-methylthiazole-2(3H)-thione), and so does one conjugated with it further
// round the ring when the ring finds no Kekule form (1-methylquinolin-4-ol is
// 1-methylquinolin-4(1H)-one); where none does, the name fails rather than
// the ring taking a hydrogen it does not give (3-methylthiazole).
#include "xqchem/xqkekule.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"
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

// The single bond from a ring carbon that keeps aromatic-flagged bonds and
// no hydrogen to its hydroxy, sulfanyl or amino group; null for any other
// atom.
XqBondBase* BondToTautomerGroup(XqAtomBase& carbon) {
  if (carbon.GetAtomicNum() != 6 || carbon.GetFormalCharge() != 0 ||
      carbon.GetImplicitHCount() != 0 || carbon.GetExplicitDegree() != 3) {
    return nullptr;
  }
  XqBondBase* group = nullptr;
  bool aromatic = false;
  for (XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    if (bond.IsAromatic()) {
      aromatic = true;
    } else if (bond.GetOrder() == 1 && !bond.IsInRing() &&
               IsTerminalHeteroatomWithHydrogen(*bond.GetNbr(&carbon))) {
      group = &bond;
    }
  }
  return aromatic ? group : nullptr;
}

// Gives the group the double bond and takes the carbon out of the aromatic
// bonds (take), or undoes that; ring[] holds the carbon's aromatic bonds.
void SwapGroupDoubleBond(XqAtomBase& carbon, XqBondBase& group, XqBondBase* const* ring,
                         bool take) {
  XqAtomBase& x = *group.GetNbr(&carbon);
  x.SetImplicitHCount(take ? x.GetImplicitHCount() - 1 : x.GetImplicitHCount() + 1);
  group.SetIntType(take ? 2 : 1);
  group.SetOrder(take ? 2 : 1);
  for (unsigned k = 0; k < 2 && ring[k]; ++k) {
    ring[k]->SetAromatic(!take);
    ring[k]->SetIntType(take ? 1 : 5);
    ring[k]->SetOrder(1);
  }
}

// The ring atoms with aromatic-flagged bonds beside a substituted ring
// nitrogen, then those that their aromatic bonds reach, nearer ones first;
// returns their count.
unsigned FindTautomerRingAtoms(XqChem::XqMolBase& mol, XqAtomBase** atoms) {
  XqChem::XqScratchArray<unsigned char, 256> seen(mol.GetAtomIndexLimit(), 0);
  unsigned count = 0;
  for (XqAtomBase& n : XqChem::XqAtomsOf(mol)) {
    if (!n.IsInRing() || !IsSubstitutedRingNitrogen(n)) continue;
    for (XqBondBase& bond : XqChem::XqBondsOf(n)) {
      XqAtomBase& nbr = *bond.GetNbr(&n);
      if (!bond.IsInRing() || seen[nbr.GetIndex()] || !HasAromaticBond(nbr)) continue;
      seen[nbr.GetIndex()] = 1;
      atoms[count++] = &nbr;
    }
  }
  // Breadth first along the aromatic bonds: nearer atoms come first.
  for (unsigned k = 0; k < count; ++k) {
    for (XqBondBase& bond : XqChem::XqBondsOf(*atoms[k])) {
      XqAtomBase& nbr = *bond.GetNbr(atoms[k]);
      if (!bond.IsAromatic() || seen[nbr.GetIndex()]) continue;
      seen[nbr.GetIndex()] = 1;
      atoms[count++] = &nbr;
    }
  }
  return count;
}

// Of those atoms, the first carbon whose group takes the double bond with a
// Kekule form left for the rest; true when one does.
bool KekulizeWithGroupDoubleBond(XqChem::XqMolBase& mol, XqAtomBase* const* atoms, unsigned count) {
  for (unsigned k = 0; k < count; ++k) {
    XqAtomBase& carbon = *atoms[k];
    XqBondBase* group = BondToTautomerGroup(carbon);
    if (!group) continue;
    XqBondBase* ring[2] = {nullptr, nullptr};
    unsigned n = 0;
    for (XqBondBase& bond : XqChem::XqBondsOf(carbon))
      if (bond.IsAromatic() && n < 2) ring[n++] = &bond;
    SwapGroupDoubleBond(carbon, *group, ring, true);
    if (XqChem::XqAssignKekuleBonds(mol)) return true;
    SwapGroupDoubleBond(carbon, *group, ring, false);
  }
  return false;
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

bool CapsBesideSubstitutedNitrogen(const XqAtomBase& carbon) {
  if (!IsUnderValentCarbon(carbon)) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon))
    if (IsSubstitutedRingNitrogen(nbr)) return true;
  return false;
}

bool InAromaticRingOfNitrogen(const XqAtomBase& carbon) {
  for (XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    const XqAtomBase& n = *bond.GetNbr(&carbon);
    if (!bond.IsInRing() || !IsSubstitutedRingNitrogen(n)) continue;
    for (XqBondBase& other : XqChem::XqBondsOf(n))
      if (&other != &bond && other.IsInRing() && HasAromaticBond(*other.GetNbr(&n))) return true;
  }
  return false;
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

bool KekulizeRingTautomer(XqChem::XqMolBase& mol, bool& besideSubstitutedNitrogen) {
  XqChem::XqScratchArray<XqAtomBase*, 256> atoms(mol.GetAtomIndexLimit(), nullptr);
  const unsigned count = FindTautomerRingAtoms(mol, atoms.data());
  besideSubstitutedNitrogen = count != 0;
  return count != 0 && KekulizeWithGroupDoubleBond(mol, atoms.data(), count);
}

}  // namespace XqIUPAC
