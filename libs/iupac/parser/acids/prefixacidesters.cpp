// Ester groups on the acid groups of an acid's prefix: "oxaloacetate" is
// acetate with the oxalo prefix (C(=O)C(=O)OH), whose acid group takes an
// ester group as the acetate's does ("diethyl oxaloacetate" is diethyl
// 2-oxobutanedioate). A second group word left over would otherwise land
// on the chain as a prefix ("ethyl methyl oxaloacetate").
#include <algorithm>
#include <vector>

#include "acids/diesteranionsides.h"
#include "salts/parentacidgroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The hydroxy oxygens of the free C(=O)OH groups joined to the acyl carbon
// of the ester, not through its oxygen (whose group may carry its own).
std::vector<XqAtomBase*> FreeCarboxyHydroxysBeside(XqAtomBase& acyl, XqAtomBase& oxygen) {
  std::vector<XqAtomBase*> seen{&oxygen, &acyl};
  std::vector<XqAtomBase*> hydroxys;
  for (std::size_t i = 1; i < seen.size(); ++i) {
    if (XqAtomBase* hydroxy = CarboxyHydroxyOf(*seen[i])) hydroxys.push_back(hydroxy);
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i]))
      if (std::find(seen.begin(), seen.end(), &nbr) == seen.end()) seen.push_back(&nbr);
  }
  return hydroxys;
}

}  // namespace

bool NameParser::EsterifyPrefixAcidGroups(XqChem::XqMolBase& mol, Fragment& fragment,
                                          XqAtomBase& oxygen) {
  // Most names have no group word left waiting: leave before any search.
  unsigned waiting = 0;
  for (const PendingAttachment* r = Scope()->marker; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant) || !IsDiacidEsterGroup(*r->atom))
      return true;
    ++waiting;
  }
  if (waiting == 0 || oxygen.GetExplicitDegree() != 2) return true;
  XqAtomBase* acyl = nullptr;
  XqAtomBase* group = nullptr;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(oxygen)) {
    if (nbr.GetAtomicNum() != 6) continue;
    bool oxo = false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(nbr))
      oxo = oxo || (bond.GetOrder() == 2 && bond.GetNbr(&nbr)->GetAtomicNum() == 8);
    (oxo ? acyl : group) = &nbr;
  }
  if (!acyl || !group) return true;
  std::vector<XqAtomBase*> oxygens = FreeCarboxyHydroxysBeside(*acyl, oxygen);
  if (oxygens.size() != waiting) return true;
  std::vector<XqAtomBase*> groups;
  for (XqAtomBase* hydroxy : oxygens) {
    const XqAtomBase* carbon = XqChem::XqFirst(XqChem::XqNbrsOf(*hydroxy));
    if (!AttachWaitingSubstituent(mol, &fragment, hydroxy, 0)) return true;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*hydroxy))
      if (&nbr != carbon) groups.push_back(&nbr);
  }
  oxygens.push_back(&oxygen);
  groups.push_back(group);
  if (AnionEsterGroupsNamed(mol, oxygens, groups)) return true;
  m_placementFailed = true;
  return false;
}

}  // namespace XqIUPAC
