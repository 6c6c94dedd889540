// Unlocated groups before a saturated ring cation: on its charged nitrogen,
// or no place.
#include "prefixes/ringcationgroups.h"

#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// An unlocated record of one bond, or a copy of an unlocated multiplied
// group, as the ring's nitrogen rules count them.
bool IsUnlocatedRingCationGroup(const PendingAttachment& r) {
  return r.atom && r.kind == 1 &&
         (r.locant == Role::FirstWithHydrogens ||
          (r.locant == Role::MostHydrogens && r.multiplied));
}

// The ring's locant of atom, 0 where it has none.
LocantCode RingLocantOf(const Fragment& ring, const XqChem::XqAtomBase* atom) {
  for (std::uint32_t i = 1; i <= ring.SlotCount(); ++i)
    if (ring.Slot(i) == atom) return NumericLocant(i);
  return 0;
}

// Gives the alkyl copies the charged nitrogen's locant and the aryl group
// the other nitrogen's; false where the groups are not two copies of one
// alkyl and one aryl group.
bool SplitCopiesAndAryl(const Fragment& ring, NameScope& scope) {
  const LocantCode charged = RingLocantOf(ring, ring.m_nAtom);
  const LocantCode other = RingLocantOf(ring, ring.m_nPrimeAtom);
  if (charged == 0 || other == 0) return false;
  unsigned copies = 0;
  unsigned aryls = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!IsUnlocatedRingCationGroup(*r)) continue;
      if (IsArylGroup(r->atom)) {
        ++aryls;
      } else if (r->multiplied && r->copies == 2 && IsAcyclicAlkylGroup(r->atom)) {
        ++copies;
      }
    }
  }
  if (copies != 2 || aryls != 1) return false;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next)
      if (IsUnlocatedRingCationGroup(*r)) r->locant = IsArylGroup(r->atom) ? other : charged;
  }
  return true;
}

// Whether an unlocated aryl group waits in scope.
bool UnlocatedArylWaits(const NameScope& scope) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (IsUnlocatedRingCationGroup(*r) && IsArylGroup(r->atom)) return true;
  }
  return false;
}

}  // namespace

bool RingCationGroupsPlaced(Fragment& ring, NameScope& scope, SaturatedNRing shape,
                            unsigned groups) {
  if (groups == 0) return true;
  if (shape != SaturatedNRing::TwoNH) {
    if (groups <= 2) {
      // Morpholine's first atom with hydrogens is C2.
      if (shape == SaturatedNRing::Morpholine) ring.m_preferredAtom = ring.m_nAtom;
      return true;
    }
    XqSystem::XqGlobalErrorHandler.Warning(
        "More unlocated groups before a ring cation than its charged nitrogen takes: where the "
        "others go on the ring is not named\n");
    return false;
  }
  if (groups == 1 || (groups == 2 && !UnlocatedArylWaits(scope))) return true;
  if (groups == 3 && SplitCopiesAndAryl(ring, scope)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated groups before a ring cation with two nitrogens: which nitrogen takes which "
      "group is not named (write 1-methyl-4-phenylpiperazin-1-ium or "
      "1-methyl-1-phenylpiperazin-1-ium)\n");
  return false;
}

}  // namespace XqIUPAC
