// Trichloroethane names 1,1,1-trichloroethane (methyl chloroform) as often as
// 1,1,2-trichloroethane, trichloropropane 1,2,3 as well as 1,1,1, and
// dichloropropane 1,2 as well as 1,3: unlocated copies of one halogen on a
// bare alkane chain give no positions. Dichloroethane stays 1,2 by usage.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

unsigned UnlocatedHalogensOnAlkane(const Fragment& fragment, const PendingAttachment* list,
                                   const XqAtomBase* excluded) {
  if (excluded) return 0;  // a substituent (trichloroethyl) keeps its reading
  // Nothing but unlocated copies of one halogen.
  unsigned count = 0;
  unsigned element = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->locant != Role::MostHydrogens) return 0;
    if (!IsHalogenPrefixAtom(*r->atom)) return 0;
    if (element != 0 && element != r->atom->GetAtomicNum()) return 0;
    element = r->atom->GetAtomicNum();
    ++count;
  }
  if (count != 2 && count != 3) return 0;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 5 - count) return 0;
  // Single bonds between the chain's own carbons only.
  for (const XqAtomBase* atom : carbons) {
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (b.GetOrder() != 1 || std::find(carbons.begin(), carbons.end(), nbr) == carbons.end())
        return 0;
    }
  }
  return count;
}

}  // namespace XqIUPAC
