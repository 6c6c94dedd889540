// Ester groups before "ester" on an acid whose prefixes carry acid groups.
// The copies of one group, as many as all the acid groups, take every one
// ("oxaloacetic acid dimethyl ester" is dimethyl 2-oxobutanedioate,
// "3-carboxypropanoic acid diethyl ester" diethyl succinate). Groups no more
// than the acid groups of the name's own acid are that acid's, as before.
// More, but fewer than all, or unlike groups name one molecule only where
// the acid groups they leave are alike with those they take ("oxaloacetic
// acid ethyl methyl ester" leaves open which group is the oxalo's).
#include "salts/prefixacidestergroups.h"

#include <algorithm>
#include <vector>

#include "salts/parentacidgroups.h"
#include "salts/prefixacidhydroxys.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

PrefixAcidEster PlaceEsterGroupsWithPrefixAcids(XqChem::XqMolBase& mol, const Fragment& parent,
                                                XqAtomBase& group1, XqAtomBase* group2,
                                                std::span<XqAtomBase* const> groups) {
  std::vector<XqAtomBase*> oxygens{&group1};
  if (group2) oxygens.push_back(group2);
  const std::size_t named = oxygens.size();
  AppendParentAcidHydroxys(parent, oxygens);
  const std::size_t onParent = oxygens.size();
  AppendPrefixAcidHydroxys(parent, oxygens, true);
  // Fewer groups than the acid groups of carboxy prefixes on the parent's
  // own atoms keep the rules of such parents ("1,2-benzenedicarboxylic acid,
  // 4-carboxy-, dimethyl ester" is the ester of the two its suffix names);
  // so do groups no more than the acid groups the name's own acid gives:
  // they are that acid's ("4-(carboxymethyl)benzoic acid methyl ester",
  // "oxalosuccinic acid diethyl ester" the succinic acid's two).
  if (oxygens.size() == named || groups.size() > oxygens.size() ||
      (groups.size() < oxygens.size() && (oxygens.size() == onParent || groups.size() <= named))) {
    return PrefixAcidEster::NotThisCase;
  }
  std::vector<XqAtomBase*> taken(oxygens.size(), nullptr);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    AddBond(mol, oxygens[i], groups[i], 1);
    taken[i] = groups[i];
  }
  return EsterGroupsNamedOnAcidGroups(mol, oxygens, taken) ? PrefixAcidEster::Placed
                                                           : PrefixAcidEster::Failed;
}

}  // namespace XqIUPAC
