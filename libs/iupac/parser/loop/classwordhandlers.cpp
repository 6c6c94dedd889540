// Functional-class words of the parse loop: the words that close a class
// scope (ester, oxime, hydrazone ...), ether and peroxide, and the oxide-type
// words (an oxide of a named compound, or a binary compound).
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "loop/aromaticnoxide.h"
#include "loop/arsinechalcogenides.h"
#include "loop/chalcogenoxides.h"
#include "loop/hyphenedoxides.h"
#include "loop/peekword.h"
#include "salts/acidlocantesters.h"
#include "salts/bridgingchalcogenides.h"
#include "salts/estersidechoice.h"
#include "salts/letterlocatedesters.h"
#include "salts/parentacidgroups.h"
#include "salts/prefixacidestergroups.h"
#include "salts/prefixacidhydroxys.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/cipranking.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// An atom of an aromatic ring: its ring bonds are still written as single
// bonds, so one more bond of its valence is the ring's.
bool HasAromaticBond(const XqAtomBase& atom) {
  if (atom.IsAromatic()) return true;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic()) return true;
  return false;
}

// The attachment carbon of an acyl group named by its acid (acetyl,
// benzoyl): a =O and, besides it, one bond to carbon at most.
bool IsCarbonylAttachment(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 || atom.IsAromatic()) return false;
  unsigned oxo = 0;
  unsigned carbons = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (bond.GetOrder() == 2 && nbr->GetAtomicNum() == 8 && nbr->GetExplicitDegree() == 1) {
      ++oxo;
    } else if (bond.GetOrder() == 1 && nbr->GetAtomicNum() == 6) {
      ++carbons;
    } else {
      return false;
    }
  }
  return oxo == 1 && carbons <= 1;
}

// The attachment carbon of a cycloalkyl group (cyclohexyl): two single
// bonds to carbons, on a ring, outside any aromatic ring.
bool IsSaturatedRingAttachment(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 || atom.IsAromatic() ||
      atom.GetExplicitDegree() != 2 || !AtomOnRing(atom)) {
    return false;
  }
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() != 1 || bond.GetNbr(&atom)->GetAtomicNum() != 6) return false;
  return true;
}

// A group that a run before "carbinol" names on its carbon: an open-chain
// hydrocarbon group (methyl, vinyl, allyl), an aryl, arylmethyl or
// cycloalkyl group, or an acyl group (benzoyl of "benzoylphenylcarbinol",
// which is benzoin).
bool IsCarbinolGroup(XqAtomBase* atom) {
  return IsOpenChainHydrocarbonGroup(atom) || HasAromaticBond(*atom) || IsArylmethylGroup(*atom) ||
         IsSaturatedRingAttachment(*atom) || IsCarbonylAttachment(*atom);
}

// The groups a run of plain groups names from the cursor up to "carbinol"
// ("vinyl" in "methylethylvinylcarbinol", "diethyl" in
// "methyldiethylcarbinol"), or -1 when another word comes first. The
// cursor is left where it was.
int GroupsBeforeCarbinol(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  int groups = 0;
  for (unsigned guard = 0; guard < 8; ++guard) {
    TokenCode word = lexer.NextToken();
    // A blank, or the hyphen of a CAS inverted name ("Carbinol,
    // methylphenyl-"), may stand before the word.
    if (word == Token::WordSeparator || word == Token::Hyphen) {
      if (lexer.NextToken() != Word::CARBINOL) groups = -1;
      break;
    }
    if (word == Word::CARBINOL) break;
    int copies = 1;
    if (word == Word::DI || word == Word::TRI) {
      copies = word == Word::DI ? 2 : 3;
      word = lexer.NextToken();
    }
    // An alkyl, branched alkyl or phenyl with its "-yl", or one of the
    // one-word open-chain and benzyl groups.
    const bool stemYl = ChainStemLength(word) != 0 || word == Word::PHEN ||
                        PrefixClass(word) == PrefixKind::BranchedAlkyl;
    if (stemYl ? lexer.NextToken() != Word::YL
               : word != Word::VINYL && word != Word::ALLYL && word != Word::BENZYL) {
      groups = -1;
      break;
    }
    groups += copies;
    if (guard == 7) groups = -1;
  }
  lexer.SetPosition(saved);
  return groups;
}

// A cation whose charged atom has every bond it can take: an ammonium or
// phosphonium of four bonds, an oxonium or sulfonium of three, or such an
// atom of an aromatic ring (1-methylpyridinium, pyrylium). A chalcogenide
// after it is the anion of a salt, not a group on that atom.
bool IsFullOnium(const XqAtomBase* atom) {
  if (!atom || atom->GetFormalCharge() != 1) return false;
  const unsigned valence = atom->GetValence() + (HasAromaticBond(*atom) ? 1 : 0);
  switch (atom->GetAtomicNum()) {
    case 7:
    case 15:
    case 33:
    case 51: return valence >= 4;
    case 8:
    case 16:
    case 34:
    case 52: return valence >= 3;
    default: return false;
  }
}

// The carbon double-bonded to `atom` by a plain (not aromatic) C=C bond,
// when `atom` is such a carbon with no other double bond; null otherwise.
XqAtomBase* AlkenePartner(XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.IsAromatic()) return nullptr;
  XqAtomBase* partner = nullptr;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (bond.GetOrder() < 2) continue;
    XqAtomBase* other = bond.GetNbr(&atom);
    if (partner || bond.GetOrder() != 2 || bond.IsAromatic() || !other ||
        other->GetAtomicNum() != 6 || other->IsAromatic())
      return nullptr;
    partner = other;
  }
  return partner;
}

// The one non-aromatic C=C of the part that atom belongs to, as the pair of
// its carbons; none where the part has no such bond or several (a ring
// whose bonds are settled after the parse, indene, has none yet).
std::pair<XqAtomBase*, XqAtomBase*> LoneAlkeneBond(XqChem::XqMolBase& mol, XqAtomBase& atom) {
  std::vector<unsigned> parts(mol.GetAtomIndexLimit() + 1);
  XqChem::XqLabelComponents(mol, parts.data());
  std::pair<XqAtomBase*, XqAtomBase*> found;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(mol)) {
    XqAtomBase* a = bond.GetBeginAtom();
    if (parts[a->GetIndex()] != parts[atom.GetIndex()]) continue;
    XqAtomBase* b = bond.GetEndAtom();
    if (AlkenePartner(*a) != b || AlkenePartner(*b) != a) continue;
    if (found.first) return {};
    found = {a, b};
  }
  return found;
}

