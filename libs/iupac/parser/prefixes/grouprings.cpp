// Unlocated prefixes before aniline, toluene or cumene that outnumber the
// hydrogens of the parent's group cannot all be the group's, and a chemist
// writing "pentafluoroaniline" or "pentafluorotoluene" means the ring filled.
// Those the group can take stay its own ("dichloroaniline" is N,N-
// dichloroaniline, "trichlorotoluene" benzotrichloride). Only filling every
// free ring position defines the places; fewer leave them open and the name
// fails.
#include "xqchem/xqmolbase.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

constexpr std::uint32_t kRingSlots = 6;

// The group atom of the parent word, or null for any other word. The group
// carbon of toluene and cumene takes the slot of its ring carbon.
const XqAtomBase* GroupAtom(TokenCode word, const Fragment& ring) {
  switch (word) {
    case Word::ANILINE: return ring.m_nAtom;
    case Word::TOLUENE:
    case Word::TOLUOL:
    case Word::CUMENE: return ring.Slot(1);
    default: return nullptr;
  }
}

bool IsUnlocated(const PendingAttachment& r) { return r.atom && r.locant <= Role::MostHydrogens; }

}  // namespace

bool NameParser::PlaceUnlocatedOnGroupRing(TokenCode word, Fragment& ring) {
  const XqAtomBase* group = GroupAtom(word, ring);
  if (!group) return true;
  // The ring carbons with a hydrogen, less those a located prefix takes.
  XqAtomBase* free[kRingSlots];
  std::uint32_t freeSlot[kRingSlots];
  unsigned freeCount = 0;
  for (std::uint32_t n = 1; n <= kRingSlots; ++n) {
    XqAtomBase* atom = ring.Slot(n);
    if (atom && atom != group && atom->GetImplicitHCount() > 0) {
      freeSlot[freeCount] = n;
      free[freeCount++] = atom;
    }
  }
  unsigned unlocated = 0;
  for (const PendingAttachment* list : {Scope()->pending, Scope()->resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) continue;
      if (IsUnlocated(*r)) {
        if (r->kind != 1) return true;
        ++unlocated;
        continue;
      }
      const XqAtomBase* atom = r->locant > Role::SecondDoubleBond
                                   ? FindAtomByLocant(r->locant, &ring, r->kind, nullptr, 0)
                                   : nullptr;
      // Removed in place, so that the slots stay in ring order.
      unsigned kept = 0;
      for (unsigned i = 0; i < freeCount; ++i) {
        if (free[i] == atom) continue;
        free[kept] = free[i];
        freeSlot[kept++] = freeSlot[i];
      }
      freeCount = kept;
    }
  }
  if (unlocated <= group->GetImplicitHCount()) return true;
  if (unlocated != freeCount) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes on the ring of a substituted benzene: their positions are not "
        "defined\n");
    return false;
  }
  // Every free ring position takes one: each record gets its ring locant.
  unsigned next = 0;
  for (PendingAttachment* list : {Scope()->pending, Scope()->resolved})
    for (PendingAttachment* r = list; r; r = r->next)
      if (IsUnlocated(*r)) r->locant = NumericLocant(freeSlot[next++]);
  return true;
}

}  // namespace XqIUPAC
