// A bracket that ends in an amino-type prefix names one group: in
// "[(4-chlorophenyl)-(methyl)amino]methanol" the groups written before
// "amino" are its substituents, also where a hyphen parted them from it.
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

bool NameParser::BracketEndsInNitrogenGroup(const NameScope& scope) const {
  const PendingAttachment* last = scope.resolved;  // the newest record
  if (!last || !last->atom || last->kind != 1 || last->atom->GetAtomicNum() != 7) return false;
  unsigned others = 0;
  for (const PendingAttachment* r = last->next; r; r = r->next) {
    if (!r->atom || r->kind != 1 || IsPlainNumericLocant(r->locant)) return false;
    ++others;
  }
  return others > 0 && last->atom->GetImplicitHCount() >= others;
}

}  // namespace XqIUPAC