// A record that names a singly bonded group with no locant.
bool IsPlainGroupRecord(const PendingAttachment* r) {
  // Unlocated copies of a small group ("dilauryl") wait for the atoms with
  // the most hydrogens; as a word of groups alone they are plain groups.
  const bool unlocated =
      r && (r->locant == 0 || (r->multiplied && r->locant == Role::MostHydrogens));
  return unlocated && r->atom && r->kind == 1;
}

// Whether a plain group record after r (read before it) lies in an earlier
// word than r's group: a blank stands between their atoms.
bool GroupWordBeforeBlank(const PendingAttachment* r, const std::vector<unsigned>& wordStarts) {
  const unsigned last = r->atom->GetIndex();
  for (const PendingAttachment* p = r->next; p; p = p->next) {
    if (!IsPlainGroupRecord(p)) continue;
    const unsigned index = p->atom->GetIndex();
    for (const unsigned start : wordStarts)
      if (index < start && start <= last) return true;
  }
  return false;
}

// Whether the group word read last before "ester" (the first record; those
// after it may be its own prefixes, as "oxo" of "2-oxopropyl") takes one
// bond, as the hydrogen of an acid group it replaces; else says why the name
// fails.
bool EsterGroupSingleBonded(const PendingAttachment* r) {
  if (!r->atom || (r->kind != 2 && r->kind != 3)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "A group of two or three free bonds before \"ester\" is not read: name the ester of "
      "each acid group (methylene diacetate, ethane-1,2-diyl dibenzoate)\n");
  return false;
}

// Every record names a singly bonded group at a numeric locant.
bool AllGroupsLocated(const PendingAttachment* r) {
  for (const PendingAttachment* p = r; p; p = p->next)
    if (!p->atom || p->kind != 1 || !IsPlainNumericLocant(p->locant)) return false;
  return r != nullptr;
}

// The carbon of an oxime whose hydroxy oxygen is `oxygen`, when it keeps a
// hydrogen: a halogen named before "oxime" takes that hydrogen's place
// ("benzaldehyde chlorooxime" is the hydroximoyl chloride C(Cl)=NOH).
XqAtomBase* HalogenOximeCarbon(const PendingAttachment* r, XqAtomBase* oxygen) {
  if (!r->atom || !oxygen || r->atom->GetExplicitDegree() != 0) return nullptr;
  const unsigned z = r->atom->GetAtomicNum();
  if (z != 9 && z != 17 && z != 35 && z != 53) return nullptr;
  for (XqAtomBase& n : XqChem::XqNbrsOf(*oxygen)) {
    if (n.GetAtomicNum() != 7) continue;
    for (XqAtomBase& c : XqChem::XqNbrsOf(n)) {
      const XqChem::XqBondBase* bond = n.GetBond(&c);
      if (c.GetAtomicNum() == 6 && bond && bond->GetOrder() == 2 && c.GetImplicitHCount() > 0)
        return &c;
    }
  }
  return nullptr;
}

// The acid's hydroxy groups for three or more plain groups of an ester word
// ("phosphoric acid tributyl ester"): the atoms with hydrogens beside the
// central atom of group1, group1 and group2 first. Empty when they are fewer
// than the records.
std::vector<XqAtomBase*> EsterGroupAtoms(const PendingAttachment* r, XqAtomBase* group1,
                                         XqAtomBase* group2, const Fragment* parent) {
  std::vector<XqAtomBase*> atoms;
  std::size_t records = 0;
  const PendingAttachment* first = r;
  for (; r; r = r->next, ++records)
    if (!IsPlainGroupRecord(r)) return atoms;
  if (records < 3 || !group1 || !group2) return atoms;
  XqAtomBase* central = XqChem::XqFirst(XqChem::XqNbrsOf(*group1));
  if (!central) return atoms;
  atoms = {group1, group2};
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*central))
    if (&nbr != group1 && &nbr != group2 && nbr.GetExplicitDegree() == 1 &&
        nbr.GetImplicitHCount() != 0 && central->GetBond(&nbr)->GetOrder() == 1)
      atoms.push_back(&nbr);
  if (atoms.size() < records && parent) {
    // A parent with three or more carboxylic acid groups ("benzene-1,3,5-
    // tricarboxylic acid trimethyl ester"): the hydroxy oxygens of the
    // C(=O)OH groups on its numbered atoms. Fewer groups than acid groups
    // ("benzene-1,2,4,5-tetracarboxylic acid trimethyl ester") take the
    // first ones; the caller checks that the name says which.
    atoms = {group1, group2};
    AppendParentAcidHydroxys(*parent, atoms);
  }
  if (atoms.size() < records && parent && first->multiplied && first->copies == records) {
    // "oxalosuccinic acid triethyl ester": copies of one group, one for
    // each acid group of the acid's prefixes (oxalo) as well.
    AppendPrefixAcidHydroxys(*parent, atoms);
    if (atoms.size() != records) atoms.clear();
  }
  if (atoms.size() < records) atoms.clear();
  return atoms;
}

// The plain groups before "ester" on an acid whose prefixes carry acid
// groups too: placed on all of them (prefixacidestergroups.h).
PrefixAcidEster PlaceGroupsOnPrefixAcids(XqChem::XqMolBase& mol, const PendingAttachment* r,
                                         const Fragment& parent, XqAtomBase* group1,
                                         XqAtomBase* group2) {
  std::vector<XqAtomBase*> groups;
  for (const PendingAttachment* p = r; p; p = p->next) {
    if (!IsPlainGroupRecord(p)) return PrefixAcidEster::NotThisCase;
    groups.push_back(p->atom);
  }
  return PlaceEsterGroupsWithPrefixAcids(mol, parent, *group1, group2, groups);
}

// The text of an oxime-type class word, for messages.
const char* OximeClassWordText(TokenCode token) {
  switch (token) {
    case Word::HYDRAZONE: return "hydrazone";
    case Word::SELENOXIME: return "selenoxime";
    case Word::TELLUROXIME: return "telluroxime";
    case Word::THIOXIME: return "thioxime";
    default: return "oxime";
  }
}

