// Oxides and sulfides of a metal group with one bond left: "tributyltin
// oxide" is sold and named for (Bu3Sn)2O, bis(tributyltin) oxide; read as
// one group with a double bond it would give tin five bonds. The reading
// refuses it and names the form that writes the bridge.
#include "salts/bridgingchalcogenides.h"

#include "salts/elementstates.h"
#include "xqchem/xqelement.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool ChalcogenOverfillsCentre(const XqChem::XqAtomBase& centre, unsigned bonds) {
  if (centre.GetFormalCharge() != 0) return false;
  const ElementStateRow* row = FindElementState(centre.GetAtomicNum());
  if (!IsSaltMetal(row) || bonds + 2 <= row->highest) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The chalcogen would give %s %u bonds, more than its highest state: beside a group with "
      "one bond left it bridges two of the groups, which the name does not write (name the "
      "bridge, as in bis(tributylstannyl) oxide)\n",
      XqChem::XqElementSymbol(centre.GetAtomicNum()), bonds + 2);
  return true;
}

}  // namespace XqIUPAC
