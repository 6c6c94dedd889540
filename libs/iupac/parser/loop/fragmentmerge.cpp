// Fragment merging and adoption: carrying locants from one fragment to
// another, replacing the current fragment without losing the numbering of
// the older one, and the small groups that hang on one atom.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "acids/acidskeleton.h"
#include "loop/wordsets.h"
#include "prefixes/groupatoms.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {


// Stores the atom under the code and marks it with the code as its type.
void Register(Fragment& fragment, LocantCode code, XqAtomBase* atom) {
  if (!atom) return;
  atom->SetIntType(static_cast<int>(code));
  fragment.SetLocant(code, atom);
}

// Registers an attachment-role atom by slot: first, second, N'' or nothing.
void RegisterBySlot(Fragment& fragment, XqAtomBase* atom, unsigned slot, unsigned number) {
  LocantCode role;
  switch (slot) {
    case 0:
      fragment.m_nAtom = atom;
      role = kFirstAttachment;
      break;
    case 1:
      fragment.m_nPrimeAtom = atom;
      role = kSecondAttachment;
      break;
    case 2:
      role = kThirdAttachment;
      fragment.SetLocant(role, atom);
      break;
    default:
      return;
  }
  atom->SetIntType(static_cast<int>(role));
  if (number != 0) fragment.SetLocant(role | (number << 8), atom);
}

bool IsGreekLetterKey(LocantCode locant) {
  const std::uint32_t family = LocantFamilyOf(locant);
  return !IsRoleKey(locant) && family >= LocantFamily::Alpha && family <= LocantFamily::Epsilon;
}

// The atoms of the waiting groups that their records place by a numeral or
// an element letter of the parent ("4-ethoxy", "N-ethyl"); a group placed
// by a Greek letter stands on a chain that the letters count.
std::vector<const XqAtomBase*> LocatedWaitingGroupAtoms(const NameScope& scope) {
  std::vector<const XqAtomBase*> atoms;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || IsRoleKey(r->locant) || IsGreekLetterKey(r->locant)) continue;
      const std::vector<const XqAtomBase*> group = GroupAtoms(r->atom, nullptr);
      atoms.insert(atoms.end(), group.begin(), group.end());
    }
  }
  return atoms;
}

// A parent with a carbon of its own, not a bare heteroatom word ("amine"),
// whose Greek letters are those of the alkyl group on it ("gamma-phenyl-n-
// propylamine").
bool HasCarbonAtom(const Fragment& fragment) {
  for (const XqAtomBase* atom : fragment.m_atoms)
    if (atom && atom->GetAtomicNum() == 6) return true;
  return false;
}

}  // namespace

void MergeLocantMaps(LocantCode locant, Fragment& source, Fragment& target, unsigned slot) {
  XqAtomBase* first = source.m_nAtom;
  XqAtomBase* second = source.m_nPrimeAtom;
  if (LocantFamilyOf(locant) == LocantFamily::Numeric && LocantPrimes(locant) == 0) {
    // The group at position p becomes reachable as Np, p-O and the like.
    const LocantCode p = locant & 0x00fffff0u;
    if (first) Register(target, p | kFirstAttachment, first);
    if (second) Register(target, p | kSecondAttachment, second);
    for (LocantCode key : {kThirdAttachment, kOxygenKey, kOxygenKey | 1, kSulfurKey, kSeleniumKey, kTelluriumKey}) {
      if (source.HasLocant(key)) Register(target, p | key, source.GetAtom(key));
    }
  } else if (LocantFamilyOf(locant) == LocantFamily::Numeric && first && !second) {
    target.SetLocant((locant & 0x00ffffffu) | kFirstAttachment, first);
  }

  if (source.HasLocant(kThirdAttachment)) {
    if (slot == 0) {
      target.m_nAtom = first;
      target.m_nPrimeAtom = second;
      target.SetLocant(kThirdAttachment, source.GetAtom(kThirdAttachment));
    }
  } else if (second) {
    if (slot == 0) {
      target.m_nAtom = first;
      target.m_nPrimeAtom = second;
    } else if (slot == 1) {
      target.SetLocant(kThirdAttachment, first);
      target.SetLocant(kFourthAttachment, second);
    }
  } else if (first) {
    switch (slot) {
      case 0: target.m_nAtom = first; break;
      case 1: target.m_nPrimeAtom = first; break;
      case 2: target.SetLocant(kThirdAttachment, first); break;
      case 3: target.SetLocant(kFourthAttachment, first); break;
      default: break;
    }
  }

  for (LocantCode key : {kOxygenKey, kSulfurKey, kSeleniumKey, kTelluriumKey}) {
    if (!source.HasLocant(key)) continue;
    if (slot == 0) {
      target.SetLocant(key, source.GetAtom(key));
    } else if (slot == 1) {
      target.SetLocant(key | 1, source.GetAtom(key));
    }
  }
  if (slot == 0 && source.m_groupAtom1) target.m_groupAtom1 = source.m_groupAtom1;
  if (source.PrimedCount() != 0 && target.PrimedCount() == 0) {
    target.m_primedAtoms = std::move(source.m_primedAtoms);
    source.m_primedAtoms.clear();
  }
}