// The groups named on an oxime-type class word itself ("acetone
// dimethylhydrazone", "acetone 2,2-dimethylhydrazone"): only the word's
// terminal atom has hydrogens to replace, so every one of them goes there.
// Counts the records that do so; 0 when the rule does not apply (a single
// unlocated group, an element locant, another kind of record), and sets
// failed after reporting names that place groups elsewhere.
unsigned TerminalAtomGroups(TokenCode token, const PendingAttachment* r, bool& failed) {
  unsigned count = 0;
  unsigned numbered = 0;
  bool allCopies = true;
  LocantCode locant = 0;
  for (const PendingAttachment* p = r; p; p = p->next, ++count) {
    if (!p->atom || p->kind != 1) return 0;
    if (IsPlainNumericLocant(p->locant)) {
      ++numbered;
      locant = p->locant;
    } else if (p->locant != 0) {
      return 0;
    }
    allCopies = allCopies && p->multiplied;
  }
  // Unlocated groups of more than one kind too on a hydrazone ("acetone
  // ethylmethylhydrazone"): its terminal nitrogen is the one atom with
  // hydrogens.
  if (numbered == 0)
    return count >= 2 && (allCopies ? r->copies == count : token == Word::HYDRAZONE) ? count : 0;
  if (token != Word::HYDRAZONE) return 0;
  // Hydrazone nitrogens are numbered from either end (1 the nitrogen on the
  // carbon, or 1 the nitrogen of the hydrazine the name comes from), and the
  // nitrogen on the carbon keeps no hydrogen: one locant 1 or 2 for every
  // group names the terminal nitrogen whichever way it is counted.
  for (const PendingAttachment* p = r; p; p = p->next)
    if (p->locant != locant) numbered = 0;
  if (numbered == count && (LocantNumber(locant) == 1 || LocantNumber(locant) == 2)) return count;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locants before \"hydrazone\" name no one nitrogen: only the terminal nitrogen of a "
      "hydrazone takes groups\n");
  failed = true;
  return 0;
}

// A neutral hydrogen atom without bonds or hydrogens: the central atom of
// "deuterium" or "tritium".
bool IsLoneHydrogen(const XqAtomBase* atom) {
  return atom && atom->GetAtomicNum() == 1 && atom->GetExplicitDegree() == 0 &&
         atom->GetImplicitHCount() == 0 && atom->GetFormalCharge() == 0;
}

// The hydroxy oxygen of an acid group that no group has taken.
bool IsFreeHydroxy(const XqAtomBase* atom) {
  return atom && atom->GetAtomicNum() == 8 && atom->GetExplicitDegree() == 1 &&
         atom->GetImplicitHCount() == 1 && atom->GetFormalCharge() == 0;
}

}  // namespace

