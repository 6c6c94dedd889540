// Unlocated carbon groups before an arylamino group. One carbon group is
// read on the NH ("methylanilino" is N-methylanilino); a second has no NH
// left, and the ring place it would take (2-, 3- or 4-) is not named.
#include "prefixes/arylaminoalkylcount.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool UnlocatedAlkylsBeyondArylaminoNitrogen(const PendingAttachment* list,
                                            const XqChem::XqAtomBase* attachment) {
  if (!attachment || attachment->GetAtomicNum() != 7 || attachment->GetFormalCharge() != 0 ||
      AtomOnRing(*attachment) || attachment->GetImplicitHCount() < 2) {
    return false;
  }
  bool besideRing = false;
  for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*attachment))
    besideRing = besideRing || (nbr.GetAtomicNum() == 6 && AtomOnRing(nbr));
  if (!besideRing) return false;
  unsigned carbons = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) return false;
    if (r->atom->GetAtomicNum() == 6 && !AtomOnRing(*r->atom)) ++carbons;
  }
  // The bond to the rest of the name, not made yet, takes one hydrogen.
  if (carbons + 1 <= attachment->GetImplicitHCount()) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated carbon groups on an arylamino group: its NH takes one, and the ring place of "
      "the others is not named (N,2-, N,3- or N,4-dimethylanilino)\n");
  return true;
}

}  // namespace XqIUPAC
