// Unlocated carbon groups before a replaced chain ("methyl-3-oxapentane",
// "dimethyl-2-silapropane"): the reading that places an unlocated prefix on
// the first carbon with hydrogens would put them on an end carbon and name
// a longer chain; a chain named by its stem moves its alkyls off the ends,
// a replaced chain has no such rule, so the name fails instead of guessing.
#include "rings/replacedchaingroups.h"

#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

namespace {

// Whether the group rooted at the atom is rooted at a carbon and has no ring.
bool IsAcyclicCarbonGroup(const XqChem::XqAtomBase& root) {
  if (root.GetAtomicNum() != 6) return false;
  std::vector<const XqChem::XqAtomBase*> seen{&root};
  unsigned bondEnds = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen.size() > 64) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*seen[i])) {
      const XqChem::XqAtomBase* nbr = bond.GetNbr(seen[i]);
      ++bondEnds;
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  return bondEnds / 2 < seen.size();
}

}  // namespace

bool UnlocatedCarbonGroupWaits(const PendingAttachment* list, const PendingAttachment* end) {
  for (const PendingAttachment* r = list; r && r != end; r = r->next) {
    if (r->atom && r->kind == 1 &&
        (r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens) &&
        IsAcyclicCarbonGroup(*r->atom))
      return true;
  }
  return false;
}

}  // namespace XqIUPAC
