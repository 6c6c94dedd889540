// An acyl group run together with methyl before choline
// ("acetylmethylcholine"): methacholine by usage, an acylmethyl ether by
// the words; the name fails.
#ifndef XQIUPAC_CHOLINEGROUPS_H
#define XQIUPAC_CHOLINEGROUPS_H

#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// Before choline becomes the parent of scope: false, after the message,
// where an unlocated group waits that is a methyl carrying an acyl group.
bool CholineGroupsNamed(const NameScope& scope);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CHOLINEGROUPS_H
