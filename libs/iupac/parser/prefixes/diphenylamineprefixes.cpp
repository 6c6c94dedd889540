// Unlocated prefixes before diphenylamine that are not carbon groups.
// "nitrodiphenylamine" is sold as the 2- and the 4-nitro compound,
// "aminodiphenylamine" as 4-aminodiphenylamine and "hydroxydiphenylamine"
// as the 4-hydroxy one; put on the nitrogen the group would make a
// nitramine, a hydrazine or a hydroxylamine that the name does not mean.
// Carbon groups keep the nitrogen ("methyldiphenylamine" is
// N-methyldiphenylamine), as does nitroso ("nitrosodiphenylamine"), but for
// carboxy: on the nitrogen it would make a carbamic acid, and
// "carboxydiphenylamine" is sold as the 2-carboxy compound (N-phenyl-
// anthranilic acid).
#include "prefixes/diphenylamineprefixes.h"

#include <initializer_list>

#include "prefixes/nitrosoalkyls.h"
#include "salts/parentacidgroups.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool UnlocatedPrefixBeforeDiphenylamine(const NameScope& scope, NameLexer& lexer) {
  if ((!scope.pending && !scope.resolved) || lexer.PeekToken() != Word::AMINE) return false;
  // A hyphen ("nitro-diphenylamine") has moved the records before it on.
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || !IsUnlocatedRole(r->locant) ||
          (r->atom->GetAtomicNum() == 6 && !CarboxyHydroxyOf(*r->atom)) ||
          IsNitrosoNitrogen(*r->atom)) {
        continue;
      }
      XqSystem::XqGlobalErrorHandler.Warning(
          "Unlocated prefixes on the phenyl group of an amine: their positions (o-, m- or p-) "
          "are not named\n");
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
