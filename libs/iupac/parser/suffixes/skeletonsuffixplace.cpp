// Suffixes whose place on a von Baeyer, spiro or replaced cycloalkane ring
// the name leaves open.
#include "suffixes/skeletonsuffixplace.h"

#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "suffixes/aromaticsuffixplace.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

bool SuffixPlaceOpenOnSkeletonRing(const Fragment& ring, const NameScope& scope, NameLexer& lexer) {
  if (scope.count != 0 || scope.multiplier != 1) return false;
  // A located prefix may leave the suffix one place; a hydro prefix changes
  // the ring.
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (!r->atom || !IsUnlocatedRole(r->locant)) return false;
  const char* saved = lexer.GetPosition();
  TokenCode suffix = lexer.NextToken();
  if (suffix == Word::E) suffix = lexer.NextToken();
  lexer.SetPosition(saved);
  if (!SuffixRowTakesRingCarbon(ParentSuffixRowOf(suffix))) return false;
  Fragment& parent = const_cast<Fragment&>(ring);
  const XqChem::XqAtomBase* target =
      FindAtomByLocant(Role::FirstWithHydrogens, &parent, 1, nullptr, 1);
  if (!target || !AtomOnRing(*target)) return false;
  const std::vector<const XqChem::XqAtomBase*> atoms = RingSystemOf(*target);
  return !FreeRingPlacesOf(atoms, RingPlaceClasses(atoms)).alike;
}

}  // namespace XqIUPAC
