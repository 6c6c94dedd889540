// Two unlike unlocated groups on guanidine ("benzylmethylguanidine"): they
// may share a nitrogen or take one each, and the name does not say which.
#ifndef XQIUPAC_GUANIDINEGROUPS_H
#define XQIUPAC_GUANIDINEGROUPS_H

#include "xqiupac/fragment.h"

namespace XqIUPAC {

// Whether the fragment's nitrogen pair (N and N') are the amino nitrogens of
// a guanidine: both on one carbon that carries a third nitrogen by a double
// bond.
bool HasGuanidineNitrogens(const Fragment& fragment);

// The message of two unlike unlocated carbon groups on guanidine.
void WarnUnlikeGroupsOnGuanidine();

}  // namespace XqIUPAC

#endif  // XQIUPAC_GUANIDINEGROUPS_H
