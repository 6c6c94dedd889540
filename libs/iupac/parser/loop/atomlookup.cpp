// Atom lookup: the atom of a fragment that a locant, or an implicit position
// (a role), names; and the small position operations of the ring code.
#include <algorithm>
#include <vector>

#include "loop/carbanionplaces.h"
#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

// Breadth-first from one end, never over the bond itself, to the other end.
bool LiesOnRing(const XqBondBase& bond) {
  const XqAtomBase* to = bond.GetEndAtom();
  std::vector<const XqAtomBase*> seen{bond.GetBeginAtom()};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    for (const XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = &b == &bond ? nullptr : b.GetNbr(seen[i]);
      if (!nbr) continue;
      if (nbr == to) return true;
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  return false;
}

bool AtomOnRing(const XqAtomBase& atom) {
  for (const XqBondBase& b : XqChem::XqBondsOf(atom))
    if (LiesOnRing(b)) return true;
  return false;
}

bool AnyNegativeAtom(const XqChem::XqMolBase& mol) {
  for (const XqAtomBase& atom : XqChem::XqAtomsOf(mol))
    if (atom.GetFormalCharge() < 0) return true;
  return false;
}

namespace {

constexpr LocantCode kPhosphorus = 0x05000000;
constexpr LocantCode kOrtho = 0x0b000000;
constexpr LocantCode kPara = 0x0d000000;

// An atom that can give up count hydrogens (count + reserved for the
// excluded atom); with count 1 an anion qualifies as well.
bool HasEnoughHydrogens(const XqAtomBase* atom, unsigned count, const XqAtomBase* excluded,
                        unsigned reserved) {
  const unsigned need = atom == excluded ? count + reserved : count;
  if (atom->GetImplicitHCount() >= need) return true;
  // The charge of an anion takes one group: the one-word esters, "methyl
  // cyanide". Not that of a carbon ending of a carbon parent:
  // "phenylethynide" keeps its charge, the phenyl taking the other carbon.
  return count == 1 && atom->GetFormalCharge() == -1 && !IsCarbanionOfCarbonParent(*atom);
}

std::uint32_t ScanLength(const Fragment& fragment) {
  return fragment.m_searchCount < fragment.SlotCount() ? fragment.m_searchCount
                                                       : fragment.SlotCount();
}

// An atom other than carbon singly bonded to a carbon that is doubly bonded
// to another atom other than carbon: the OH of an acid group, the NH2 of an
// amide, the SH of a thioacid.
bool IsAcylGroupHeteroatom(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() == 6) return false;
  for (const XqBondBase& single : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* carbon = single.GetNbr(&atom);
    if (!carbon || carbon->GetAtomicNum() != 6 || single.GetOrder() != 1) continue;
    for (const XqBondBase& bond : XqChem::XqBondsOf(*carbon)) {
      const XqAtomBase* other = bond.GetNbr(carbon);
      if (other != &atom && other && other->GetAtomicNum() != 6 && bond.GetOrder() == 2) {
        return true;
      }
    }
  }
  return false;
}

XqAtomBase* FirstAnion(const Fragment& fragment, const XqAtomBase* excluded) {
  const std::uint32_t scan = ScanLength(fragment);
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (atom && atom != excluded && atom->GetFormalCharge() == -1) return atom;
  }
  return nullptr;
}

