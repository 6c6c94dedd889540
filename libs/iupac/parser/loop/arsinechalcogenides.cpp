// Chalcogenide words after an arsine, stibine or bismuthine with hydrogens:
// "phenylarsine oxide" is PhAs=O (arsenosobenzene), "phenylstibine oxide"
// PhSb=O; the hydrogens of the hydride that names the group are not kept
// beside a fifth bond.
#include "loop/arsinechalcogenides.h"

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

ArsineChalcogenForm ArsineChalcogenFormOf(const XqChem::XqAtomBase& centre, unsigned hydrogens,
                                          unsigned bonds) {
  const unsigned z = centre.GetAtomicNum();
  if ((z != 33 && z != 51 && z != 83) || centre.GetFormalCharge() != 0 || bonds != 3)
    return ArsineChalcogenForm::Added;
  if (hydrogens == 2) return ArsineChalcogenForm::Replaces;
  if (hydrogens != 1) return ArsineChalcogenForm::Added;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The oxide or other chalcogenide of an arsine, stibine or bismuthine with one hydrogen "
      "left names no one compound: the chalcogen may bridge two of the groups (name the bridge, "
      "as in bis(diphenylarsanyl) oxide) or join the centre beside its hydrogen\n");
  return ArsineChalcogenForm::Unnamed;
}

}  // namespace XqIUPAC
