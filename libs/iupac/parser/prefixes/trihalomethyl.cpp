// Three unlocated copies of one halogen make a trihalomethyl group where the
// parent names one methyl for it: trifluoroacetone is 1,1,1-trifluoropropan-
// 2-one, trifluorobutanone 1,1,1-trifluorobutan-2-one, ethyl trifluoroacetoacetate the
// 4,4,4-trifluoro ester and trifluoropropionic acid 3,3,3-trifluoropropanoic acid, as chemists
// write them. The methyl is the one next to a carbonyl carbon or, on an acyclic parent, its only
// methyl, or on a chain whose principal group stands on an inner carbon the
// end nearer it (trifluorobutan-2-ol is 1,1,1-trifluorobutan-2-ol,
// trifluoropentan-3-one 1,1,1-trifluoropentan-3-one), or on a chain whose
// group stands on one end the other end (trifluorobutan-1-ol is
// 4,4,4-trifluorobutan-1-ol, trifluorobutane-1,3-diol the 4,4,4-trifluoro diol);
// elsewhere (trichloropropane) the copies keep the usual spread.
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

// A carbon triple-bonded to N: the carbon of a nitrile.
bool IsNitrileCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = b.GetNbr(&atom);
    if (nbr && nbr->GetAtomicNum() == 7 && b.GetOrder() == 3) return true;
  }
  return false;
}

// The carbon a located carbonyl or nitrile carbon of the list is to take by
// a single bond (the carboxy carbon of propane-2-carboxylic acid).
bool TakesPendingCarbonyl(const XqAtomBase& atom, const Fragment& fragment,
                          const PendingAttachment* list) {
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsPlainNumericLocant(r->locant)) continue;
    if ((IsCarbonylCarbon(*r->atom) || IsNitrileCarbon(*r->atom)) && !AtomOnRing(*r->atom) &&
        fragment.Slot(LocantNumber(r->locant)) == &atom)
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

// Whether atom is one of the first count slots of the fragment: a carbon of
// the chain rather than a group bonded to it.
bool InSlots(const XqAtomBase* atom, const Fragment& fragment, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i)
    if (fragment.m_atoms[i] == atom) return true;
  return false;
}

// A chain carbon that carries the principal group: a singly bonded O, N or S
// (butan-2-ol, its hydroxy bonded or waiting in the list), a doubly bonded
// one (the ketone of pentan-3-one, bonded or waiting), the free bond of the
// -yl (butan-2-yl), or a carbonyl carbon off the chain (propane-2-carboxylic
// acid).
bool CarriesSuffixGroup(const XqAtomBase& atom, const Fragment& fragment,
                        const PendingAttachment* list, const XqAtomBase* excluded,
                        unsigned reserved, std::uint32_t count) {
  if (BearsHeteroGroup(atom) || TakesPendingHeteroGroup(atom, fragment, list)) return true;
  if (IsCarbonylCarbon(atom) || TakesPendingDoubleBond(atom, fragment, list)) return true;
  if (&atom == excluded && reserved == 1) return true;
  if (TakesPendingCarbonyl(atom, fragment, list)) return true;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = b.GetNbr(&atom);
    if (nbr && b.GetOrder() == 1 && IsCarbonylCarbon(*nbr) && !AtomOnRing(*nbr) &&
        !InSlots(nbr, fragment, count))
      return true;
  }
  return false;
}

// Walks the unbranched chain from one end methyl to the other and returns
// the end nearer to a carbon carrying the principal group, the lower-numbered
// one when both are as near (pentan-3-ol). Where one end carries the group
// itself, the other end is the one left for the CX3 (butan-1-ol and
// butane-1,3-diol take it at C4). Null when the chain branches, carries no
// such group or carries it on both ends (pentane-1,5-diol).
XqAtomBase* EndNearerSuffix(XqAtomBase* first, XqAtomBase* last, const Fragment& fragment,
                            const PendingAttachment* list, const XqAtomBase* excluded,
                            unsigned reserved, std::uint32_t count) {
  const XqAtomBase* previous = nullptr;
  const XqAtomBase* atom = first;
  unsigned steps = 0;
  unsigned fromFirst = 0;
  unsigned fromLast = 0;
  bool found = false;
  while (atom) {
    if (CarriesSuffixGroup(*atom, fragment, list, excluded, reserved, count)) {
      if (!found) fromFirst = steps;
      fromLast = steps;
      found = true;
    }
    if (atom == last) break;
    const XqAtomBase* next = nullptr;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (!nbr || nbr == previous || !InSlots(nbr, fragment, count)) continue;
      if (next) return nullptr;  // a branch
      next = nbr;
    }
    previous = atom;
    atom = next;
    ++steps;
  }
  if (atom != last || !found || (fromFirst == 0 && fromLast == steps)) return nullptr;
  if (fromFirst == 0) return last;
  if (fromLast == steps) return first;
  return fromFirst <= steps - fromLast ? first : last;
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
  unsigned otherHalogens = 0;  // lone halogens among the others
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->locant > Role::MostHydrogens) continue;
    if (!IsUnlocatedCopy(r) || !IsHalogenPrefixAtom(*r->atom)) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return;
      ++others;
      if (IsHalogenPrefixAtom(*r->atom)) ++otherHalogens;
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
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    ring = ring || AtomOnRing(*atom);
    const XqAtomBase* next = nullptr;
    if (!IsMethyl(*atom, excluded, reserved, next) || atom == only || atom == nextToCarbonyl)
      continue;
    ++methyls;
    if (!first) first = atom;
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
  // A chain whose principal group is bonded by now (propan-2-amine), waits
  // in the list (the hydroxy of butan-2-ol) or waits for its bond
  // (propan-2-yl): the copies make the CX3 end nearer that group, the
  // lower-numbered one where both are as near, and the others follow on the
  // carbons left (trifluorobutan-2-ol is 1,1,1-trifluorobutan-2-ol,
  // trifluoropentan-3-ol 1,1,1-trifluoropentan-3-ol and
  // phenyltrifluoropropan-2-ol 1,1,1-trifluoro-2-phenylpropan-2-ol).
  // Where one end carries the group, the copies make the other end
  // (trifluorobutan-1-ol is 4,4,4-trifluorobutan-1-ol).
  XqAtomBase* suffixEnd =
      !ring && methyls == 2 && !nextToCarbonyl && !ethane
          ? EndNearerSuffix(first, only, fragment, list, excluded, reserved, scan)
          : nullptr;
  if (singles != 0 && !ethaneEnd && !suffixEnd) return;
  // A single other halogen beside three chlorines, bromines or iodines on
  // ethane has no such usage (trichlorofluoroethane is sold as 1,1,1-
  // trichloro-2-fluoro and as 1,1,2-trichloro-2-fluoro): the set is weighed
  // as a whole.
  if (singles + otherHalogens != 0 && ethaneEnd && element != 9) return;
  XqAtomBase* target = nextToCarbonyl ? nextToCarbonyl
                       : ethaneEnd    ? only
                       : suffixEnd    ? suffixEnd
                                      : (!ring && methyls == 1 ? only : nullptr);
  if (!target) return;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!IsUnlocatedCopy(r) || r->atom->GetAtomicNum() != element) continue;
    AddBond(mol, target, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace XqIUPAC
