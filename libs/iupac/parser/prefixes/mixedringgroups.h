// Unlocated prefixes of different groups on a bare ring whose places are
// all alike: "chloronitrobenzene" and "bromochlorobenzene" are each sold as
// the 1,2-, 1,3- and 1,4-isomers, and the name says which of them it is no
// more than "dichlorobenzene" does; "bromochlorocyclopropane" may be the
// 1,1- or a 1,2-isomer.
#ifndef XQIUPAC_MIXEDRINGGROUPS_H
#define XQIUPAC_MIXEDRINGGROUPS_H

#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Whether list holds nothing but unlocated single-bonded prefixes of two or
// more different groups, bonded through an atom other than carbon, for a
// parent that is a bare ring with every place alike (benzene, cyclohexane),
// and they fit its places in more than one way. They fit one way only where
// they fill the ring and all but one are copies of one group
// ("chloropentafluorobenzene"). Carbon groups (chloromethylbenzene, where the
// chloro may be the methyl's) and the suffix group of the parent placed with
// the prefixes (benzenesulfonic acid) are left to their own rules.
bool UnlocatedMixedGroupsOnBareRing(const Fragment& fragment, const PendingAttachment* list);

}  // namespace XqIUPAC

#endif  // XQIUPAC_MIXEDRINGGROUPS_H
