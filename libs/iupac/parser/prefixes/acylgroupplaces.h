// Unlocated groups before an acid ending whose group has more than one
// place for them ("methylacetohydrazide", "methylacetohydroxamic acid").
#ifndef XQIUPAC_ACYLGROUPPLACES_H
#define XQIUPAC_ACYLGROUPPLACES_H

#include "xqiupac/fragment.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

// After an acid with a hydrazide, amidine, hydroxamic or imidic acid,
// amidoxime or amidrazone group on its acyl carbon is built as the parent
// of scope (acyl null: the carbon of the parent's first nitrogen): false,
// after the message, where an unlocated group waits that its usual place
// would put on one of the group's unlike nitrogens or oxygens, an
// unlocated plain alkyl that it would put on a carbon of the acid, where
// it lengthens the chain or leaves the group's places open, or a carbon
// group that it would put on a formyl carbon, making another acid. The
// two nitrogens of an amidine count as one place. Copies of one alkyl that
// take every hydrogen of the acid's carbons keep their reading
// ("trimethylacetohydrazide" is pivalic hydrazide).
bool AcylGroupPrefixesPlaced(Fragment& parent, const NameScope& scope,
                             const XqChem::XqAtomBase* acyl = nullptr);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ACYLGROUPPLACES_H