NameParser::Step NameParser::OnClassScopeWord(TokenCode token) {
  if (m_state != ParseState::Material || Scope()->kind != token) return SyntaxError();
  MovePendingToResolved();
  // iminodiacetic acid diethyl ester: one group for each parent of the link.
  if (token == Word::ESTER && m_link.join && Scope()->multiplier == 1)
    KeepOneEsterGroupPerParent(m_link.count);
  NameScope& scope = *Scope();
  PendingAttachment* r = scope.resolved;
  if (!r) return SyntaxError();
  // S: the acid or carbonyl parent that the scope has kept.
  FragmentPtr saved = std::move(scope.saved);
  XqAtomBase* group1 = saved ? saved->m_groupAtom1 : nullptr;
  XqAtomBase* group2 = saved ? saved->m_groupAtom2 : nullptr;
  const bool oneRecord = r->next == nullptr;
  const bool twoRecords = r->next && r->next->next == nullptr;
  // "acetic acid (1S)-1-phenylethyl ester": the descriptors in front of the
  // ester's one group word are that group's, placed on it as on any
  // substituent (or failing), never left behind with the scope. A group
  // built without numbering ("(R)-sec-butyl") leaves them to the finished
  // molecule's centres.
  if (token == Word::ESTER && oneRecord && !scope.stereo.empty() && IsPlainGroupRecord(r)) {
    if (!m_fragment) {
      if (!TakeStereoOfJoinedGroup()) return Step::Fail;
    } else {
      if (!ResolveScopeStereo(*m_mol, m_fragment.get())) return Step::Fail;
      scope.stereo.clear();
    }
  }
  // Groups on the class word's terminal atom: all of them there, or a
  // failure when they are more than its hydrogens.
  bool failed = false;
  const unsigned terminal = token != Word::ESTER && scope.multiplier == 1 && group1 && !group2
                                ? TerminalAtomGroups(token, r, failed)
                                : 0;
  if (failed) return Step::Fail;
  if (terminal > 0 && terminal > group1->GetImplicitHCount()) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "%u groups are named before \"%s\", whose terminal atom takes %u\n", terminal,
        OximeClassWordText(token), group1->GetImplicitHCount());
    return Step::Fail;
  }
  // "acetic acid, methylene ester": a group of two or three free bonds would
  // need as many acid groups; as a prefix it would take the acid's carbons.
  if (token == Word::ESTER && saved && !EsterGroupSingleBonded(r)) return Step::Fail;
  XqAtomBase* oximeCarbon = nullptr;
  if (token == Word::OXIME && oneRecord && scope.multiplier == 1 && IsPlainGroupRecord(r))
    oximeCarbon = HalogenOximeCarbon(r, group1);
  if (token == Word::ESTER && saved && scope.multiplier == 1 &&
      PlaceEsterGroupsAtAcidLocants(*m_mol, r, *saved)) {
    // "butanedioic acid 1,4-diethyl ester": each group on the acid group
    // its locant names.
    m_fragment = std::move(saved);
  } else if (token == Word::ESTER && saved && AllGroupsLocated(r)) {
    // As prefixes of the acid the groups would take its carbons and leave
    // the ester unmade ("benzoic acid 2,3-dimethyl ester").
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locants before the groups of \"ester\" name no acid group of the acid: each "
        "group of an ester takes the place of an acid group's hydrogen\n");
    return Step::Fail;
  } else if (terminal > 0) {
    for (const PendingAttachment* p = r; p; p = p->next) AddBond(*m_mol, p->atom, group1, 1);
    m_fragment = std::move(saved);
  } else if (oximeCarbon) {
    AddBond(*m_mol, r->atom, oximeCarbon, 1);
    m_fragment = std::move(saved);
  } else if (const PrefixAcidEster prefixAcids =
                 token == Word::ESTER && saved && group1 && scope.multiplier == 1
                     ? PlaceGroupsOnPrefixAcids(*m_mol, r, *saved, group1, group2)
                     : PrefixAcidEster::NotThisCase;
             prefixAcids != PrefixAcidEster::NotThisCase) {
    // "oxaloacetic acid dimethyl ester": the oxalo group's acid group too.
    if (prefixAcids == PrefixAcidEster::Failed) return Step::Fail;
    m_fragment = std::move(saved);
  } else if (oneRecord && scope.multiplier == 1 && IsPlainGroupRecord(r)) {
    AddBond(*m_mol, r->atom, group1, 1);
    // The other acid group stays an acid: the name says which one the group
    // takes only where the two are alike.
    if (token == Word::ESTER && IsFreeHydroxy(group2) &&
        (!EsterSidesNamed(*m_mol, *group1, r->atom, *group2, nullptr) ||
         (saved && !EsterGroupsNamedOnParentAcidGroups(*m_mol, *saved, *group1, r->atom, *group2,
                                                       nullptr)))) {
      return Step::Fail;
    }
    m_fragment = std::move(saved);
  } else if (twoRecords && IsPlainGroupRecord(r) && IsPlainGroupRecord(r->next) && group2) {
    // "butanedioic acid (2R)-dimethyl ester": a descriptor before groups
    // that are joined here names none of their atoms.
    if (token == Word::ESTER && !scope.stereo.empty()) {
      FailUnsetDescriptor(scope.stereo.front().code);
      return Step::Fail;
    }
    AddBond(*m_mol, r->atom, group1, 1);
    AddBond(*m_mol, r->next->atom, group2, 1);
    if (token == Word::ESTER &&
        (!EsterSidesNamed(*m_mol, *group1, r->atom, *group2, r->next->atom) ||
         (saved && !EsterGroupsNamedOnParentAcidGroups(*m_mol, *saved, *group1, r->atom, *group2,
                                                       r->next->atom)))) {
      return Step::Fail;
    }
    m_fragment = std::move(saved);
  } else if (const std::vector<XqAtomBase*> groups =
                 EsterGroupAtoms(r, group1, group2, saved.get());
             scope.multiplier == 1 && !groups.empty()) {
    std::size_t i = 0;
    std::vector<XqAtomBase*> esterGroups(groups.size(), nullptr);
    for (const PendingAttachment* p = r; p; p = p->next, ++i) {
      AddBond(*m_mol, p->atom, groups[i], 1);
      esterGroups[i] = p->atom;
    }
    // "benzene-1,2,4-tricarboxylic acid, ethyl dimethyl ester": unlike
    // groups in the order written name no one ester where the acid groups
    // differ; copies of one group on every acid group always do.
    if (token == Word::ESTER && !(r->multiplied && r->copies == groups.size()) &&
        !EsterGroupsNamedOnAcidGroups(*m_mol, groups, esterGroups)) {
      return Step::Fail;
    }
    m_fragment = std::move(saved);
  } else if (token == Word::ESTER && saved && ReportLetterLocatedEsterGroups(r, *saved)) {
    // "glutamic acid alpha-methyl ester": the letter names no acid group.
    return Step::Fail;
  } else if (scope.multiplier == 1 && IsPlainGroupRecord(r)) {
    // "benzoic acid, dimethyl ester": the other copies would go onto the
    // first group.
    if (token == Word::ESTER && r->multiplied &&
        !NoSurplusEsterGroups(r->next, 1, group2 ? 2 : 1)) {
      return Step::Fail;
    }
    // "acetic acid ethyl methyl ester": a group word before the blank is no
    // prefix of the one after it (a propyl ester), but a second ester group
    // that a monoacid has no acid group for.
    if (token == Word::ESTER && !group2 && GroupWordBeforeBlank(r, m_wordStarts)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "An ester with more groups than the acid has acid groups: %u groups for an acid of %u\n",
          2u, 1u);
      return Step::Fail;
    }
    scope.resolved = r->next;
    if (scope.marker == r) scope.marker = r->next;
    XqAtomBase* atom = r->atom;
    delete r;
    if (!m_fragment) m_fragment = OneAtomFragment(atom);
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), atom, 1)) return Step::Fail;
    AddBond(*m_mol, atom, group1, 1);
    m_fragment = std::move(saved);
  } else {
    m_fragment = std::move(saved);
    if (!ResolveScopeAttachments(*m_mol, m_fragment.get(), nullptr, 1)) return Step::Fail;
  }
  PopScope();
  m_lexer.NextToken();
  if (m_lexer.ScanFor(token)) {
    // The same word again further on: its own scope on the second group.
    if (m_fragment) m_fragment->m_groupAtom1 = m_fragment->m_groupAtom2;
    PushScope(token, true);
    return Step::Continue;
  }
  return Complete();
}

bool JoinsTwoGroups(TokenCode token) {
  switch (token) {
    case Word::DISULFIDE:
    case Word::ETHER:
    case Word::KETONE:
    case Word::PEROXIDE:
    case Word::SELENIDE:
    case Word::SELENOKETONE:
    case Word::SULFIDE:
    case Word::SULFONE:
    case Word::SULFOXIDE:
    case Word::TELLURIDE:
    case Word::TELLUROKETONE:
    case Word::THIOKETONE: return true;
    default: return false;
  }
}

