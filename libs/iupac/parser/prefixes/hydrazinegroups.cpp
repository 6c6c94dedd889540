// Two unlocated copies of a carbon group on hydrazine: "dimethylhydrazine"
// names the unsymmetrical 1,1-dimethylhydrazine (a rocket fuel) as often as
// the 1,2-compound (a carcinogen of research), and "diphenylhydrazine" 1,2-
// (hydrazobenzene) as often as 1,1-. The name says neither, so it fails;
// one, three or four groups fit one way only. Two unlike groups run
// together ("ethylmethylhydrazine", "benzylmethylhydrazine") leave the same
// choice open: 1-ethyl-1-methyl- and 1-ethyl-2-methylhydrazine are both
// named so.
#include "prefixes/hydrazinegroups.h"

#include <algorithm>
#include <cstdint>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool TwoGroupsOnHydrazineOpen(const Fragment& fragment, const PendingAttachment* list) {
  // The cheap test first: two unlocated carbon groups, the copies of one
  // ("dimethyl") or two single groups ("ethylmethyl"), and nothing else.
  unsigned groups = 0;
  unsigned copies = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->locant != Role::FirstWithHydrogens ||
        r->atom->GetAtomicNum() != 6 || (r->multiplied && r->copies != 2)) {
      return false;
    }
    if (r->multiplied) ++copies;
    ++groups;
  }
  if (groups != 2 || copies == 1) return false;
  const XqAtomBase* first = nullptr;
  const XqAtomBase* second = nullptr;
  // The fragment's searched slots: a group adopted before may leave more.
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || atom == first || atom == second) continue;
    // An NH2, or the NH3+ of hydrazinium ("dimethylhydrazinium chloride").
    const int charge = atom->GetFormalCharge();
    if (atom->GetAtomicNum() != 7 || (charge != 0 && charge != 1) ||
        atom->GetImplicitHCount() != static_cast<unsigned>(2 + charge)) {
      return false;
    }
    if (!first) {
      first = atom;
    } else if (!second) {
      second = atom;
    } else {
      return false;
    }
  }
  if (!second || first->GetExplicitDegree() != 1 || second->GetExplicitDegree() != 1) return false;
  const XqChem::XqBondBase* bond = first->GetBond(second);
  return bond && bond->GetOrder() == 1;
}

void WarnTwoGroupsOnHydrazine() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two unlocated groups on hydrazine: whether they share a nitrogen or take one each is not "
      "named (write 1,1-dimethylhydrazine or 1,2-dimethylhydrazine)\n");
}

}  // namespace XqIUPAC
