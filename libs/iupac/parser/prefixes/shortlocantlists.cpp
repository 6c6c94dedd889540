// "1-dichloroethane", "2-dimethylpropane", "2-trifluoroethanol": a numeric
// locant list with fewer locants than the multiplier after it. The locants
// may be those of the group the multiplied prefix is written into
// ("2-dimethylaminoethanol", "2-dichloromethylpyridine": the amino or methyl
// takes the 2); where no group after the prefix takes them, the copies are
// placed as if unlocated and the locants are dropped or given to the parent,
// which makes another compound (1,2-dichloroethane, 2,2-dimethylpropane).
// Whether a locant or the multiplier is wrong the name does not say.
#include "xqiupac/nameparser.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

void NameParser::NoteShortLocantList(unsigned count) {
  const NameScope& scope = *Scope();
  if (m_state != ParseState::Locants || m_locantListLength == 0 || m_locantListLength >= count ||
      scope.count != m_locantListLength || !scope.head) {
    return;
  }
  for (const LocantNode* node = scope.head; node; node = node->next)
    if (!IsPlainNumericLocant(node->locant)) return;
  m_shortLocants = {scope.head, scope.head->locant, m_locantListLength, count};
}

void NameParser::WarnShortLocantList() const {
  XqSystem::XqGlobalErrorHandler.Warning(
      "%u locant%s before a multiplier of %u that no group after it takes: the locants and the "
      "multiplier must agree (one locant for each copy: 1,1-dichloro or 1,2-dichloro)\n",
      m_shortLocants.locants, m_shortLocants.locants == 1 ? "" : "s", m_shortLocants.copies);
}

bool NameParser::ShortLocantListReachesParent() const {
  const NameScope& scope = *Scope();
  if (!m_shortLocants.node || scope.head != m_shortLocants.node ||
      scope.head->locant != m_shortLocants.first) {
    return false;
  }
  WarnShortLocantList();
  return true;
}

bool NameParser::ShortLocantListCopiesBesideItsLocant(const PendingAttachment* list) const {
  bool copies = false;
  bool located = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->multiplied && r->copies == m_shortLocants.copies && IsRoleKey(r->locant)) {
      copies = true;
    } else if (!r->multiplied && r->locant == m_shortLocants.first) {
      located = true;
    }
  }
  if (!copies || !located) return false;
  WarnShortLocantList();
  return true;
}

}  // namespace XqIUPAC
