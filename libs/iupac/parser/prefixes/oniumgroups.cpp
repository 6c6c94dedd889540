// Located prefixes written before a substituted group of a one-word onium
// name: in "3-amino-4-hydroxybutyl(dimethyl)sulfanium" the onium atom has no
// numbered positions, so "3-amino" belongs to the butyl group that follows it
// (the name a reader means, and the one the structure-to-name engine writes).
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The atom of the chain position `locant`, walked from the group's
// attachment atom (position 1) through consecutively numbered atoms; null
// when the group has no such position or no hydrogen there for the bond.
XqAtomBase* ChainPosition(XqAtomBase* attachment, LocantCode locant, unsigned kind) {
  if (!attachment || attachment->GetIntType() != static_cast<int>(NumericLocant(1))) return nullptr;
  XqAtomBase* atom = attachment;
  for (std::uint32_t n = 1; n < LocantNumber(locant); ++n) {
    XqAtomBase* next = nullptr;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (nbr.GetIntType() == static_cast<int>(NumericLocant(n + 1))) next = &nbr;
    if (!next) return nullptr;
    atom = next;
  }
  return atom->GetImplicitHCount() >= kind ? atom : nullptr;
}

}  // namespace

void NameParser::GiveLocatedPrefixesToGroups() {
  NameScope& scope = *Scope();
  // Newest first: the pending records, then the resolved ones.
  std::vector<PendingAttachment**> links;
  for (PendingAttachment** list : {&scope.pending, &scope.resolved})
    for (PendingAttachment** link = list; *link; link = &(*link)->next) links.push_back(link);
  for (std::size_t i = links.size(); i-- > 0;) {
    PendingAttachment* r = *links[i];
    if (!r->atom || !IsPlainNumericLocant(r->locant)) continue;
    XqAtomBase* target = nullptr;
    for (std::size_t j = i; j-- > 0 && !target;) {
      const PendingAttachment* group = *links[j];
      if (!IsPlainNumericLocant(group->locant))
        target = ChainPosition(group->atom, r->locant, r->kind);
    }
    if (!target) continue;
    AddBond(*m_mol, target, r->atom, r->kind);
    if (scope.marker == r) scope.marker = r->next;
    *links[i] = r->next;
    delete r;
  }
}

}  // namespace XqIUPAC