namespace {

// Ketone words: one group alone names no compound ("ethyl ketone" fails), so
// groups run together before them are always the ketone's two groups.
bool JoinsTwoNamedGroups(TokenCode token) {
  return token == Word::KETONE || token == Word::SELENOKETONE || token == Word::TELLUROKETONE ||
         token == Word::THIOKETONE;
}

// The word after the cursor, past one blank: a class word is read the same
// whether it stands apart ("ethylphenyl ether") or is joined to the groups
// ("ethylphenylether", as German and other languages write it).
TokenCode WordAfterOptionalBlank(NameLexer& lexer) {
  return PeekWordPast(lexer, Token::WordSeparator);
}

// A phenyl group on its own: six carbons in one ring of aromatic bonds,
// nothing else joined to them yet.
bool IsLonePhenylRing(const XqAtomBase& atom) {
  std::vector<const XqAtomBase*> seen{&atom};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    const XqAtomBase* a = seen[i];
    if (a->GetAtomicNum() != 6 || a->GetFormalCharge() != 0 || a->GetExplicitDegree() != 2 ||
        seen.size() > 6) {
      return false;
    }
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) {
      if (!bond.IsAromatic()) return false;
      const XqAtomBase* nbr = bond.GetNbr(a);
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  return seen.size() == 6;
}

}  // namespace

bool NameParser::OneUnlocatedAlkylPending() {
  NameScope& scope = *Scope();
  const PendingAttachment* r = scope.pending;
  if (!InOutermostScope() || !r || r->next || scope.resolved || scope.count != 0) return false;
  // One unlocated plain alkyl group, or an open-chain hydrocarbon group such
  // as allyl or vinyl, written without brackets; a halogen before it makes a
  // haloalkyl group of its own ("chloromethylmethyl ether"), and a ring on
  // its attachment carbon an arylmethyl group ("benzylmethyl ether").
  return r->kind == 1 && r->locant == 0 && r->atom && r->atom != m_bracketGroup &&
         (IsOpenChainHydrocarbonGroup(r->atom) || IsHaloalkylGroup(r->atom) ||
          IsArylmethylGroup(*r->atom));
}

bool NameParser::RunTogetherGroupsAmbiguous() {
  if (!OneUnlocatedAlkylPending()) return false;
  const TokenCode word = WordAfterOptionalBlank(m_lexer);
  if (!JoinsTwoGroups(word)) return false;
  // A haloalkyl is read whole, as a chemist writes "chloromethylpropyl
  // ether" for chloromethyl propyl ether.
  if (JoinsTwoNamedGroups(word) || IsHaloalkylGroup(Scope()->pending->atom)) {
    PrefixNamesOtherGroup();
    return false;
  }
  // "methylpropyl ether": methyl propyl ether, or the symmetric ether of
  // 1- or 2-methylpropyl; "ethylhexyl ether" is sold for bis(2-ethylhexyl)
  // ether. Nothing in the name says which.
  XqSystem::XqGlobalErrorHandler.Warning(
      "An alkyl run together with the group before the class word: two groups or one "
      "substituted group named twice; write the groups apart (\"methyl propyl ether\") or "
      "locate the prefix (\"2-methylpropyl ether\")\n");
  return true;
}

bool NameParser::UnlocatedAlkylsOnArylBeforeClassWord() {
  NameScope& scope = *Scope();
  const PendingAttachment* first = scope.pending;
  if (!InOutermostScope() || !first || !first->next || scope.resolved || scope.count != 0) {
    return false;
  }
  for (const PendingAttachment* r = first; r; r = r->next) {
    if (r->kind != 1 || r->locant != 0 || !r->atom || r->atom == m_bracketGroup ||
        !IsAcyclicAlkylGroup(r->atom)) {
      return false;
    }
  }
  if (!JoinsTwoGroups(WordAfterOptionalBlank(m_lexer))) return false;
  // "dimethylphenyl ether": the symmetric ether of some xylyl, or a methyl
  // and a tolyl group run together; the ring positions are not given either.
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated alkyl prefixes on the ring before a class word of two groups: their "
      "positions, and the group they belong to, are not defined\n");
  return true;
}

bool NameParser::PrefixesGoToCarbinol() {
  NameScope& scope = *Scope();
  // Groups set aside for the carbinol carbon by a group read before this
  // one ("methyl" of "methylethylvinylcarbinol") are the only resolved ones.
  if (!InOutermostScope() || !scope.pending || scope.count != 0 ||
      (scope.resolved && scope.marker != scope.resolved)) {
    return false;
  }
  // The plain groups still to come before "carbinol" name it too: every
  // group run together before the word is the carbinol carbon's
  // ("methylethylvinylcarbinol" is 3-methylpent-1-en-3-ol).
  const int ahead = GroupsBeforeCarbinol(m_lexer);
  if (ahead < 0) return false;
  // Plain unlocated hydrocarbon groups (alkyl, alkenyl, aryl), written
  // without brackets; the carbinol carbon takes three groups at most, this
  // one among them ("dimethylvinylcarbinol", "diphenylmethylcarbinol").
  unsigned records = static_cast<unsigned>(ahead);
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next, ++records) {
      if (r->kind != 1 || r->locant != 0 || !r->atom || r->atom == m_bracketGroup ||
          !IsCarbinolGroup(r->atom)) {
        return false;
      }
    }
  }
  if (records > 2) return false;
  MovePendingToResolved();
  scope.marker = scope.resolved;
  return true;
}

bool NameParser::PrefixNamesOtherGroup(bool phenylBeforeAnyWord) {
  NameScope& scope = *Scope();
  if (!OneUnlocatedAlkylPending()) {
    // "Phenylmethylketone", "Phenylvinylether": a phenyl run together with
    // the group is the other group before a ketone word, which needs two,
    // before vinyl and allyl, where an unlocated phenyl names no one group
    // (styryl, cinnamyl), and before a class word joined to the group
    // ("Phenylethylether", "Phenylmethylsulfid"), the one-word way of
    // writing the two groups. Before an ether word apart from the group a
    // phenyl on an alkyl may be benzyl's or phenethyl's ring, as read
    // today ("phenylethyl ether").
    const PendingAttachment* r = scope.pending;
    if (!InOutermostScope() || !r || r->next || scope.resolved || scope.count != 0 ||
        r->kind != 1 || r->locant != 0 || !r->atom || r->atom == m_bracketGroup ||
        !IsLonePhenylRing(*r->atom)) {
      return false;
    }
    const TokenCode word = WordAfterOptionalBlank(m_lexer);
    if (!JoinsTwoGroups(word)) return false;
    if (!phenylBeforeAnyWord && !JoinsTwoNamedGroups(word) && m_lexer.PeekToken() != word) {
      return false;
    }
  } else if (!JoinsTwoGroups(WordAfterOptionalBlank(m_lexer))) {
    return false;
  }
  // A group of its own: the prefixes of the group named next stop here.
  MovePendingToResolved();
  scope.marker = scope.resolved;
  return true;
}

