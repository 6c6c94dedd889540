// Unlocated groups before succinimide. The compounds every chemist means by
// "bromosuccinimide", "chlorosuccinimide", "iodosuccinimide" and
// "hydroxysuccinimide" carry the group on the imide nitrogen (NBS, NCS, NIS,
// NHS), as do "acetoxysuccinimide" and the NH of "hydroxysulfosuccinimide";
// the ring carbon, the first place with hydrogens, would give a compound
// these names are not used for. A carbon group is another matter:
// "methylsuccinimide" and "phenylsuccinimide" name the N-substituted imides
// as well as the imides of methylsuccinic and phenylsuccinic acid, and the
// name does not say which.
#include "prefixes/imidenitrogengroups.h"

#include <initializer_list>

#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// A group bonded through a halogen or an oxygen (bromo, hydroxy, acetoxy).
bool IsHalogenOrOxygenGroup(const XqChem::XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 8 || z == 9 || z == 17 || z == 35 || z == 53;
}

}  // namespace

bool PlaceSuccinimideNitrogenGroup(const Fragment& imide, NameScope& scope) {
  const XqChem::XqAtomBase* nitrogen = imide.m_nAtom;
  if (!nitrogen || nitrogen->GetImplicitHCount() == 0) return true;
  PendingAttachment* onNitrogen = nullptr;
  unsigned unlocated = 0;
  bool carbonGroup = false;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return true;  // hydro prefixes change the ring
      if (!IsUnlocatedRole(r->locant)) continue;
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return true;
      ++unlocated;
      if (IsHalogenOrOxygenGroup(*r->atom)) {
        if (onNitrogen) return true;  // two such groups: no rule here
        onNitrogen = r;
      } else if (r->atom->GetAtomicNum() == 6) {
        carbonGroup = true;
      }
    }
  }
  if (onNitrogen) {
    onNitrogen->locant = kFirstAttachment;
    return true;
  }
  if (unlocated == 1 && carbonGroup) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An unlocated carbon group before succinimide may sit on its nitrogen or on a ring "
        "carbon: write its locant (N-methylsuccinimide, 3-methylpyrrolidine-2,5-dione)\n");
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
