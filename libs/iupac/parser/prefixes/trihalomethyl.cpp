// Three unlocated copies of one halogen make a trihalomethyl group where the
// parent names one methyl for it: trifluoroacetone is 1,1,1-trifluoropropan-
// 2-one, trifluorobutanone 1,1,1-trifluorobutan-2-one, ethyl trifluoroacetoacetate the
// 4,4,4-trifluoro ester and trifluoropropionic acid 3,3,3-trifluoropropanoic acid, as chemists
// write them. The methyl is the one next to a carbonyl carbon or, on an acyclic parent, its only
// methyl; elsewhere (trichloropropane) the copies keep the usual spread.
// Beside other unlocated single groups the copies still make the
// trihalomethyl, and the others take the lowest locants left:
// phenyltrifluoroacetone, 2-thenoyltrifluoroacetone (4,4,4-trifluoro-1-
// (thiophen-2-yl)butane-1,3-dione), phenyltrifluorobutanone (3-phenyl).
// On ethane, whose two carbons are both methyls until a suffix group is
// bonded, the copies make one end where other groups wait for the other:
// phenyltrichloroethanol is 2,2,2-trichloro-1-phenylethanol and
// chlorotrifluoroethane 2-chloro-1,1,1-trifluoroethane.
#include <algorithm>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

bool IsUnlocatedCopy(const PendingAttachment* r) {
  return r->atom && r->kind == 1 && r->locant == Role::MostHydrogens;
}

// A carbon with a double bond to O, S or N: the carbonyl of a ketone,
// aldehyde, acid or ester, or its thione, oxime or hydrazone.
bool IsCarbonylCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = b.GetNbr(&atom);
    const unsigned z = nbr ? nbr->GetAtomicNum() : 0;
    if ((z == 8 || z == 16 || z == 7) && b.GetOrder() == 2) return true;
  }
  return false;
}

// A CH3 of the parent bonded to one carbon; that carbon is returned in next.
bool IsMethyl(const XqAtomBase& atom, const XqAtomBase* excluded, unsigned reserved,
              const XqAtomBase*& next) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0) return false;
  const unsigned need = &atom == excluded ? 3 + reserved : 3;
  if (atom.GetImplicitHCount() != need) return false;
  unsigned degree = 0;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    next = b.GetNbr(&atom);
    ++degree;
  }
  return degree == 1 && next && next->GetAtomicNum() == 6;
}

// The carbon a located =O, =S or =N group of the list is to take (the
// ketone of trifluorobutan-2-one, or of trifluorobutanone, whose ketone
// stands at 2), bonded only after the unlocated groups are placed.
bool TakesPendingDoubleBond(const XqAtomBase& atom, const Fragment& fragment,
                            const PendingAttachment* list) {
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 2 || r->locant <= Role::EveryPosition) continue;
    const unsigned z = r->atom->GetAtomicNum();
    if (z != 8 && z != 16 && z != 7) continue;
    const LocantCode l = r->locant;
    if (LocantFamilyOf(l) != LocantFamily::Numeric || LocantLetter(l) != 0 || LocantPrimes(l) != 0)
      continue;
    if (fragment.Slot(LocantNumber(l)) == &atom) return true;
  }
  return false;
}

// The carbon a located O, N or S group of the list is to take by a single
// bond (the hydroxy of propan-2-ol, bonded with the prefixes after they are
// placed).
bool TakesPendingHeteroGroup(const XqAtomBase& atom, const Fragment& fragment,
                             const PendingAttachment* list) {
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsPlainNumericLocant(r->locant)) continue;
    const unsigned z = r->atom->GetAtomicNum();
    if ((z == 8 || z == 16 || z == 7) && fragment.Slot(LocantNumber(r->locant)) == &atom)
      return true;
  }
  return false;
}

// A carbon bearing a singly bonded O, N or S outside a ring: the carbon of
// propan-2-ol, propan-2-amine or propane-2-thiol.
bool BearsHeteroGroup(const XqAtomBase& atom) {
  if (AtomOnRing(atom)) return false;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = b.GetNbr(&atom);
    const unsigned z = nbr ? nbr->GetAtomicNum() : 0;
    if ((z == 8 || z == 16 || z == 7) && b.GetOrder() == 1 && !AtomOnRing(*nbr)) return true;
  }
  return false;
}

}  // namespace

