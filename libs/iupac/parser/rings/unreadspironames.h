// Spiro names that the reader has no rule for: several spiro atoms and
// spiro unions of ring components.
#ifndef XQIUPAC_UNREADSPIRONAMES_H
#define XQIUPAC_UNREADSPIRONAMES_H

namespace XqIUPAC {

// Whether the word "spiro" at spiro (inside name) is of a form that no rule
// reads: counted spiro atoms ("dispiro[", "trispiro[") or ring components
// in place of ring sizes ("spiro[cyclohexane-1,1'-indene]", "spirobi[").
bool IsUnreadSpiroForm(const char* name, const char* spiro);

// After a failed reading: when name holds such a spiro word, says so
// through the message handler and returns true.
bool ExplainUnreadSpiroName(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADSPIRONAMES_H
