// Two unlocated copies of a carbon group on hydrazine ("dimethylhydrazine",
// "diphenylhydrazine"): the 1,1- and the 1,2-compounds are both named so.
#ifndef XQIUPAC_HYDRAZINEGROUPS_H
#define XQIUPAC_HYDRAZINEGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether fragment is hydrazine or hydrazinium itself (two NH2 nitrogens, or
// an NH2 and an NH3+, joined by a single bond and nothing else) and list
// holds exactly the two unlocated copies of one carbon group ("dimethyl")
// and no other record: one nitrogen or one each is then not named.
bool TwoGroupsOnHydrazineOpen(const Fragment& fragment, const PendingAttachment* list);

// The message of two unlocated copies of a carbon group on hydrazine.
void WarnTwoGroupsOnHydrazine();

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDRAZINEGROUPS_H
