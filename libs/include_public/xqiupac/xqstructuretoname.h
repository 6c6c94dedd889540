// The naming library's entry from a molecule back to a name, under a naming
// style record (XqGetIUPACNamStyle).
#ifndef XQIUPAC_XQSTRUCTURETONAME_H
#define XQIUPAC_XQSTRUCTURETONAME_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// The name of the molecule (the empty text for a molecule without atoms). A
// word that could not be formed stands as "BLAH" in the text. The caller's
// molecule is not changed.
std::string StructureToName(const XqChem::XqMolBase& mol, const unsigned char* style);
// The same text in name; false when the name is incomplete (some word could
// not be formed), so that a placeholder is never taken for a name. At
// traceLevel 1 or more the engine writes its steps (parts, zones, groups, ring
// lookups) through the message handler at the information level; at 2 or
// more also its group cache lines.
bool StructureToName(const XqChem::XqMolBase& mol, const unsigned char* style, std::string& name,
                     unsigned traceLevel = 0);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQSTRUCTURETONAME_H