bool NameParser::HyphenEndsOtherGroup() {
  NameScope& scope = *Scope();
  const PendingAttachment* r = scope.pending;
  if (!InOutermostScope() || !r || r->next || scope.resolved || scope.count != 0) return false;
  if (r->kind != 1 || r->locant != 0 || !r->atom || r->atom == m_bracketGroup ||
      r->atom->GetAtomicNum() != 6) {
    return false;
  }
  // The group after the hyphen runs to the end of its word, brackets aside;
  // the class word follows, apart or joined to it.
  const char* saved = m_lexer.GetPosition();
  TokenCode word = m_lexer.NextToken();
  bool classWord = false;
  for (unsigned guard = 0; guard < 32; ++guard, word = m_lexer.NextToken()) {
    if (JoinsTwoGroups(word)) {
      classWord = guard != 0;
      break;
    }
    if (word == Token::WordSeparator) {
      classWord = guard != 0 && JoinsTwoGroups(m_lexer.NextToken());
      break;
    }
    if (word == Token::None || word == Token::End || word == Token::OpenParen ||
        word == Token::OpenBracket || word == Token::OpenBrace) {
      break;
    }
  }
  m_lexer.SetPosition(saved);
  if (!classWord) return false;
  MovePendingToResolved();
  scope.marker = scope.resolved;
  return true;
}

bool NameParser::PrefixNamesHydrazoneGroup() {
  NameScope& scope = *Scope();
  const PendingAttachment* r = scope.pending;
  if (scope.kind != Word::HYDRAZONE || !r || r->next || scope.resolved || scope.count != 0)
    return false;
  if (r->kind != 1 || r->locant != 0 || !r->atom || r->atom == m_bracketGroup ||
      !(IsAcyclicAlkylGroup(r->atom) || IsArylmethylGroup(*r->atom))) {
    return false;
  }
  const char* saved = m_lexer.GetPosition();
  const bool classWordNext = m_lexer.NextToken() == Word::HYDRAZONE;
  m_lexer.SetPosition(saved);
  if (!classWordNext) return false;
  // A group of its own beside the aryl: both are the terminal nitrogen's
  // ("acetone methylphenylhydrazone", (CH3)2C=N-N(CH3)C6H5).
  MovePendingToResolved();
  scope.marker = scope.resolved;
  return true;
}

NameParser::Step NameParser::OnEther() {
  if (m_state != ParseState::Material || !InOutermostScope()) return SyntaxError();
  if (m_lexer.FollowsText("THIO") || m_lexer.FollowsText("SELENO") ||
      m_lexer.FollowsText("TELLURO")) {
    // "Phenylethylthioether" means the sulfide; read as a thio group and an
    // ether it would join two sulfur atoms through an oxygen.
    XqSystem::XqGlobalErrorHandler.Warning(
        "A thioether-type word is not read as a class word: name the sulfide (ethyl phenyl "
        "sulfide)\n");
    return SyntaxError();
  }
  const unsigned c = CountAttachments();
  if (c == 1 && TakeEtherAlkyl()) {
    // "cannabinol methyl ether": the group waits for the alcohol's hydroxy.
    m_lexer.NextToken();
    return Complete();
  }
  if (c == 1) {
    // "ethyl ether" names the symmetric ether: the group is doubled.
    const PendingAttachment* r = Scope()->resolved;
    if (r->kind != 1 || !r->atom) return SyntaxError();
    AddPendingAttachment(CopyFragmentIntoMolecule(*this, r->atom), false, 1, 0);
  }
  if (c != 1 && c != 2) return SyntaxError();
  // "ethylphenylether": the class word joined to the last group ends that
  // group as a blank does; the oxygen alone is the parent of both groups.
  if (c == 2 && m_state == ParseState::Material && m_fragment && !Scope()->pending)
    DestroyCurrentFragment();
  m_lexer.NextToken();
  if (!AdoptBuiltFragment(Word::ETHER)) return Step::Fail;
  return ResolveAndComplete();
}

bool NameParser::DoubleSingleGroup() {
  if (CountAttachments() != 1 || Scope()->count != 0) return false;
  const PendingAttachment* r = Scope()->resolved;
  if (r->kind != 1 || !r->atom || r->locant != 0) return false;
  AddPendingAttachment(CopyFragmentIntoMolecule(*this, r->atom), false, 1, 0);
  return true;
}

NameParser::Step NameParser::OnPeroxide() {
  if (!InOutermostScope()) return SyntaxError();
  if (m_ionic && (m_state == ParseState::Start || m_state == ParseState::Multiplier ||
                  m_state == ParseState::Complete)) {
    // "sodium carbonate peroxide" is the salt with hydrogen peroxide of
    // crystallisation (2Na2CO3.3H2O2), not a carbonate and peroxide ions:
    // the words do not give its ratio.
    if (m_state == ParseState::Complete && AnyNegativeAtom(*m_mol)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Peroxide after an anion names a salt with hydrogen peroxide of crystallisation "
          "(sodium carbonate peroxide is 2Na2CO3.3H2O2) whose ratio the name does not give\n");
      return Step::Fail;
    }
    m_lexer.NextToken();
    const unsigned begin = m_mol->GetAtomIndexLimit();
    for (unsigned i = 0; i < Scope()->multiplier; ++i) {
      if (!BuildIon(*m_mol, Word::PEROXIDE, true)) return SyntaxError();
    }
    // A written count is the name's own ratio, as for the other anion words.
    if (m_state == ParseState::Multiplier) NoteCountedAtoms(begin);
    Scope()->multiplier = 1;
    return Complete();
  }
  if (m_state != ParseState::Material) return SyntaxError();
  m_lexer.NextToken();
  const unsigned c = CountAttachments();
  if (c == 1) {
    const PendingAttachment* r = Scope()->resolved;
    if (r->kind != 1 || !r->atom) return SyntaxError();
    AddPendingAttachment(CopyFragmentIntoMolecule(*this, r->atom), false, 1, 0);
  }
  if (c != 1 && c != 2) return SyntaxError();
  if (!AdoptBuiltFragment(Word::PEROXIDE)) return Step::Fail;
  return ResolveAndComplete();
}

