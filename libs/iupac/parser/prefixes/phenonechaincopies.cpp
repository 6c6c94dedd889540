// Several unlocated groups before a phenone. One group alone is weighed
// with the ring ketones ("methylpropiophenone" fails); copies of a halogen
// or an ether group on acetophenone's one chain carbon keep it by long use
// ("dichloroacetophenone", "diethoxyacetophenone").
#include "prefixes/phenonechaincopies.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/chaincopyways.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether carbon bears a double bond to an oxygen or another chalcogen: the
// ketone's carbon.
bool IsPhenoneKetoneCarbon(const XqAtomBase& carbon) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    const unsigned z = bond.GetNbr(&carbon)->GetAtomicNum();
    if (bond.GetOrder() == 2 && (z == 8 || z == 16 || z == 34 || z == 52)) return true;
  }
  return false;
}

}  // namespace

bool WarnRingKetoneGroupOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring ketone: its place on the ring (2'-, 3'- or 4'-) or on the "
      "side chain (2-) is not named\n");
  return false;
}

bool PhenoneChainCopiesPlaced(const Fragment& parent, const NameScope& scope,
                              const XqAtomBase* acyl) {
  const PendingAttachment* first = nullptr;
  unsigned copies = 0;
  bool alkyl = false;
  bool alike = true;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) continue;
      if (!IsUnlocatedRole(r->locant)) return true;
      alkyl = alkyl || IsAcyclicAlkylGroup(r->atom);
      if (!first) {
        first = r;
      } else {
        alike = alike && r->kind == first->kind &&
                GroupShapeKey(*r->atom) == GroupShapeKey(*first->atom);
      }
      ++copies;
    }
  }
  if (copies < 2) return true;
  // The hydrogens of the side chain's carbons.
  std::vector<unsigned> room;
  std::vector<const XqAtomBase*> seen;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = parent.m_atoms[i];
    if (!atom || atom == acyl || atom->GetAtomicNum() != 6 || AtomOnRing(*atom) ||
        (!acyl && IsPhenoneKetoneCarbon(*atom)) ||
        std::find(seen.begin(), seen.end(), atom) != seen.end()) {
      continue;
    }
    seen.push_back(atom);
    if (atom->GetImplicitHCount() >= first->kind) room.push_back(atom->GetImplicitHCount());
  }
  if (room.empty()) return true;
  if (alkyl) return WarnRingKetoneGroupOpen();
  if (!alike || first->kind != 1) return true;
  const std::array<unsigned, 1> counts{copies};
  if (CopyArrangements(room, counts, false, CopySpread::AnyPlaces) < 2) return true;
  return WarnRingKetoneGroupOpen();
}

}  // namespace XqIUPAC
