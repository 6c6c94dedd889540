// The acid groups of an acid's prefixes, found by a walk over the atoms
// joined to the parent. Only names whose stem's acid groups are too few
// for their ester groups come here, so the walk costs the others nothing.
#include "salts/prefixacidhydroxys.h"

#include <algorithm>

#include "salts/parentacidgroups.h"
#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

void AppendPrefixAcidHydroxys(const Fragment& parent, std::vector<XqAtomBase*>& atoms,
                              bool overCarbonOnly) {
  XqAtomBase* start = parent.Slot(1);
  if (!start) return;
  std::vector<XqAtomBase*> seen{start};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    XqAtomBase* hydroxy = CarboxyHydroxyOf(*seen[i]);
    if (hydroxy && std::find(atoms.begin(), atoms.end(), hydroxy) == atoms.end())
      atoms.push_back(hydroxy);
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i]))
      if ((!overCarbonOnly || nbr.GetAtomicNum() == 6) &&
          std::find(seen.begin(), seen.end(), &nbr) == seen.end())
        seen.push_back(&nbr);
  }
}

}  // namespace XqIUPAC