bool NameParser::AdoptFragment(FragmentPtr fragment) {
  if (!fragment) {
    // A builder that could not place the waiting groups on its parent has
    // said why: the name fails with that message alone. One that made
    // nothing without a word is an internal fault; the process goes on.
    if (m_placementFailed) {
      m_readingRefused = true;
    } else {
      ReportInternalError();
    }
    return false;
  }
  ++m_adoptions;
  m_adoptedSlots = fragment->SlotCount();
  if (m_openSegment != 0) NoteSegmentAlternatives(*fragment);
  if (Fragment* old = m_fragment.get()) {
    const bool carbonParent = HasCarbonAtom(*fragment);
    if (old->SlotCount() > fragment->SlotCount()) {
      // The older fragment's later positions stay reachable.
      for (std::uint32_t i = 0; i < fragment->SlotCount(); ++i)
        old->m_atoms[i] = fragment->m_atoms[i];
      fragment->m_atoms = std::move(old->m_atoms);
    }
    if (old->PrimedCount() > fragment->PrimedCount()) {
      for (std::uint32_t i = 0; i < fragment->PrimedCount(); ++i)
        old->m_primedAtoms[i] = fragment->m_primedAtoms[i];
      fragment->m_primedAtoms = std::move(old->m_primedAtoms);
    }
    if (!fragment->m_nAtom) fragment->m_nAtom = old->m_nAtom;
    if (!fragment->m_nPrimeAtom) fragment->m_nPrimeAtom = old->m_nPrimeAtom;
    if (!fragment->m_groupAtom1) fragment->m_groupAtom1 = old->m_groupAtom1;
    if (!fragment->m_groupAtom2) fragment->m_groupAtom2 = old->m_groupAtom2;
    // Gathered once, at the first Greek-letter key.
    std::vector<const XqAtomBase*> locatedGroupAtoms;
    bool locatedGroupsKnown = false;
    for (const LocantMap::Entry& entry : old->m_locantMap) {
      if (fragment->HasLocant(entry.first)) continue;
      // The Greek letters of a group placed by a locant of a carbon parent
      // name that group's own chain, never the parent's: a Greek-located
      // prefix of a parent without that letter fails ("4-ethoxy-beta-
      // bromotoluene", "N-ethyl-alpha-chloroaniline") instead of landing on
      // the group.
      if (carbonParent && IsGreekLetterKey(entry.first)) {
        if (!locatedGroupsKnown) {
          locatedGroupAtoms = LocatedWaitingGroupAtoms(*Scope());
          locatedGroupsKnown = true;
        }
        if (std::find(locatedGroupAtoms.begin(), locatedGroupAtoms.end(), entry.second) !=
            locatedGroupAtoms.end()) {
          continue;
        }
      }
      fragment->SetLocant(entry.first, entry.second);
    }
  }
  m_fragment = std::move(fragment);
  return true;
}

