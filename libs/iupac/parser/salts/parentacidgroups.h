// The carboxylic acid groups that a parent of three or more of them
// carries on its numbered atoms ("1,2,3-propanetricarboxylic acid",
// "benzene-1,2,4-tricarboxylic acid"), and whether ester groups written
// without locants before "ester" name their acid groups.
#ifndef XQIUPAC_PARENTACIDGROUPS_H
#define XQIUPAC_PARENTACIDGROUPS_H

#include <span>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// The hydroxy oxygen of a free C(=O)OH group whose carbon is `carbon`; null
// for any other atom.
XqChem::XqAtomBase* CarboxyHydroxyOf(XqChem::XqAtomBase& carbon);

// Appends to `atoms` the hydroxy oxygens of the C(=O)OH groups bonded to the
// numbered atoms of `parent`, skipping those `atoms` holds already.
void AppendParentAcidHydroxys(const Fragment& parent, std::vector<XqChem::XqAtomBase*>& atoms);

// `oxygens` are the hydroxy oxygens of an acid's acid groups, `groups` the
// ester group each took (null where it stays an acid). True where the
// groups, exchanged between any two acid groups, give the same molecule;
// false with the message where the name does not say which acid group takes
// which group.
bool EsterGroupsNamedOnAcidGroups(XqChem::XqMolBase& mol,
                                  std::span<XqChem::XqAtomBase* const> oxygens,
                                  std::span<XqChem::XqAtomBase* const> groups);

// One or two unlocated groups before "ester" that took the acid groups
// `oxygen1` and `oxygen2` (`group2` null for one group) of a parent that
// has more carboxylic acid groups than these two: the test above over all
// of them. True at once where the parent has no more, or where its acid
// groups are chain ends (the carbons of a dioic acid).
bool EsterGroupsNamedOnParentAcidGroups(XqChem::XqMolBase& mol, const Fragment& parent,
                                        XqChem::XqAtomBase& oxygen1, XqChem::XqAtomBase* group1,
                                        XqChem::XqAtomBase& oxygen2, XqChem::XqAtomBase* group2);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PARENTACIDGROUPS_H
