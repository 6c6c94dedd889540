// "1-dichloroethane", "2-dimethylpropane", "2-trifluoroethanol": a numeric
// locant list with fewer locants than the multiplier after it. The locants
// may be those of the group the multiplied prefix is written into
// ("2-dimethylaminoethanol", "2-dichloromethylpyridine": the amino or methyl
// takes the 2); where no group after the prefix takes them, the copies are
// placed as if unlocated and the locants are dropped or given to the parent,
// which makes another compound (1,2-dichloroethane, 2,2-dimethylpropane).
// Whether a locant or the multiplier is wrong the name does not say. The
// same holds where the list reaches a chain parent's suffix
// ("2-dichloroethanamine", "Ethanol, 2-trifluoro-") or the chain of a
// bracketed group ("(2-dichloroethyl)benzene").
#include <utility>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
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

void NameParser::NoteShortLocantListBeforeStem() {
  m_shortLocants.beforeStem = false;
  if (!m_shortLocants.node) return;
  for (const LocantNode* node = Scope()->head; node; node = node->next) {
    if (node == m_shortLocants.node) {
      m_shortLocants.beforeStem = true;
      return;
    }
  }
}

bool NameParser::ShortLocantListReachesStem() const {
  if (!m_shortLocants.beforeStem) return false;
  WarnShortLocantList();
  return true;
}

bool NameParser::ShortLocantListInsideChainGroup(const PendingAttachment& last) const {
  if (&last != m_shortLocants.taker || last.locant != m_shortLocants.first || !last.atom)
    return false;
  // Walk the group's open carbon chain from its bonding carbon to the
  // carbon the locant numbers: a group without it (methyl before 2, amino)
  // takes the locant as its place outside the bracket. An alkoxy or
  // alkylthio group numbers its chain from the carbon on its chalcogen
  // ("(2-trichloroethoxy)benzene").
  const XqChem::XqAtomBase* previous = nullptr;
  const XqChem::XqAtomBase* at = last.atom;
  const unsigned element = at->GetAtomicNum();
  if (element == 8 || element == 16 || element == 34) {
    const XqChem::XqAtomBase* carbon = nullptr;
    for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*at))
      if (nbr.GetAtomicNum() == 6 && !AtomOnRing(nbr)) carbon = &nbr;
    if (!carbon) return false;
    previous = std::exchange(at, carbon);
  }
  for (unsigned i = LocantNumber(last.locant); i > 1; --i) {
    if (at->GetAtomicNum() != 6 || AtomOnRing(*at)) return false;
    const XqChem::XqAtomBase* next = nullptr;
    for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(*at)) {
      if (&nbr != previous && nbr.GetAtomicNum() == 6 && !AtomOnRing(nbr)) next = &nbr;
    }
    if (!next) return false;
    previous = std::exchange(at, next);
  }
  // Locant 1 names the bonding carbon itself ("(1-dichloroethyl)benzene").
  if (at->GetAtomicNum() != 6 || AtomOnRing(*at)) return false;
  WarnShortLocantList();
  return true;
}

}  // namespace XqIUPAC
