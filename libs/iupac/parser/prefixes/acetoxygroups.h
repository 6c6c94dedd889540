// The groups written onto an acetoxy group: "phenylacetoxy" is the
// (phenylacetyl)oxy group.
#ifndef XQIUPAC_ACETOXYGROUPS_H
#define XQIUPAC_ACETOXYGROUPS_H

#include "xqiupac/fragment.h"

namespace XqChem {
class XqAtomBase;
class XqMolBase;
}  // namespace XqChem

namespace XqIUPAC {

struct NameScope;

// Bonds the groups read since the last hyphen to the acetyl carbon of the
// acetoxy group whose oxygen is `oxygen` when they name its acyl group, and
// removes their records; `locant` is then the locant one of them carried,
// which the acetoxy group takes (0: none). False leaves everything as it is.
bool GroupsNameAcetoxyAcyl(XqChem::XqMolBase& mol, NameScope& scope, XqChem::XqAtomBase* oxygen,
                           LocantCode& locant);

}  // namespace XqIUPAC

#endif
