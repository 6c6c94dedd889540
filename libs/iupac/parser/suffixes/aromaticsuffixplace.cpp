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

// Whether ring, a ring system, is one aromatic ring with a heteroatom and
// nothing off it: every carbon has a double or aromatic bond, no atom is
// charged or bonded off the ring.
bool IsBareAromaticHeteroMonocycle(const std::vector<const XqAtomBase*>& ring) {
  bool hetero = false;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), &nbr) == ring.end()) return false;
      ++ringNbrs;
    }
    if (ringNbrs != 2) return false;
    if (atom->GetAtomicNum() != 6) hetero = true;
    else if (!MancudeRingCarbon(*atom)) return false;
  }
  return hetero;
}

}  // namespace

bool SuffixPlaceOpenOnAromaticRing(const Fragment& ring, const NameScope& scope, NameLexer& lexer) {
  if (scope.count != 0 || scope.multiplier != 1) return false;
  // Prefixes waiting for the ring: unlocated ones leave the suffix's place as
  // open as before; a located one may settle it, a hydro prefix changes the
  // ring.
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (!r->atom || !IsUnlocatedRole(r->locant)) return false;
  const char* saved = lexer.GetPosition();
  TokenCode suffix = lexer.NextToken();
  if (suffix == Word::E) suffix = lexer.NextToken();
  lexer.SetPosition(saved);
  if (!SuffixRowTakesRingCarbon(ParentSuffixRowOf(suffix))) return false;
  XqAtomBase* target =
      FindAtomByLocant(Role::FirstWithHydrogens, &const_cast<Fragment&>(ring), 1, nullptr, 1);
  if (!target || !AtomOnRing(*target)) return false;
  const std::vector<const XqAtomBase*> atoms = RingSystemOf(*target);
  if (!IsBareAromaticHeteroMonocycle(atoms)) return false;
  const FreeRingPlaces free = FreeRingPlacesOf(atoms, RingPlaceClasses(atoms));
  if (free.alike || free.bridgehead || BetweenTwoRingHeteroatoms(*target, atoms)) return false;
  // The N-oxides are named so for the 2-isomer by usage ("pyridinethiol
  // N-oxide" is pyrithione); the rest of the name is read only here.
  return !lexer.ScanFor(Word::OXIDE);
}

}  // namespace XqIUPAC
