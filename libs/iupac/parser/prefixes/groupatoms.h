// The atoms of one substituent group, found through its bonds.
#ifndef XQIUPAC_GROUPATOMS_H
#define XQIUPAC_GROUPATOMS_H

#include <vector>

namespace XqChem {
class XqAtomBase;
}

namespace XqIUPAC {

// The atoms of the group that holds `start`, without `parent` (the parent
// atom it is bonded to; null for a group not bonded yet).
std::vector<const XqChem::XqAtomBase*> GroupAtoms(const XqChem::XqAtomBase* start,
                                                  const XqChem::XqAtomBase* parent);

}  // namespace XqIUPAC

#endif
