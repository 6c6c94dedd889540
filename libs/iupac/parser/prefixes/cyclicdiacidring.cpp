// Unlocated prefixes on the ring of a cyclic anhydride or imide of a ring
// diacid. The acid names its ring but not the place of the prefix:
// 3- and 4-nitrophthalic anhydride are both sold, and so are the 3- and
// 4-bromo-1,8-naphthalic anhydrides, while the first free place would give
// the 3- and the 2-compound each time. The open acid has its own rule
// ("nitrophthalic acid"); prefixes that go to the imide nitrogen
// ("methylphthalimide"), copies that fill the ring
// ("tetrachlorophthalic anhydride") and rings whose free places are alike
// keep their readings.
#include "prefixes/cyclicdiacidring.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether ring holds six or more atoms with a double or aromatic bond to
// another of its atoms: a benzene or pyridine ring, not the ring of
// camphoric or maleic anhydride alone.
bool HoldsAromaticSixRing(const std::vector<const XqAtomBase*>& ring) {
  const auto unsaturated = std::count_if(ring.begin(), ring.end(), [&ring](const XqAtomBase* a) {
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) {
      if (bond.GetOrder() < 2 && !bond.IsAromatic()) continue;
      if (AtomAmong(ring, bond.GetNbr(a))) return true;
    }
    return false;
  });
  return unsaturated >= 6;
}

}  // namespace

bool CyclicDiacidRingPrefixesPlaced(Fragment& parent, const NameScope& scope) {
  const PendingAttachment* first = nullptr;
  unsigned count = 0;
  bool oneShape = true;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) {
        if (r->kind == 5 || r->kind == 6) return true;  // hydro prefixes change the ring
        continue;
      }
      if (!IsUnlocatedRole(r->locant) || r->kind != 1 || r->gathered) return true;
      if (!first) first = r;
      else if (oneShape) oneShape = GroupShapeKey(*r->atom) == GroupShapeKey(*first->atom);
      ++count;
    }
  }
  if (!first) return true;
  const XqAtomBase* target = FindAtomByLocant(first->locant, &parent, 1, nullptr, 0);
  if (!target || target->GetAtomicNum() != 6 || !AtomOnRing(*target)) return true;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*target);
  if (!HoldsAromaticSixRing(ring)) return true;
  // The free places are the ring carbons with a hydrogen; an imide's NH
  // is left to the nitrogen's own rule.
  const std::vector<unsigned> classes = RingPlaceClasses(ring);
  unsigned places = 0;
  bool alike = true;
  unsigned firstClass = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (ring[i]->GetAtomicNum() != 6 || ring[i]->GetImplicitHCount() == 0) continue;
    if (places++ == 0) firstClass = classes[i];
    else alike = alike && classes[i] == firstClass;
  }
  if (count == 1) {
    if (alike) return true;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix on a ring whose free places are not alike: its position on the parent "
        "is not defined (1- or 2-methylnaphthalene)\n");
    return false;
  }
  if (oneShape && count >= places) return true;
  return WarnRingCopiesOpen();
}

}  // namespace XqIUPAC
