// Retained names of compounds whose senior characteristic group sits on a
// ring ("benzoic acid", "1-naphthol", "uracil") and retained stems for the
// caller's own endings ("nicotin", "phthal"). Pure lookups of constant texts;
// nullptr when no row applies.
#ifndef XQIUPAC_RETAINEDRINGNAMES_H
#define XQIUPAC_RETAINEDRINGNAMES_H

#include <string>
#include <vector>

#include "xqiupac/fragment.h"
#include "xqiupac/namevocabulary.h"

namespace XqIUPAC {

// The retained name of the class on the ring parent (its name before a
// suffix, compared whole) at the locants. Sets or clears locantsIncluded as
// the row says, or leaves it.
const char* RetainedRingClassName(int functionalClass, const std::vector<LocantCode>& locants,
                                  const std::string& parent, NamingStyle style, bool& locantsIncluded);
// A retained stem for count (1 or 2) attachments.
const char* RetainedRingStem(unsigned count, const std::vector<LocantCode>& locants, const std::string& parent,
                             NamingStyle style);
// RetainedRingStem, else the acyl stem "piperonyl".
const char* RetainedAcylStem(unsigned count, const std::vector<LocantCode>& locants, const std::string& parent,
                             NamingStyle style);

}  // namespace XqIUPAC

#endif  // XQIUPAC_RETAINEDRINGNAMES_H
