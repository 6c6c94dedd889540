// Unlocated alkyl groups before the diamide of a ring acid. The monoamides
// of the ring acids give them to the nitrogen ("diethylbenzamide"); a
// diamide has two nitrogens and the ring's free places besides:
// "tetraethylphthalamide" is sold as N,N,N',N'-tetraethylphthalamide, while
// the first free places would put the four ethyls on the ring, and
// "diethylphthalamide" leaves N,N-, N,N'- and the ring open. The name fails.
#include "prefixes/ringdiamidealkyls.h"

#include <initializer_list>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the amide nitrogen has a hydrogen left and its acyl carbon sits on
// a ring with a carbon that has one too.
bool NitrogenBesideFreeRing(const XqAtomBase* nitrogen) {
  if (!nitrogen || nitrogen->GetImplicitHCount() == 0) return false;
  for (const XqAtomBase& acyl : XqChem::XqNbrsOf(*nitrogen)) {
    if (acyl.GetAtomicNum() != 6) continue;
    for (const XqAtomBase& ring : XqChem::XqNbrsOf(acyl)) {
      if (ring.GetAtomicNum() != 6 || !AtomOnRing(ring)) continue;
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(ring))
        if (nbr.GetAtomicNum() == 6 && AtomOnRing(nbr) && nbr.GetImplicitHCount() > 0) return true;
    }
  }
  return false;
}

}  // namespace

bool RingDiamideAlkylsNamed(const Fragment& parent, const NameScope& scope) {
  // A group word before the diamide ("ethyl phthalamide") has its own rule.
  if (scope.marker) return true;
  if (!NitrogenBesideFreeRing(parent.m_nAtom) || !NitrogenBesideFreeRing(parent.m_nPrimeAtom))
    return true;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1 || r->locant != Role::FirstWithHydrogens ||
          !IsAcyclicAlkylGroup(r->atom)) {
        continue;
      }
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated alkyl groups before the diamide of a ring acid: on its nitrogens or on the "
          "ring? Give N- and N'- or the ring locants (N,N,N',N'-tetraethylphthalamide)\n");
      return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
