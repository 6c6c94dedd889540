// Unlocated groups before amphetamine. The nitrogen takes alkyl, benzyl
// and acyl groups ("methylamphetamine", "benzylamphetamine",
// "acetylamphetamine"); any other group belongs on the ring, where
// "fluoroamphetamine", "chloroamphetamine" and "methoxyamphetamine" are each
// in use as the 2-, 3- and 4-isomers (4-fluoroamphetamine the most cited).
// The first free ring position, ortho, would pick one the name does not
// give: the name fails, as for the phenethylamines.
#include "prefixes/amphetamineprefixes.h"

#include <initializer_list>

#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool AmphetamineRingPrefixesNamed(TokenCode word, const Fragment& parent, const NameScope& scope) {
  if (word != Word::AMPHETAMINE || scope.count != 0) return true;
  const bool nitrogenTakes = parent.m_nAtom && parent.m_preferredAtom == parent.m_nAtom;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || !IsUnlocatedRole(r->locant) || nitrogenTakes) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated prefixes on amphetamine's ring: their positions are not named (write "
          "4-fluoroamphetamine, or N- for the nitrogen)\n");
      return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
