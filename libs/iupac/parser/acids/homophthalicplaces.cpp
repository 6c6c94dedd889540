// One unlocated group on homophthalic acid (2-(carboxymethyl)benzoic
// acid). Its CH2 and the four ring carbons all take a group, and both are
// in use: alpha-methylhomophthalic acid and the 4- and 5-methyl acids are
// sold alike, while the first free place, the CH2, would give the alpha
// compound each time. The name gives no place, as "methylphthalic acid"
// gives none on its ring. Copies of one group keep the ring copies' rule.
#include "acids/homophthalicplaces.h"

#include "prefixes/loneunlocatedprefix.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool HomophthalicPrefixPlaced(const NameScope& scope, unsigned firstAtom) {
  if (!LoneUnlocatedPrefix(scope, firstAtom)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on homophthalic acid: its place on the ring or on the CH2 is not named "
      "(4-methylhomophthalic acid, 2-(1-carboxyethyl)benzoic acid)\n");
  return false;
}

}  // namespace XqIUPAC
