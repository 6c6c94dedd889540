// A locant inside a bracket that holds one group and no parent names a place
// of no parent: the bracket's place is the locant before it. Buffer names
// such as "N-(2-acetamido)iminodiacetic acid" mean the acetamide bound at its
// carbon 2 (N-(2-amino-2-oxoethyl)), which the group word acetamido, bound at
// its nitrogen, does not say; reading the bracket as the group alone would
// drop the locant and give another compound.
#include "loop/bracketlonegrouplocant.h"

#include "xqiupac/fragment.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool LoneBracketGroupLocantUnplaced(const PendingAttachment& group, const NameScope& outer) {
  // Locant 1 names the group's first atom, where it is bound ("N-(1-propanoyl)"):
  // reading it so gives what the name can mean.
  if (group.next || !IsPlainNumericLocant(group.locant) || LocantNumber(group.locant) == 1)
    return false;
  if (outer.count == 0 && outer.multiplier == 1) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant %u inside brackets that hold one group and no parent names no place of the "
      "group: its place is the locant before the brackets (an acetamide bound at its carbon 2 "
      "is 2-amino-2-oxoethyl, not 2-acetamido)\n",
      static_cast<unsigned>(LocantNumber(group.locant)));
  return true;
}

}  // namespace XqIUPAC
