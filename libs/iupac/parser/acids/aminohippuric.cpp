// "Aminohippuric acid" is 4-aminohippuric acid, the renal diagnostic
// (p-aminohippurate), as the trivial-name dictionary reads it. Its anion,
// salts and esters are named with the hippuric stem ("aminohippurate",
// "sodium aminohippurate", "ethyl aminohippurate"), where the unlocated
// amino group would otherwise take the first free ring position: one name
// would give two compounds. The stem's amino group takes position 4 too.
#include "acids/aminohippuric.h"

#include <initializer_list>

#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

void QueueAminohippuricPosition(NameScope& scope) {
  PendingAttachment* amino = nullptr;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1 || r->locant != Role::FirstWithHydrogens) continue;
      const XqChem::XqAtomBase& atom = *r->atom;
      if (atom.GetAtomicNum() != 7 || atom.GetExplicitDegree() != 0 ||
          atom.GetImplicitHCount() < 2 || atom.GetFormalCharge() != 0) {
        continue;
      }
      if (amino) return;  // two amino groups: no rule here
      amino = r;
    }
  }
  if (amino) amino->locant = NumericLocant(4);
}

}  // namespace XqIUPAC
