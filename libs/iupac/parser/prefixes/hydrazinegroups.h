// Two unlocated carbon groups on hydrazine ("dimethylhydrazine",
// "diphenylhydrazine", "ethylmethylhydrazine"): the 1,1- and the
// 1,2-compounds are both named so.
#ifndef XQIUPAC_HYDRAZINEGROUPS_H
#define XQIUPAC_HYDRAZINEGROUPS_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether fragment is hydrazine or hydrazinium itself (two NH2 nitrogens, or
// an NH2 and an NH3+, joined by a single bond and nothing else) and list
// holds exactly two unlocated carbon groups, the copies of one ("dimethyl")
// or two single ones ("ethylmethyl"), and no other record: one nitrogen or
// one each is then not named.
bool TwoGroupsOnHydrazineOpen(const Fragment& fragment, const PendingAttachment* list);

// The message of two unlocated carbon groups on hydrazine.
void WarnTwoGroupsOnHydrazine();

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDRAZINEGROUPS_H