void FillTrihalomethyl(XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                       const XqAtomBase* excluded, unsigned reserved) {
  // Exactly three unlocated copies of one halogen, and any other unlocated
  // groups single ones: the copies take their lowest locants together, the
  // others then the first carbon left with a hydrogen, the lowest locant
  // (phenyltrifluoroacetone is 1,1,1-trifluoro-3-phenylpropan-2-one).
  // Single copies of other halogens count among the others on a two-carbon
  // parent (chlorotrifluoroethane).
  unsigned counts[4] = {};  // F, Cl, Br, I
  unsigned others = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->locant > Role::MostHydrogens) continue;
    if (!IsUnlocatedCopy(r) || !IsHalogenPrefixAtom(*r->atom)) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return;
      ++others;
      continue;
    }
    switch (r->atom->GetAtomicNum()) {
      case 9: ++counts[0]; break;
      case 17: ++counts[1]; break;
      case 35: ++counts[2]; break;
      case 53: ++counts[3]; break;
      default: return;
    }
  }
  constexpr unsigned kHalogens[4] = {9, 17, 35, 53};
  unsigned element = 0;
  unsigned singles = 0;
  for (unsigned h = 0; h < 4; ++h) {
    if (counts[h] == 3 && element == 0) {
      element = kHalogens[h];
    } else if (counts[h] == 1) {
      ++singles;
    } else if (counts[h] != 0) {
      return;
    }
  }
  if (element == 0) return;
  XqAtomBase* nextToCarbonyl = nullptr;
  XqAtomBase* only = nullptr;
  XqAtomBase* first = nullptr;
  unsigned methyls = 0;
  bool ring = false;
  bool ethane = false;
  const XqAtomBase* firstNext = nullptr;
  bool sharedCentre = false;  // both methyls on one carbon (propan-2-ol)
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    ring = ring || AtomOnRing(*atom);
    const XqAtomBase* next = nullptr;
    if (!IsMethyl(*atom, excluded, reserved, next) || atom == only || atom == nextToCarbonyl)
      continue;
    ++methyls;
    if (!first) {
      first = atom;
      firstNext = next;
    } else {
      sharedCentre = next == firstNext;
    }
    ethane = next == first;  // the second methyl, bonded to the first
    only = atom;
    if (!nextToCarbonyl &&
        (IsCarbonylCarbon(*next) || TakesPendingDoubleBond(*next, fragment, list)))
      nextToCarbonyl = atom;
  }
  // Ethane whose suffix group or other prefixes wait too
  // (phenyltrichloroethanol, chlorotrifluoroethane): the copies make the
  // CX3 end and the others go on the first carbon, the only one left.
  const bool ethaneEnd = !ring && methyls == 2 && ethane && others + singles > 0;
  // Propan-2-amine, its group bonded by now, propan-2-ol, whose hydroxy
  // waits in the list, or propan-2-yl, whose carbon waits for its bond: the
  // two methyls are one place, so the copies make one CX3 end and the others
  // follow on the carbons left (trifluoropropan-2-amine is
  // 1,1,1-trifluoropropan-2-amine and trichloropropan-2-ol
  // 1,1,1-trichloropropan-2-ol).
  const bool propan2End =
      !ring && methyls == 2 && sharedCentre && firstNext && fragment.SlotCount() == 3 &&
      (BearsHeteroGroup(*firstNext) || TakesPendingHeteroGroup(*firstNext, fragment, list) ||
       (firstNext == excluded && reserved == 1));
  if (singles != 0 && !ethaneEnd && !propan2End) return;
  XqAtomBase* target = nextToCarbonyl            ? nextToCarbonyl
                       : ethaneEnd || propan2End ? only
                                                 : (!ring && methyls == 1 ? only : nullptr);
  if (!target) return;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!IsUnlocatedCopy(r) || r->atom->GetAtomicNum() != element) continue;
    AddBond(mol, target, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace XqIUPAC
