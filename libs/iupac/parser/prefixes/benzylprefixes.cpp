// Unlocated prefixes of a benzyl group belong on its ring, as chemists write
// them ("pentachlorobenzyl acetate"), not on the CH2 that carries the
// attachment. Only when they fill every free ring position is the placement
// defined; fewer leave ortho, meta or para open and the name fails. On a
// phenethyl group they may as well be the chain's: the name fails.
#include "xqchem/xqmolbase.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The benzyl fragment: slot 1 is the CH2, slots 2 to 6 the ring CH atoms.
constexpr std::uint32_t kFirstRingSlot = 2;
constexpr std::uint32_t kLastRingSlot = 6;

bool IsRingSlot(const Fragment& fragment, const XqAtomBase* atom) {
  for (std::uint32_t n = kFirstRingSlot; n <= kLastRingSlot; ++n)
    if (atom && fragment.Slot(n) == atom) return true;
  return false;
}

}  // namespace

bool ReserveBenzylCarbon(TokenCode token, Fragment& fragment, const PendingAttachment* pending,
                         const XqAtomBase* attachment, unsigned& reserved,
                         unsigned stretchUnlocated) {
  if (token != Word::BENZYL || !attachment || fragment.Slot(1) != attachment) return true;
  unsigned unlocated = stretchUnlocated;
  unsigned ringFree = 0;
  for (std::uint32_t n = kFirstRingSlot; n <= kLastRingSlot; ++n)
    if (const XqAtomBase* atom = fragment.Slot(n)) ringFree += atom->GetImplicitHCount();
  for (const PendingAttachment* r = pending; r; r = r->next) {
    if (!r->atom || r->kind < 1 || r->kind > 3) continue;
    if (r->locant <= Role::MostHydrogens) {
      if (r->kind != 1) return true;
      ++unlocated;
    } else if (r->locant > Role::DoubleBond) {
      const XqAtomBase* atom = FindAtomByLocant(r->locant, &fragment, r->kind, nullptr, 0);
      if (IsRingSlot(fragment, atom)) ringFree = ringFree > r->kind ? ringFree - r->kind : 0;
    }
  }
  if (unlocated == 0) return true;
  // A stretch carried here is placed after the group, on the CH2 it would
  // leave alone: it names no ring place even where it would fill them.
  if (unlocated != ringFree || stretchUnlocated != 0) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes on a benzyl ring: their positions are not defined\n");
    return false;
  }
  // The CH2 keeps its hydrogens: the unlocated groups take the ring.
  reserved = attachment->GetImplicitHCount();
  return true;
}

bool PhenethylPrefixesNamed(TokenCode token, const PendingAttachment* pending) {
  if (token != Word::PHENETHYL) return true;
  for (const PendingAttachment* r = pending; r; r = r->next) {
    if (!r->atom || r->kind < 1 || r->kind > 3 || r->locant > Role::MostHydrogens) continue;
    // "dimethoxyphenethylamine": the ring's groups, or the chain's.
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefixes on a phenethyl group: on the ring (and where) or on the chain is "
        "not named\n");
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
