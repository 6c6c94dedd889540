// Ester and class-word families that the reader has no words for: lactones,
// ortho esters, semicarbazones, mixed and sulfonic anhydrides, phosphonate
// esters named by the anion word.
#ifndef XQIUPAC_UNREADESTERS_H
#define XQIUPAC_UNREADESTERS_H

namespace XqIUPAC {

// After a failed reading: when a word of name belongs to an ester family
// that no rule reads ("gamma-butyrolactone", "triethyl orthoformate",
// "acetone semicarbazone", "dimethyl methylphosphonate"), says
// so through the message handler and returns true.
bool ExplainUnreadEsterFamily(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADESTERS_H