XqAtomBase* FindByRole(LocantCode role, Fragment& fragment, unsigned count,
                       const XqAtomBase* excluded, unsigned reserved) {
  const std::uint32_t scan = ScanLength(fragment);
  const std::vector<XqAtomBase*>& atoms = fragment.m_atoms;
  if (role == Role::FirstWithHydrogens || role == Role::LastWithHydrogens ||
      role == Role::MostHydrogens || role == Role::ShortOfOneBond) {
    // Everything named around a metal or other central atom goes to it.
    XqAtomBase* first = FirstAtom(fragment);
    if (first && IsNonPBlockAtom(first)) return first;
  }
  switch (role) {
    case Role::FirstWithHydrogens: {
      XqAtomBase* preferred = fragment.m_preferredAtom;
      if (preferred && HasEnoughHydrogens(preferred, count, excluded, reserved)) return preferred;
      // A parent with two preferred nitrogens: N' once N is full
      // (tetramethylethylenediamine).
      if (HasNitrogenPair(fragment) &&
          HasEnoughHydrogens(fragment.m_nPrimeAtom, count, excluded, reserved)) {
        return fragment.m_nPrimeAtom;
      }
      for (std::uint32_t i = 0; i < scan; ++i)
        if (atoms[i] && HasEnoughHydrogens(atoms[i], count, excluded, reserved)) return atoms[i];
      return nullptr;
    }
    case Role::LastWithHydrogens:
      for (std::uint32_t i = scan; i-- > 0;)
        if (atoms[i] && HasEnoughHydrogens(atoms[i], count, excluded, reserved)) return atoms[i];
      return nullptr;
    case Role::MostHydrogens: {
      XqAtomBase* best = nullptr;
      long threshold = static_cast<long>(count) - 1;
      // The hydrogens of an acid's OH or an amide's NH2 are the group's own
      // ("heptafluorobutanoic acid" has its seven fluorines on carbon): they
      // are taken only when no other atom has one left (dichlorourea).
      for (const bool acylHydrogens : {false, true}) {
        for (std::uint32_t i = 0; i < scan; ++i) {
          XqAtomBase* atom = atoms[i];
          if (!atom || atom == excluded) continue;
          if (!acylHydrogens && IsAcylGroupHeteroatom(*atom)) continue;
          const long h = atom->GetImplicitHCount();
          if (h > threshold) {
            best = atom;
            threshold = h;
          }
        }
        if (best) break;
      }
      if (excluded &&
          static_cast<long>(excluded->GetImplicitHCount()) > threshold + static_cast<long>(reserved)) {
        return const_cast<XqAtomBase*>(excluded);
      }
      if (!best && count == 1) return FirstAnion(fragment, excluded);
      return best;
    }
    case Role::ShortOfOneBond:
      for (std::uint32_t i = 0; i < scan; ++i) {
        if (IsShortOfOneBond(atoms[i])) return atoms[i];
        XqAtomBase* lettered = fragment.GetAtom(NumericLocant(i + 1, 1));
        if (IsShortOfOneBond(lettered)) return lettered;
      }
      // Then the later letters (4b, 10b, 10c): without them the unlocated
      // hydro prefixes that saturate fluorene, phenanthrene or pyrene
      // outright ("dodecahydrophenanthrene") would find no atom for the last
      // hydrogens.
      for (std::uint32_t i = 0; i < scan; ++i) {
        for (std::uint32_t letter = 2; letter <= 15; ++letter) {
          XqAtomBase* lettered = fragment.GetAtom(NumericLocant(i + 1, letter));
          if (!lettered) break;
          if (IsShortOfOneBond(lettered)) return lettered;
        }
      }
      return nullptr;
    case Role::DehydroCarbon:
      for (std::uint32_t i = 0; i < scan; ++i) {
        XqAtomBase* atom = atoms[i];
        if (atom && atom != excluded && atom->GetAtomicNum() == 6 &&
            atom->GetImplicitHCount() == 1 && atom->GetExplicitValence() == 2) {
          return atom;
        }
      }
      return nullptr;
    case Role::Anion:
      return FirstAnion(fragment, excluded);
    case Role::Configuration:
      if (XqAtomBase* atom = fragment.GetAtom(Role::Configuration)) return atom;
      return FirstAtom(fragment);
    case Role::DoubleBond: {
      if (XqAtomBase* atom = fragment.GetAtom(Role::DoubleBond)) {
        // The earlier double bond's atom takes the key for the next lookup.
        if (XqAtomBase* earlier = fragment.GetAtom(Role::SecondDoubleBond)) {
          fragment.SetLocant(Role::DoubleBond, earlier);
          fragment.SetLocant(Role::SecondDoubleBond, nullptr);
        }
        return atom;
      }
      const std::uint32_t bound = fragment.SlotCount();
      for (std::uint32_t i = 1; i < bound; ++i) {
        XqAtomBase* a = atoms[i - 1];
        XqAtomBase* b = atoms[i];
        if (!a || !b) continue;
        XqBondBase* bond = a->GetBond(b);
        if (bond && bond->GetOrder() == 2) return a;
      }
      for (XqAtomBase* atom : atoms)
        if (atom && XqChem::XqHasDoubleBond(*atom)) return atom;
      return nullptr;
    }
    default:
      return nullptr;
  }
}

}  // namespace

bool HasNitrogenPair(const Fragment& fragment) {
  const XqAtomBase* n = fragment.m_nAtom;
  const XqAtomBase* nPrime = fragment.m_nPrimeAtom;
  return n && nPrime && n != nPrime && fragment.m_preferredAtom == n && n->GetAtomicNum() == 7 &&
         nPrime->GetAtomicNum() == 7;
}

bool IsNonPBlockElement(unsigned atomicNum) {
  const bool pBlock = (atomicNum >= 5 && atomicNum <= 9) || (atomicNum >= 13 && atomicNum <= 17) ||
                      (atomicNum >= 31 && atomicNum <= 35) ||
                      (atomicNum >= 49 && atomicNum <= 53) || (atomicNum >= 81 && atomicNum <= 85);
  return !pBlock;
}

bool IsNonPBlockAtom(const XqAtomBase* atom) {
  return atom && IsNonPBlockElement(atom->GetAtomicNum());
}