NameParser::Step NameParser::OnChalcogenide(TokenCode token) {
  switch (m_state) {
    case ParseState::Start: {
      m_lexer.NextToken();
      for (unsigned i = 0; i < Scope()->multiplier; ++i) {
        if (!BuildIon(*m_mol, token, true)) return SyntaxError();
      }
      Scope()->multiplier = 1;
      return Complete();
    }
    case ParseState::Locants:
    case ParseState::Multiplier:
    case ParseState::Complete: {
      if (!m_fragment && m_state == ParseState::Multiplier && m_ionic && InOutermostScope() &&
          !Scope()->pending && !Scope()->resolved) {
        // "dialuminium trioxide": the counted dianions after the cations'
        // word, as "calcium dichloride" counts its anions.
        m_lexer.NextToken();
        const unsigned begin = m_mol->GetAtomIndexLimit();
        for (unsigned i = 0; i < Scope()->multiplier; ++i)
          if (!BuildIon(*m_mol, token, true)) return SyntaxError();
        NoteCountedAtoms(begin);
        Scope()->multiplier = 1;
        return Complete();
      }
      // An oxide of a named compound: pyridine 1-oxide, phosphine oxides.
      if (!m_fragment) return SyntaxError();
      if (m_state == ParseState::Complete) {
        // selenium(IV) oxide: SeO2, as selenium dioxide.
        const unsigned written = Scope()->multiplier > 1 ? Scope()->multiplier : 0;
        const int count = StockBinaryCount(token, written);
        if (count < 0) return Step::Fail;
        if (count > 0) Scope()->multiplier = static_cast<unsigned>(count);
      }
      m_lexer.NextToken();
      const unsigned m = Scope()->multiplier;
      XqAtomBase* onium = m_fragment->m_nAtom ? m_fragment->m_nAtom : FirstAtom(*m_fragment);
      if (IsLoneMetalCentre() || (!FromQueue() && IsFullOnium(onium))) {
        // iron(III) oxide, lead(II) sulfide: the dianions of a salt; so
        // too after an onium cation whose atom has no bond left to give
        // (tetramethylammonium sulfide).
        const unsigned begin = m_mol->GetAtomIndexLimit();
        for (unsigned i = 0; i < m; ++i)
          if (!BuildIon(*m_mol, token, true)) return SyntaxError();
        if (m > 1) NoteCountedAtoms(begin);
        Scope()->multiplier = 1;
        return Complete();
      }
      const bool fromQueue = FromQueue();
      // Without locants the oxides of a compound whose nitrogen makes no
      // amine oxide, or whose carbon has no C=C to bridge, may be its
      // sulfur's ("thiourea dioxide", "dibenzothiophene dioxide").
      std::vector<XqAtomBase*> chalcogens;
      if (token == Word::OXIDE && !fromQueue && m > 0) {
        std::vector<XqAtomBase*> targets;
        for (unsigned i = 0; i < m; ++i) {
          XqAtomBase* t = i == 1 && m_fragment->m_nPrimeAtom ? m_fragment->m_nPrimeAtom : onium;
          if (t) targets.push_back(t);
        }
        const bool epoxide = m == 1 && onium && onium->GetAtomicNum() == 6 &&
                             (AlkenePartner(*onium) || LoneAlkeneBond(*m_mol, *onium).first);
        // A bare ring nitrogen that takes the ring's own hydrogen only after
        // the parse ("2-chlorophenothiazine", 10H) is an NH for the oxide
        // word.
        XqAtomBase* laterNH = nullptr;
        for (const MancudeRing& ring : m_notes.mancude.rings)
          if (onium && ring.byDefault == onium && onium->GetAtomicNum() == 7 &&
              onium->GetExplicitDegree() == 2 && onium->GetImplicitHCount() == 0)
            laterNH = onium;
        if (laterNH) laterNH->SetImplicitHCount(1);
        const OxideTarget placed =
            targets.size() == m ? OxidesOnChalcogen(targets, epoxide) : OxideTarget::Kept;
        if (laterNH) laterNH->SetImplicitHCount(0);
        if (placed == OxideTarget::Failed) return SyntaxError();
        if (placed == OxideTarget::Moved) chalcogens = std::move(targets);
      }
      if (XqAtomBase* h = FirstAtom(*m_fragment); m == 1 && !fromQueue && IsLoneHydrogen(h)) {
        // deuterium oxide, tritium sulfide: the chalcogen binds two atoms
        // of the hydrogen isotope.
        FragmentPtr chalcogen = BuildFragment(*m_mol, token);
        XqAtomBase* x = chalcogen ? FirstAtom(*chalcogen) : nullptr;
        if (!x) return SyntaxError();
        XqAtomBase* twin = m_mol->NewAtom(1);
        twin->SetIsotope(h->GetIsotope());
        twin->SetImplicitHCount(0);
        AddBond(*m_mol, h, x, 1);
        AddBond(*m_mol, twin, x, 1);
        return Complete();
      }
      std::vector<const XqAtomBase*> located;
      for (unsigned i = 0; i < m; ++i) {
        XqAtomBase* target = nullptr;
        if (fromQueue) {
          const LocantCode locant = Scope()->tail->locant;
          target = FindAtomByLocant(locant, m_fragment.get(), 0, nullptr, 0);
          PopLocantTail();
          if (m == 1 && token == Word::OXIDE && locant == kFirstAttachment) {
            target = AromaticNOxideNitrogen(*m_fragment, target, m_notes.mancude);
            if (!target) return SyntaxError();
          }
          // "thiourea 1,1-dioxide", "morpholine 4,4-dioxide": a nitrogen
          // takes one oxide; a second on it is no compound.
          if (target && target->GetAtomicNum() == 7 &&
              std::find(located.begin(), located.end(), target) != located.end()) {
            XqSystem::XqGlobalErrorHandler.Warning(
                "A nitrogen takes one oxide: the locant of a second oxide names no sulfur or "
                "other atom that takes it\n");
            return SyntaxError();
          }
          located.push_back(target);
          // "pyridine 2-oxide", "propane 2-oxide": the word names an oxide
          // of a heteroatom; on a carbon it would be a ketone or a lactam,
          // which the name does not say.
          if (target && target->GetAtomicNum() == 6) {
            XqSystem::XqGlobalErrorHandler.Warning(
                "The locant of an oxide or other chalcogenide word names a carbon atom: the word "
                "names a chalcogen on a heteroatom (pyridine 1-oxide); name a ketone or thione by "
                "its suffix (pyridin-2(1H)-one)\n");
            return SyntaxError();
          }
        } else if (!chalcogens.empty()) {
          target = chalcogens[i];
        } else if (i == 1 && m_fragment->m_nPrimeAtom) {
          target = m_fragment->m_nPrimeAtom;
        } else {
          target = m_fragment->m_nAtom ? m_fragment->m_nAtom : FirstAtom(*m_fragment);
          if (m == 1 && token == Word::OXIDE) {
            target = AromaticNOxideNitrogen(*m_fragment, target, m_notes.mancude);
            if (!target) return SyntaxError();
          }
        }
        if (!target) return SyntaxError();
        FragmentPtr oxygen = BuildFragment(*m_mol, token);
        if (!oxygen || !FirstAtom(*oxygen)) return SyntaxError();
        XqAtomBase* partner =
            m == 1 && !fromQueue && chalcogens.empty() ? AlkenePartner(*target) : nullptr;
        if (m == 1 && !fromQueue && !partner && target->GetAtomicNum() == 6) {
          // A carbon parent whose first atom has no C=C ("indene oxide",
          // "1,2-dihydronaphthalene oxide") names the epoxide of its one
          // double bond; never a ketone on that atom.
          std::tie(target, partner) = LoneAlkeneBond(*m_mol, *target);
          if (!target) {
            XqSystem::XqGlobalErrorHandler.Warning(
                "An oxide of a carbon parent without one double bond to bridge is not "
                "defined\n");
            return SyntaxError();
          }
        }
        if (partner) {
          // The oxide or sulfide of an alkene is its epoxide or episulfide
          // (ethylene sulfide is thiirane): the chalcogen bridges the C=C,
          // not a second double bond on one carbon (a ketene).
          XqChem::XqBondBase* bond = target->GetBond(partner);
          bond->SetOrder(1);
          target->SetImplicitHCount(target->GetImplicitHCount() + 1);
          partner->SetImplicitHCount(partner->GetImplicitHCount() + 1);
          AddBond(*m_mol, target, FirstAtom(*oxygen), 1);
          AddBond(*m_mol, partner, FirstAtom(*oxygen), 1);
          continue;
        }
        // Bonds and hydrogens of the target before the chalcogen comes.
        const unsigned z = target->GetAtomicNum();
        const unsigned hydrogens = target->GetImplicitHCount();
        unsigned bonds = hydrogens;
        for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*target)) bonds += bond.GetOrder();
        if (z == 7 && target->GetFormalCharge() == 0 && bonds <= 3 &&
            (token == Word::OXIDE || bonds == 3)) {
          // An N-oxide is N+ beside O-: nitrogen has no fifth bond to give,
          // and the N keeps its hydrogens. A lambda-5 nitrogen ("1lambda5-
          // azinane 1-oxide") has its fifth bond and takes the oxygen as =O.
          // So too the sulfide of an amine ("trimethylamine sulfide"); a
          // lone nitrogen keeps its double bond ("nitrogen sulfide").
          AddBond(*m_mol, target, FirstAtom(*oxygen), 1);
          target->SetFormalCharge(1);
          target->SetImplicitHCount(hydrogens);
          FirstAtom(*oxygen)->SetFormalCharge(-1);
          FirstAtom(*oxygen)->SetImplicitHCount(0);
          continue;
        }
        if (ChalcogenOverfillsCentre(*target, bonds)) return Step::Fail;
        const ArsineChalcogenForm form = ArsineChalcogenFormOf(*target, hydrogens, bonds);
        if (form == ArsineChalcogenForm::Unnamed) return SyntaxError();
        // Phosphine oxide is H3P=O: a trivalent P, As, Sb or Bi keeps its
        // hydrogens and takes the chalcogen as its fifth bond; an arsine
        // with one group gives both its hydrogens up (PhAs=O).
        AddBond(*m_mol, target, FirstAtom(*oxygen), 2);
        if (form == ArsineChalcogenForm::Replaces) {
          target->SetImplicitHCount(0);
        } else if ((z == 15 || z == 33 || z == 51 || z == 83) && target->GetFormalCharge() == 0 &&
                   bonds == 3) {
          target->SetImplicitHCount(hydrogens);
        }
      }
      Scope()->multiplier = 1;
      return Complete();
    }
    case ParseState::Material: {
      MovePendingToResolved();
      PendingAttachment* r = Scope()->resolved;
      if (r && !r->next && Scope()->count == 0 && r->atom && r->locant == 0 && r->kind > 1) {
        // "methylene oxide", "benzylidene sulfide": one chalcogen on each
        // bond of the group makes a gem-diol or dithiol (methanediol), and
        // one doubly bonded the aldehyde, which the word does not name.
        XqSystem::XqGlobalErrorHandler.Warning(
            "An oxide or other chalcogenide of a group of two or three bonds is not defined\n");
        return SyntaxError();
      }
      if (token == Word::OXIDE && IsPlainGroupRecord(r) && !r->next && Scope()->count == 0) {
        // "mesityl oxide": an oxide of one group names no compound of its
        // own (the alcohol it would give is no oxide). "pyridine-1-oxide"
        // is no group's: its failure is told after the reading.
        if (!OxideLocantsHyphened(m_lexer.GetText(), m_lexer.GetPosition()))
          XqSystem::XqGlobalErrorHandler.Warning("An oxide of a single group is not defined\n");
        return SyntaxError();
      }
      if (token != Word::OXIDE) DoubleSingleGroup();
      m_lexer.NextToken();
      if (!AdoptBuiltFragment(token)) return Step::Fail;
      return ResolveAndComplete();
    }
    default: return SyntaxError();
  }
}

}  // namespace XqIUPAC