bool NameParser::AdoptBuiltFragment(TokenCode token) {
  return AdoptFragment(BuildFragment(*m_mol, token));
}

void RegisterHydroxySuffixAtom(TokenCode token, LocantCode locant, XqAtomBase* atom,
                               Fragment& target, unsigned slot) {
  if (!atom) return;
  switch (token) {
    case Word::OL:
    case Word::THIOL:
    case Word::SELENOL:
    case Word::TELLUROL: break;
    default: return;
  }
  FragmentPtr group = OneAtomFragment(atom);
  group->SetLocant(ChalcogenKey(atom->GetAtomicNum()), atom);
  MergeLocantMaps(locant, *group, target, slot);
}

TokenCode FindClassWordAhead(NameLexer& lexer) {
  for (const OximeClassWord& w : kOximeClassWords) {
    if (lexer.ScanFor(w.word)) return w.word;
  }
  return 0;
}

bool ConvertCarbonylForClassWord(TokenCode token, XqMolBase& mol, Fragment& fragment) {
  XqAtomBase* group = fragment.m_groupAtom1;
  if (!group) return false;
  const unsigned z = group->GetAtomicNum();
  unsigned element = 0;
  unsigned hydrogens = 1;
  LocantCode key = 0;
  switch (token) {
    case Word::OXIME:
      element = z;
      key = z == 8 ? kOxygenKey : z == 16 ? kSulfurKey : z == 34 ? kSeleniumKey : z == 52 ? kTelluriumKey : 0;
      break;
    case Word::HYDRAZONE:
      if (z != 8) return false;
      element = 7;
      hydrogens = 2;
      break;
    case Word::SELENOXIME:
      if (z != 8 && z != 34) return false;
      element = 34;
      key = kSeleniumKey;
      break;
    case Word::TELLUROXIME:
      if (z != 8 && z != 52) return false;
      element = 52;
      key = kTelluriumKey;
      break;
    case Word::THIOXIME:
      if (z != 8 && z != 16) return false;
      element = 16;
      key = kSulfurKey;
      break;
    default:
      return false;
  }
  group->SetAtomicNum(7);
  XqAtomBase* atom = NewAtomWithHydrogens(mol, element, hydrogens);
  mol.NewBond(group, atom, 1);
  fragment.m_groupAtom1 = atom;
  if (token == Word::HYDRAZONE) {
    fragment.m_nAtom = atom;
  } else if (key != 0) {
    fragment.SetLocant(key, atom);
  }
  return true;
}

bool ConvertOneOfLikeCarbonyls(TokenCode token, XqMolBase& mol,
                               const std::vector<XqAtomBase*>& oxygens) {
  if (oxygens.empty()) return false;
  // Canonical SMILES with one oxygen marked by an isotope: two oxygens give
  // the same text exactly when they are alike by the molecule's symmetry.
  auto marked = [&mol](XqAtomBase& oxygen) {
    const unsigned saved = oxygen.GetIsotope();
    oxygen.SetIsotope(1);
    std::string text = XqChem::XqWriteCanonicalIsomericSmiles(mol);
    oxygen.SetIsotope(saved);
    return text;
  };
  for (const XqAtomBase* oxygen : oxygens)
    if (!oxygen || oxygen->GetAtomicNum() != 8 || oxygen->GetExplicitDegree() != 1) return false;
  const std::string first = marked(*oxygens.front());
  for (std::size_t i = 1; i < oxygens.size(); ++i)
    if (marked(*oxygens[i]) != first) return false;
  FragmentPtr carbonyl = OneAtomFragment(oxygens.front());
  carbonyl->m_groupAtom1 = oxygens.front();
  return ConvertCarbonylForClassWord(token, mol, *carbonyl);
}

