// A Greek-letter locant before a ring group run together with the trivial
// acid stem after it: "alpha-bromophenylacetic acid" is bromo on the acid's
// alpha carbon, next to the phenyl, as "alpha-bromo-alpha-phenylacetic acid"
// writes it; a benzene ring has no alpha position for the bromo.
#ifndef XQIUPAC_GREEKBEFORERINGGROUP_H
#define XQIUPAC_GREEKBEFORERINGGROUP_H

namespace XqIUPAC {

class Fragment;
struct NameScope;

// Moves the waiting records of `scope` whose locant is a Greek letter (alpha
// to epsilon) that the ring group `group`, about to take them, has no atom
// for, from the pending list to the front of the resolved list: the parent
// places them. Records the group can take stay.
void SetAsideGreekPrefixesForParent(NameScope& scope, const Fragment& group);

}  // namespace XqIUPAC

#endif  // XQIUPAC_GREEKBEFORERINGGROUP_H
