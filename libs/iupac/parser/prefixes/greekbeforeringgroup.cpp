// A Greek-letter locant before a ring group run together with the trivial
// acid stem after it ("alpha-bromophenylacetic acid", "methyl
// alpha-chlorophenylacetate"): the letter names a carbon of the parent's
// chain, which the ring group does not have.
#include "prefixes/greekbeforeringgroup.h"

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

void SetAsideGreekPrefixesForParent(NameScope& scope, const Fragment& group) {
  PendingAttachment** link = &scope.pending;
  while (PendingAttachment* r = *link) {
    const std::uint32_t family = LocantFamilyOf(r->locant);
    const bool greek =
        !IsRoleKey(r->locant) && family >= LocantFamily::Alpha && family <= LocantFamily::Epsilon;
    // A letter the group's map holds for the waiting group's own atom (a
    // chain group's letters kept when the ring was adopted) names no atom
    // of the ring either.
    const XqChem::XqAtomBase* atom = greek ? group.GetAtom(r->locant) : nullptr;
    if (!greek || (atom && atom != r->atom)) {
      link = &r->next;
      continue;
    }
    *link = r->next;
    r->next = scope.resolved;
    scope.resolved = r;
  }
}

}  // namespace XqIUPAC
