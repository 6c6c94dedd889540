// Multiplied conjunctive chains: "1,4-benzenedimethanol",
// "2,5-furandimethanol", "1,3,5-benzenetriacetic acid",
// "m-benzenediacetonitrile".
// The locants before the ring name give each chain's ring atom. The first
// chain is read as a single one would be; the ring then stands as the link
// of multiplied parents, and each further ring atom takes a copy of the
// settled chain with its ending once the name is read (CopyMultipliedParents).
// Groups with primed Greek letters (alpha') go to the copies their primes
// count.
#include <algorithm>
#include <span>
#include <vector>

#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The ring position that o-, m- or p- names beside position 1, 0 for
// another locant.
unsigned OrthoMetaParaPosition(LocantCode locant) {
  if (LocantNumber(locant) != 0 || LocantPrimes(locant) != 0) return 0;
  switch (LocantFamilyOf(locant)) {
    case LocantFamily::O:
    case LocantFamily::Ortho: return 2;
    case LocantFamily::Meta: return 3;
    case LocantFamily::P:
    case LocantFamily::Para: return 4;
    default: return 0;
  }
}

// A benzene ring, whose positions o-, m- and p- name: six carbons alike,
// with aromatic bonds.
bool IsBenzeneRingFragment(const Fragment& ring) {
  std::vector<const XqAtomBase*> atoms;
  for (const XqAtomBase* atom : ring.m_atoms)
    if (atom) atoms.push_back(atom);
  return atoms.size() == 6 && AllPositionsAlike(atoms) && HasAromaticBond(*atoms.front());
}

}  // namespace

// The ring atoms of count chains from the locants queued before the ring
// name, in their order; false, with the message given, where they do not
// name count distinct ring atoms that can take a chain.
bool NameParser::MultipliedConjunctivePlaces(unsigned count, std::vector<XqAtomBase*>& places) {
  NameScope& scope = *Scope();
  Fragment* ring = m_fragment.get();
  // Without locants the chains' places are not named.
  if (scope.count == 0) return WarnRingCopiesOpen();
  if (scope.count == 1 && count == 2 && IsBenzeneRingFragment(*ring)) {
    if (const unsigned other = OrthoMetaParaPosition(scope.head->locant)) {
      places.push_back(FindAtomByLocant(NumericLocant(1), ring, 1, nullptr, 1));
      places.push_back(FindAtomByLocant(NumericLocant(other), ring, 1, nullptr, 1));
    }
  } else if (scope.count == count) {
    for (const LocantNode* node = scope.head; node; node = node->next) {
      // Primed locants name the rings of an assembly ("4,4'-biphenyldimethanol").
      if (LocantFamilyOf(node->locant) != LocantFamily::Numeric || LocantLetter(node->locant) != 0)
        return m_lexer.ReportSyntaxError();
      places.push_back(FindAtomByLocant(node->locant, ring, 1, nullptr, 1));
    }
  }
  if (places.size() != count) return m_lexer.ReportSyntaxError();
  // A ring atom named more than once ("1,1-cyclohexanedimethanol") needs a
  // hydrogen for each of its chains.
  for (XqAtomBase* place : places) {
    if (!place) return m_lexer.ReportSyntaxError();
    if (place->GetImplicitHCount() < std::count(places.begin(), places.end(), place))
      return m_lexer.ReportSyntaxError();
  }
  return true;
}

bool NameParser::StartMultipliedConjunctiveChains(bool trivialStem) {
  if (!ConjunctiveChainEndingAhead(trivialStem)) return m_lexer.ReportSyntaxError();
  // One link of copies per name, at the name's own level.
  if (m_link.join || !InOutermostScope()) return RefuseMultipliedConjunctiveChain();
  // Chains multiplied on a chain parent ("propanetetraacetic acid") are no
  // conjunctive name of a ring: a chain's first atom has one neighbour
  // before its groups are placed, a ring's two.
  const XqAtomBase* first = FirstAtom(*m_fragment);
  if (!first || first->GetExplicitDegree() < 2) return RefuseMultipliedConjunctiveChain();
  NameScope& scope = *Scope();
  const unsigned count = scope.multiplier;
  std::vector<XqAtomBase*> places;
  if (!MultipliedConjunctivePlaces(count, places)) return false;
  while (scope.count != 0) PopLocantHead();
  // The ester groups of a word before the ring ("dimethyl 1,4-
  // benzenediacetate"): one for each chain, the first chain's kept and
  // carried by the copies.
  std::vector<XqAtomBase*> esters;
  if (m_wordStarts.size() == 1 && scope.resolved && !m_ionic) {
    // The word's groups wait from the scope's marker on; the ring's own
    // prefixes written after the word ("dimethyl 2,5-dichloro-1,4-
    // benzenediacetate") stand before it and are set aside meanwhile.
    PendingAttachment* prefixes = nullptr;
    PendingAttachment* last = nullptr;
    if (scope.marker && scope.marker != scope.resolved) {
      prefixes = scope.resolved;
      for (last = prefixes; last->next && last->next != scope.marker;) last = last->next;
      if (!last->next) prefixes = nullptr;
    }
    if (prefixes) {
      last->next = nullptr;
      scope.resolved = scope.marker;
    }
    if (KeepOneEsterGroupPerParent(count)) esters = std::move(m_link.esters);
    if (prefixes) {
      last->next = scope.resolved;
      scope.resolved = prefixes;
    }
  }
  m_link = MultipliedLink{};
  m_link.esters = std::move(esters);
  m_link.join = places.front();
  m_link.end = places.back();
  m_link.count = count;
  for (XqAtomBase* atom : m_fragment->m_atoms)
    if (atom) m_link.atoms.push_back(atom);
  m_link.ringPlaces.assign(places.begin() + 1, places.end());
  // The groups with Greek letters waiting before the ring name are the
  // first chain's (alpha) or the copies' (alpha'): none is copied.
  SetAsideGroupsBeforeLink();
  // Ester words after the chains name the groups of every copy.
  m_notes.alcohol.parents = count;
  m_notes.alcohol.link = m_link.atoms;
  scope.multiplier = 1;
  return true;
}

}  // namespace XqIUPAC
