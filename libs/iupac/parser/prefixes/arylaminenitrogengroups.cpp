// Unlocated groups before an arylamine: on the nitrogen, or no place.
#include "prefixes/arylaminenitrogengroups.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A record taking one bond written without a locant, in any of the roles
// such records wait with.
bool IsUnlocatedGroupRecord(const PendingAttachment& r) {
  // The atom test comes first, so code that runs after this check may dereference r.atom.
  return r.atom && r.kind == 1 && (r.locant == 0 || IsUnlocatedRole(r.locant));
}

// A trihalomethyl group's carbon (CF3, CCl3).
bool IsTrihalomethyl(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  unsigned halogens = 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    const unsigned z = nbr.GetAtomicNum();
    // A halogen with a further neighbour is not counted, so a carbon bearing an iodanyl group does
    // not pass on its account.
    if ((z == 9 || z == 17 || z == 35 || z == 53) && nbr.GetExplicitDegree() == 1) ++halogens;
  }
  return halogens == 3;
}

// Counts the unlocated records of list into carbon and other.
void CountUnlocated(const PendingAttachment* list, unsigned& carbon, unsigned& other) {
  // The counts are added to, not reset, so one pair of counters can total the pending and the
  // resolved list.
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!IsUnlocatedGroupRecord(*r)) continue;
    // A gathered carbon record counts as other, which is enough to keep the callers from moving
    // any group to the nitrogen.
    if (r->atom->GetAtomicNum() == 6 && !r->gathered) {
      ++carbon;
    } else {
      ++other;
    }
  }
}

// The hydrogens of the NH3+ of anilinium.
constexpr unsigned kAniliniumNitrogenHydrogens = 3;

void MoveToNitrogen(PendingAttachment* list) {
  // The element is not checked here: callers first make sure that other is 0, or a chloro would
  // get the N locant too. Located records keep their locants.
  for (PendingAttachment* r = list; r; r = r->next)
    if (IsUnlocatedGroupRecord(*r)) r->locant = kFirstAttachment;
}

}  // namespace

bool TrihalomethylBeforeArylamineUnplaced(const NameScope& scope) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!IsUnlocatedGroupRecord(*r) || !IsTrihalomethyl(*r->atom)) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "An unlocated trihalomethyl group before an arylamine: it is a ring group on the "
          "compounds so named and its place (2-, 3- or 4-) is not given (write "
          "4-(trifluoromethyl)aniline, or N-(trifluoromethyl)aniline for the nitrogen)\n");
      return true;
    }
  }
  return false;
}

bool ArylamineNitrogenGroupsPlaced(const XqAtomBase* nitrogen, NameScope& scope) {
  if (!nitrogen || nitrogen->GetAtomicNum() != 7) return true;
  // This must come before the counting: the carbon of CF3 would count as a carbon group and be
  // moved to the nitrogen.
  if (TrihalomethylBeforeArylamineUnplaced(scope)) return false;
  unsigned carbon = 0;
  unsigned other = 0;
  CountUnlocated(scope.pending, carbon, other);
  CountUnlocated(scope.resolved, carbon, other);
  // All the groups move or none does. Two carbon records on an NH2 move (2 <= 2); with three, or
  // with a chloro among them, each locant stays as it was and the result is still true.
  if (carbon != 0 && other == 0 && carbon <= nitrogen->GetImplicitHCount()) {
    MoveToNitrogen(scope.pending);
    MoveToNitrogen(scope.resolved);
  }
  return true;
}

void ArylaminoNitrogenGroupPlaced(const XqAtomBase* nitrogen, NameScope& scope) {
  // Two hydrogens are needed, one for the group and one for the bond to the rest of the name.
  if (!nitrogen || nitrogen->GetAtomicNum() != 7 || nitrogen->GetImplicitHCount() < 2) return;
  unsigned carbon = 0;
  unsigned other = 0;
  CountUnlocated(scope.pending, carbon, other);
  CountUnlocated(scope.resolved, carbon, other);
  if (carbon != 1 || other != 0) return;
  MoveToNitrogen(scope.pending);
  MoveToNitrogen(scope.resolved);
}

bool AniliniumGroupsPlaced(NameScope& scope, unsigned ringPlaces) {
  unsigned carbon = 0;
  unsigned other = 0;
  CountUnlocated(scope.pending, carbon, other);
  CountUnlocated(scope.resolved, carbon, other);
  // A full ring is tested before the nitrogen: with ringPlaces 5, five fluoro records pass
  // unchanged, while one methyl matches neither 5 nor the nitrogen's 3 and fails below.
  if (carbon + other == 0 || carbon + other == ringPlaces) return true;
  // Three chloro records do not qualify, since they count as other, and they get the message
  // unless ringPlaces is 3.
  if (other == 0 && carbon == kAniliniumNitrogenHydrogens) {
    MoveToNitrogen(scope.pending);
    MoveToNitrogen(scope.resolved);
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefixes before anilinium: whether they are the nitrogen's or the ring's, and "
      "where, is not named (write N-methylanilinium or 4-methylanilinium)\n");
  return false;
}

}  // namespace XqIUPAC
