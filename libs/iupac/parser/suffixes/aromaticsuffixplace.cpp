// Suffixes whose place on an aromatic monocycle the name leaves open.
#include "suffixes/aromaticsuffixplace.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the suffix row bonds its group to a ring carbon by one bond.
bool SuffixRowTakesRingCarbon(unsigned row) {
  switch (row) {
    case ParentSuffix::Amine:
    case ParentSuffix::Simple:
    case ParentSuffix::Hydroxy:
    case ParentSuffix::Acid:
    case ParentSuffix::Carboxylic:
    case ParentSuffix::ChalcogenAcid:
    case ParentSuffix::Ate:
    case ParentSuffix::Aldehyde:
    case ParentSuffix::Conjunctive:
    case ParentSuffix::AcetConjunctive:
    case ParentSuffix::Acyl:
    case ParentSuffix::Amido: return true;
    default: return false;
  }
}

// Whether atom, a ring carbon, has a double or aromatic bond.
bool MancudeRingCarbon(const XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic() || bond.GetOrder() == 2) return true;
  return false;
}

// Whether ring, a ring system, is aromatic with nothing off it: every carbon
// has a double or aromatic bond, no atom is charged or bonded off the ring.
// One ring or fused rings (quinoline, naphthalene), with or without
// heteroatoms.
bool IsBareAromaticRingSystem(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), &nbr) == ring.end()) return false;
      ++ringNbrs;
    }
    if (ringNbrs < 2) return false;
    if (atom->GetAtomicNum() == 6 && !MancudeRingCarbon(*atom)) return false;
  }
  return true;
}

// Whether the free places of ring that the located prefixes (named) leave
// fall into more than one class: the suffix takes the lowest of one class
// by the numbering, but the name does not say which class.
bool PlacesLeftAreUnlike(const std::vector<const XqAtomBase*>& ring,
                         const std::vector<unsigned>& classes,
                         const std::vector<const XqAtomBase*>& named) {
  bool seen = false;
  unsigned placeClass = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (ring[i]->GetImplicitHCount() == 0) continue;
    if (std::find(named.begin(), named.end(), ring[i]) != named.end()) continue;
    if (seen && classes[i] != placeClass) return true;
    seen = true;
    placeClass = classes[i];
  }
  return false;
}

}  // namespace

bool SuffixPlaceOpenOnAromaticRing(const Fragment& ring, const NameScope& scope, NameLexer& lexer) {
  if (scope.count != 0 || scope.multiplier != 1) return false;
  // Prefixes waiting for the ring: unlocated ones leave the suffix's place as
  // open as before; located ones settle it only where the places they leave
  // are alike ("2,3,5,6-tetrachloropyridinol"); a hydro prefix changes the
  // ring.
  bool located = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return false;
      if (!IsUnlocatedRole(r->locant)) located = true;
    }
  const char* saved = lexer.GetPosition();
  TokenCode suffix = lexer.NextToken();
  if (suffix == Word::E) suffix = lexer.NextToken();
  lexer.SetPosition(saved);
  if (!SuffixRowTakesRingCarbon(ParentSuffixRowOf(suffix))) return false;
  Fragment& parent = const_cast<Fragment&>(ring);
  XqAtomBase* target = FindAtomByLocant(Role::FirstWithHydrogens, &parent, 1, nullptr, 1);
  if (!target || !AtomOnRing(*target)) return false;
  const std::vector<const XqAtomBase*> atoms = RingSystemOf(*target);
  if (!IsBareAromaticRingSystem(atoms)) return false;
  const std::vector<unsigned> classes = RingPlaceClasses(atoms);
  const FreeRingPlaces free = FreeRingPlacesOf(atoms, classes);
  if (free.alike || free.bridgehead) return false;
  if (!located) {
    if (BetweenTwoRingHeteroatoms(*target, atoms)) return false;
  } else {
    // The ring atoms the located prefixes name; a locant off the ring
    // (N-, a primed one) leaves the reading as it was.
    std::vector<const XqAtomBase*> named;
    for (const PendingAttachment* list : {scope.pending, scope.resolved})
      for (const PendingAttachment* r = list; r; r = r->next) {
        if (IsUnlocatedRole(r->locant)) continue;
        const XqAtomBase* at = FindAtomByLocant(r->locant, &parent, 1, nullptr, 0);
        if (!at || std::find(atoms.begin(), atoms.end(), at) == atoms.end()) return false;
        named.push_back(at);
      }
    if (!PlacesLeftAreUnlike(atoms, classes, named)) return false;
  }
  // The N-oxides are named so for the 2-isomer by usage ("pyridinethiol
  // N-oxide" is pyrithione); the rest of the name is read only here.
  return !lexer.ScanFor(Word::OXIDE);
}

}  // namespace XqIUPAC