XqAtomBase* AddHydroxyLikeGroup(TokenCode token, XqMolBase& mol, Fragment& fragment,
                                unsigned number, XqAtomBase* atom) {
  unsigned element = 8;
  LocantCode key = kOxygenKey;
  switch (token) {
    case Word::SELENO:
    case Word::OSELENOIC:
      element = 34;
      key = kSeleniumKey;
      break;
    case Word::TELLURO:
    case Word::OTELLUROIC:
      element = 52;
      key = kTelluriumKey;
      break;
    case Word::THIO:
    case Word::OTHIOIC:
      element = 16;
      key = kSulfurKey;
      break;
    default:
      break;
  }
  XqAtomBase* group = mol.NewAtom(element);
  group->SetIntType(static_cast<int>(key));
  fragment.SetLocant(key, group);
  if (number != 0) fragment.SetLocant(key | (number << 8), group);
  AddBond(mol, group, atom, 1);
  group->SetImplicitHCount(1);
  return group;
}

XqAtomBase* AddDoublyBondedGroup(TokenCode token, XqMolBase& mol, Fragment& fragment,
                                 XqAtomBase* atom, unsigned number, unsigned slot) {
  unsigned element = 0;
  LocantCode key = 0;
  switch (token) {
    case Word::HYDRAZONO: {
      XqAtomBase* terminal = NewAtomWithHydrogens(mol, 7, 2);
      XqAtomBase* inner = mol.NewAtom(7);
      mol.NewBond(inner, terminal, 1);
      RegisterBySlot(fragment, terminal, slot, number);
      AddBond(mol, inner, atom, 2);
      return nullptr;
    }
    case Word::IMIDO: {
      XqAtomBase* nitrogen = NewAtomWithHydrogens(mol, 7, 3);
      RegisterBySlot(fragment, nitrogen, slot, number);
      AddBond(mol, nitrogen, atom, 2);
      return nullptr;
    }
    case Word::OSELENOIC:
    case Word::SELENO:
      element = 34;
      key = kSeleniumKey;
      break;
    case Word::OTELLUROIC:
    case Word::TELLURO:
      element = 52;
      key = kTelluriumKey;
      break;
    case Word::OTHIOIC:
    case Word::THIO:
      element = 16;
      key = kSulfurKey;
      break;
    default: {
      XqAtomBase* oxygen = NewAtomWithHydrogens(mol, 8, 2);
      AddBond(mol, oxygen, atom, 2);
      return nullptr;
    }
  }
  XqAtomBase* chalcogen = NewAtomWithHydrogens(mol, element, 2);
  chalcogen->SetIntType(static_cast<int>(key));
  fragment.SetLocant(key, chalcogen);
  if (number != 0) fragment.SetLocant(key | (number << 8), chalcogen);
  AddBond(mol, chalcogen, atom, 2);
  return chalcogen;
}

FragmentPtr BuildAldehydeGroupFragment(XqMolBase& mol, TokenCode token) {
  const bool aldehyde = token == Word::CARBALDEHYDE || token == Word::CARBOXALDEHYDE;
  const unsigned element = aldehyde ? 8 : OximeClassElement(token);
  if (element == 0) return nullptr;
  const LocantCode key = aldehyde || element == 7 ? 0 : ChalcogenKey(element);
  FragmentPtr fragment = std::make_unique<Fragment>(1);
  XqAtomBase* carbon = NewAtomWithHydrogens(mol, 6, 2);
  fragment->SetSlot(1, carbon);
  if (aldehyde) {
    mol.NewBond(carbon, mol.NewAtom(8), 2);
    return fragment;
  }
  XqAtomBase* nitrogen = mol.NewAtom(7);
  mol.NewBond(carbon, nitrogen, 2);
  XqAtomBase* end = NewAtomWithHydrogens(mol, element, token == Word::HYDRAZONE ? 2 : 1);
  mol.NewBond(nitrogen, end, 1);
  fragment->m_groupAtom1 = end;
  if (token == Word::HYDRAZONE) {
    fragment->m_nAtom = end;
  } else {
    end->SetIntType(static_cast<int>(key));
    fragment->SetLocant(key, end);
  }
  return fragment;
}

}  // namespace XqIUPAC
