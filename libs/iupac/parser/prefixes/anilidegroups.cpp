// Unlocated groups before an anilide. Halogens and ring groups keep the acyl
// chain, as on acetanilide by long use; any other group may as well sit on
// the nitrogen (exalgine is N-methylacetanilide) or on the ring
// (paracetamol is 4'-hydroxyacetanilide), and the name gives no place.
#include "prefixes/anilidegroups.h"

#include <algorithm>

#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether a group other than a halogen or a ring group waits without a
// locant in scope.
bool AnilideGroupOpen(const NameScope& scope) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (r->atom && IsUnlocatedRole(r->locant) && !IsHalogenPrefixAtom(*r->atom) &&
          !AtomOnRing(*r->atom)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

bool AcetanilideGroupsPlaced(const NameScope& scope) {
  if (!AnilideGroupOpen(scope)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on acetanilide: its place on the ring (2'-, 3'- or 4'-), on the "
      "nitrogen (N-) or on the acetyl carbon (2-) is not named\n");
  return false;
}

bool AnilideChainGroupsPlaced(const Fragment& parent, const NameScope& scope) {
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i)
    if (parent.m_atoms[i] && AtomOnRing(*parent.m_atoms[i])) return true;
  if (!AnilideGroupOpen(scope)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on an anilide: its place on the ring (2'-, 3'- or 4'-), on the "
      "nitrogen (N-) or on the acyl chain is not named\n");
  return false;
}

}  // namespace XqIUPAC
