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

}  // namespace

void FillTrihalomethyl(XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                       const XqAtomBase* excluded, unsigned reserved) {
  // Exactly three unlocated copies of one halogen, and any other unlocated
  // groups single ones: the copies take their lowest locants together, the
  // others then the first carbon left with a hydrogen, the lowest locant
  // (phenyltrifluoroacetone is 1,1,1-trifluoro-3-phenylpropan-2-one).
  unsigned count = 0;
  unsigned element = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->locant > Role::MostHydrogens) continue;
    if (!IsUnlocatedCopy(r) || !IsHalogenPrefixAtom(*r->atom)) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return;
      continue;
    }
    if (element != 0 && element != r->atom->GetAtomicNum()) return;
    element = r->atom->GetAtomicNum();
    ++count;
  }
  if (count != 3) return;
  XqAtomBase* nextToCarbonyl = nullptr;
  XqAtomBase* only = nullptr;
  unsigned methyls = 0;
  bool ring = false;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    ring = ring || AtomOnRing(*atom);
    const XqAtomBase* next = nullptr;
    if (!IsMethyl(*atom, excluded, reserved, next) || atom == only || atom == nextToCarbonyl)
      continue;
    ++methyls;
    only = atom;
    if (!nextToCarbonyl &&
        (IsCarbonylCarbon(*next) || TakesPendingDoubleBond(*next, fragment, list)))
      nextToCarbonyl = atom;
  }
  XqAtomBase* target = nextToCarbonyl ? nextToCarbonyl : (!ring && methyls == 1 ? only : nullptr);
  if (!target) return;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!IsUnlocatedCopy(r)) continue;
    AddBond(mol, target, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace XqIUPAC