bool IsShortOfOneBond(const XqAtomBase* atom) {
  if (!atom) return false;
  const unsigned valence = atom->GetValence();
  switch (atom->GetAtomicNum()) {
    case 6: return valence == 3;
    case 7:
      if (atom->GetFormalCharge() == 0) return valence == 2;
      return atom->GetFormalCharge() == 1 && valence == 3;
    default: return false;
  }
}

XqAtomBase* FindAtomByLocant(LocantCode code, Fragment* fragment, unsigned count,
                             const XqAtomBase* excluded, unsigned reserved, unsigned traceLevel) {
  if (!fragment) return nullptr;
  if (code <= Role::DoubleBond && code != Role::EveryPosition) {
    return FindByRole(code, *fragment, count, excluded, reserved);
  }
  switch (code) {
    case kFirstAttachment: return fragment->m_nAtom;
    case kSecondAttachment: return fragment->m_nPrimeAtom;
    case kOxygenKey:
    case kOxygenKey | 1:
      if (fragment->HasLocant(code)) return fragment->GetAtom(code);
      return fragment->GetAtom(kOrtho | (code & 1));
    case kPhosphorus:
    case kPhosphorus | 1:
      if (fragment->HasLocant(code)) return fragment->GetAtom(code);
      return fragment->GetAtom(kPara | (code & 1));
    case kOrtho:
      if (fragment->HasLocant(kOrtho)) return fragment->GetAtom(kOrtho);
      return fragment->GetAtom(kOxygenKey);
    default: break;
  }
  if (LocantFamilyOf(code) == LocantFamily::Numeric && LocantLetter(code) == 0) {
    const std::uint32_t n = LocantNumber(code);
    if (LocantPrimes(code) == 0) return fragment->Slot(n);
    // A parent that reaches a second ring by primed keys of its locant map
    // rather than by a primed atom array (the outer ring of thyronine) is
    // looked up by the key.
    if (LocantPrimes(code) == 1) {
      if (XqAtomBase* primed = fragment->PrimedSlot(n)) return primed;
    }
  }
  XqAtomBase* atom = fragment->GetAtom(code);
  if (!atom && traceLevel >= 1)
    XqSystem::XqGlobalErrorHandler.Info("Unable to find locant %08x", code);
  return atom;
}

XqAtomBase* NameParser::FindAtomByLocant(LocantCode code, Fragment* fragment, unsigned count,
                                         const XqAtomBase* excluded, unsigned reserved) const {
  return XqIUPAC::FindAtomByLocant(code, fragment, count, excluded, reserved, m_traceLevel);
}

unsigned FragmentPositionOf(const Fragment& fragment, const XqAtomBase* atom) {
  const std::uint32_t scan = ScanLength(fragment);
  for (std::uint32_t i = 0; i < scan; ++i)
    if (fragment.m_atoms[i] == atom) return i + 1;
  return 0;
}

bool HasUreaNitrogens(const Fragment& fragment) {
  const XqAtomBase* n = fragment.m_nAtom;
  const XqAtomBase* nPrime = fragment.m_nPrimeAtom;
  if (!n || !nPrime || n == nPrime || n->GetAtomicNum() != 7 || nPrime->GetAtomicNum() != 7)
    return false;
  for (XqBondBase& bond : XqChem::XqBondsOf(*n)) {
    const XqAtomBase* carbon = bond.GetNbr(n);
    if (!carbon || carbon->GetAtomicNum() != 6 || !carbon->GetBond(nPrime)) continue;
    for (XqBondBase& other : XqChem::XqBondsOf(*carbon)) {
      const unsigned z = other.GetNbr(carbon)->GetAtomicNum();
      if (other.GetOrder() == 2 && (z == 8 || z == 16 || z == 34 || z == 52)) return true;
    }
  }
  return false;
}

bool HasAnyAtom(const Fragment& fragment) {
  for (XqAtomBase* atom : fragment.m_atoms)
    if (atom) return true;
  return false;
}

FragmentPtr OneAtomFragment(XqAtomBase* atom) {
  FragmentPtr fragment = std::make_unique<Fragment>(1);
  fragment->SetSlot(1, atom);
  return fragment;
}

void AssignGreekLocants(Fragment& fragment, bool skipLast) {
  std::uint32_t n = fragment.SlotCount();
  if (skipLast && n != 0) --n;
  for (std::uint32_t k = 2; k <= 6 && n >= k; ++k) {
    fragment.SetLocant(MakeLocant(LocantFamily::Alpha + (k - 2)), fragment.Slot(k));
  }
}

