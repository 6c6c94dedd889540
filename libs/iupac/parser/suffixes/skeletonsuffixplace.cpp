// Suffixes whose place on a von Baeyer, spiro or replaced cycloalkane ring
// the name leaves open.
#include "suffixes/skeletonsuffixplace.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "suffixes/aromaticsuffixplace.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// Whether a searched atom of fragment has a hydrogen and three ring
// neighbours: a bridgehead of a bicyclic or cage parent.
bool HasBridgeheadHydrogen(const Fragment& fragment) {
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqChem::XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || atom->GetImplicitHCount() == 0) continue;
    // Fewer than three bonds make no bridgehead: a cheap test before the
    // ring tests of each neighbour.
    if (atom->GetExplicitDegree() < 3) continue;
    unsigned ringNbrs = 0;
    for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (AtomOnRing(nbr)) ++ringNbrs;
    if (ringNbrs >= 3) return true;
  }
  return false;
}

// Whether one ketone leaves its place open on the parent's ring system: it
// takes a ring CH2, never a bridgehead CH, and the CH2s are not all alike
// ("bornanone": C2 beside the methylated bridgehead or C3 beside the other;
// "adamantanone" has one kind of CH2 and keeps its reading).
bool KetonePlaceOpenOnSkeleton(const Fragment& fragment) {
  const std::vector<const XqChem::XqAtomBase*> atoms = ParentRingSystem(fragment);
  return !atoms.empty() && RingCH2PlacesUnlike(atoms);
}

}  // namespace

bool SuffixPlaceOpenOnSkeletonRing(const Fragment& ring, const NameScope& scope, NameLexer& lexer,
                                   bool skeleton) {
  if (scope.count != 0 || scope.multiplier != 1) return false;
  // A ring word other than a von Baeyer or spiro name counts where it names
  // a polycyclic parent with a bridgehead hydrogen (adamantane, norbornane,
  // bornane, quinuclidine): a cheap look at the parent's atoms first.
  if (!skeleton && !HasBridgeheadHydrogen(ring)) return false;
  // A located prefix may leave the suffix one place; a hydro prefix changes
  // the ring.
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (!r->atom || !IsUnlocatedRole(r->locant)) return false;
  TokenCode suffix = 0;
  const XqChem::XqAtomBase* target =
      RingCarbonTakingSuffixAhead(const_cast<Fragment&>(ring), lexer, suffix);
  if (!target && suffix == Word::ONE) return KetonePlaceOpenOnSkeleton(ring);
  if (!target) return false;
  const std::vector<const XqChem::XqAtomBase*> atoms = RingSystemOf(*target);
  return !FreeRingPlacesOf(atoms, RingPlaceClasses(atoms)).alike;
}

}  // namespace XqIUPAC
