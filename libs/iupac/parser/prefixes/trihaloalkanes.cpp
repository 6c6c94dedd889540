// Trichloroethane names 1,1,1-trichloroethane (methyl chloroform) as often as
// 1,1,2-trichloroethane, and trichloropropane 1,2,3 as well as 1,1,1: three
// unlocated copies of one halogen on a bare alkane chain give no positions.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool IsUnlocatedTrihaloalkane(const Fragment& fragment, const PendingAttachment* list,
                              const XqAtomBase* excluded) {
  if (excluded) return false;  // a substituent (trichloroethyl) keeps its reading
  // Nothing but three unlocated copies of one halogen.
  unsigned count = 0;
  unsigned element = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->locant != Role::MostHydrogens) return false;
    if (!IsHalogenPrefixAtom(*r->atom)) return false;
    if (element != 0 && element != r->atom->GetAtomicNum()) return false;
    element = r->atom->GetAtomicNum();
    ++count;
  }
  if (count != 3) return false;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 2) return false;
  // Single bonds between the chain's own carbons only.
  for (const XqAtomBase* atom : carbons) {
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (b.GetOrder() != 1 || std::find(carbons.begin(), carbons.end(), nbr) == carbons.end())
        return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
