// Ester families that the reader has no words for: lactones and ortho esters.
#ifndef XQIUPAC_UNREADESTERS_H
#define XQIUPAC_UNREADESTERS_H

namespace XqIUPAC {

// After a failed reading: when a word of name belongs to an ester family
// that no rule reads ("gamma-butyrolactone", "triethyl orthoformate"), says
// so through the message handler and returns true.
bool ExplainUnreadEsterFamily(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADESTERS_H
