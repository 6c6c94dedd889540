// Unlocated prefixes before a conjunctive name: on the ring (2-, 3- or
// 4-chlorobenzeneacetic acid) or on the chain (alpha-chloro), the name
// leaves open which ("chlorobenzeneacetic acid", "Benzenemethanol,
// chloro-"); CAS writes the locant of the one meant.
#include "suffixes/conjunctiveunlocatedprefix.h"

#include "prefixes/locatedringplaces.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether one of atoms keeps the hydrogens a group of that bond order takes.
template <class Atoms>
bool HasRoomFor(const Atoms& atoms, unsigned kind) {
  for (const XqAtomBase* atom : atoms)
    if (atom && atom->GetImplicitHCount() >= kind) return true;
  return false;
}

}  // namespace

bool UnlocatedPrefixBeforeConjunctiveChainOpen(const NameScope& scope, const XqAtomBase& join,
                                               const std::vector<XqAtomBase*>& chain) {
  const PendingAttachment* open = nullptr;
  auto find = [&open](const PendingAttachment* r, const PendingAttachment* end) {
    for (; r && r != end && !open; r = r->next)
      if (r->atom && !r->hydroPrefix && IsUnlocatedRole(r->locant)) open = r;
  };
  find(scope.pending, nullptr);
  find(scope.resolved, scope.marker);
  if (!open) return false;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(join);
  if (ring.size() < 3) return false;
  bool ringAndChain = false;
  auto check = [&](const PendingAttachment* r, const PendingAttachment* end) {
    for (; r && r != end && !ringAndChain; r = r->next) {
      if (!r->atom || r->hydroPrefix || !IsUnlocatedRole(r->locant)) continue;
      ringAndChain = HasRoomFor(ring, r->kind) && HasRoomFor(chain, r->kind);
    }
  };
  check(scope.pending, nullptr);
  check(scope.resolved, scope.marker);
  if (!ringAndChain) return false;
  // On benzene the case is that of toluene's and the like: the same words.
  if (UnsaturatedSixCarbonRing(ring)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes before a benzene parent with a carbon side chain: their places on "
        "the ring (o-, m- or p-) are not named, nor alpha or beta for the side chain\n");
  } else {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes before a ring parent with a conjunctive chain: their places on the "
        "ring (2-, 3-, ...) are not named, nor alpha or beta for the chain\n");
  }
  return true;
}

}  // namespace XqIUPAC