namespace {

// The one numbered atom, other than the atom the walk came from, that the
// periphery reaches next from p where the numbering leaves the periphery's
// order: anthracene and its kin number across the middle ring (4a-10,
// 10a-5, 9a-1). Interior atoms carry letters, so a bonded numbered atom is
// the peripheral one; none or two leave the walk without an answer.
std::uint32_t NextNumberedOnPeriphery(const Fragment& fragment, const XqAtomBase* p,
                                      const XqAtomBase* from) {
  std::uint32_t found = 0;
  for (std::uint32_t n = 1; n <= fragment.SlotCount(); ++n) {
    const XqAtomBase* atom = fragment.Slot(n);
    if (!atom || atom == from || atom == p || !p->GetBond(atom)) continue;
    if (found != 0) return 0;
    found = n;
  }
  return found;
}

}  // namespace

bool FindPeripheralBond(const Fragment& fragment, char letter, XqAtomBase*& first,
                        XqAtomBase*& second) {
  XqAtomBase* start = FirstAtom(fragment);
  if (!start) return false;
  Fragment& lookup = const_cast<Fragment&>(fragment);
  XqAtomBase* p = start;
  XqAtomBase* from = nullptr;
  LocantCode c = NumericLocant(1);
  for (;;) {
    XqAtomBase* q = FindAtomByLocant(NumericLocant(LocantNumber(c) + 1), &lookup, 1, nullptr, 1);
    if (!q) q = start;
    if (!p->GetBond(q)) {
      const LocantCode raised = NumericLocant(LocantNumber(c), LocantLetter(c) + 1);
      q = lookup.GetAtom(raised);
      if (q && p->GetBond(q)) {
        c = raised;
      } else {
        // Only a lettered atom (a fusion atom) leaves the numbering's order.
        if (LocantLetter(c) == 0 || !from) return false;
        const std::uint32_t n = NextNumberedOnPeriphery(fragment, p, from);
        if (n == 0) return false;
        q = fragment.Slot(n);
        c = NumericLocant(n);
      }
    } else if (q == start) {
      c = NumericLocant(1);
    } else {
      c = NumericLocant(LocantNumber(c) + 1);
    }
    if (letter == 'A') {
      first = p;
      second = q;
      return true;
    }
    if (q == start) return false;
    --letter;
    from = p;
    p = q;
  }
}

void FuseAtBond(XqMolBase& mol, XqAtomBase* a, XqAtomBase* b, XqAtomBase* a2, XqAtomBase* b2) {
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*a))
    if (&nbr != b) nbrs.push_back(&nbr);
  for (XqAtomBase* nbr : nbrs) AddAromaticBond(mol, nbr, a2);
  nbrs.clear();
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*b))
    if (&nbr != a) nbrs.push_back(&nbr);
  for (XqAtomBase* nbr : nbrs) AddAromaticBond(mol, nbr, b2);
  a2->SetImplicitHCount(0);
  b2->SetImplicitHCount(0);
  mol.DeleteAtom(a);
  mol.DeleteAtom(b);
}

void RaiseBondOrder(XqBondBase& bond, unsigned order) {
  const unsigned take = order - 1;
  for (XqAtomBase* atom : {bond.GetBeginAtom(), bond.GetEndAtom()}) {
    const unsigned h = atom->GetImplicitHCount();
    if (h > 0) atom->SetImplicitHCount(h < take ? 0 : h - take);
  }
  bond.SetOrder(order);
}

bool NameParser::PlaceMultipleBond(Fragment* fragment, unsigned order, unsigned start,
                                   bool takeQueued) {
  if (!fragment) return false;
  XqBondBase* bond = nullptr;
  const LocantNode* tail = takeQueued ? Scope()->tail : nullptr;
  if (tail && IsPlainNumericLocant(tail->locant)) {
    bond = fragment->GetBond(tail->locant);
    if (bond) {
      if (bond->GetOrder() != 1) return m_lexer.ReportSyntaxError();
      PopLocantTail();
    }
  }
  if (!bond) {
    const std::uint32_t bound = fragment->SlotCount();
    for (std::uint32_t i = start; i < bound && !bond; ++i) {
      XqAtomBase* a = fragment->m_atoms[i];
      XqAtomBase* b = fragment->m_atoms[i + 1 < bound ? i + 1 : 0];
      XqBondBase* candidate = a && b ? a->GetBond(b) : nullptr;
      if (!candidate) return m_lexer.ReportSyntaxError();
      if (candidate->GetOrder() == 1 && a->GetImplicitHCount() >= 2 &&
          b->GetImplicitHCount() >= 2) {
        bond = candidate;
      }
    }
    if (!bond) return m_lexer.ReportSyntaxError();
  }
  RaiseBondOrder(*bond, order);
  if (order == 2) {
    if (XqAtomBase* earlier = fragment->GetAtom(Role::DoubleBond)) {
      fragment->SetLocant(Role::SecondDoubleBond, earlier);
    }
    fragment->SetLocant(Role::DoubleBond, bond->GetBeginAtom());
  }
  return true;
}

}  // namespace XqIUPAC
