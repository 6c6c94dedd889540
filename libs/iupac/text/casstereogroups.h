// A stereo descriptor list that a CAS index name writes unbracketed before
// a located substituent group ("4-(1E)-1-propen-1-yl-").
#ifndef XQIUPAC_TEXT_CASSTEREOGROUPS_H
#define XQIUPAC_TEXT_CASSTEREOGROUPS_H

#include <string>
#include <string_view>

namespace XqIUPAC {

// The substituent piece of a CAS name with the last such list and the group
// it configures put in square brackets ("4-[(1E)-1-propen-1-yl]-",
// "1,1'-[(1E)-1,2-ethenediyl]bis-"): read as it stands, the list would be
// the whole compound's. Appends the piece unchanged when it holds none.
void AppendBracketingStereoGroup(std::string& out, std::string_view piece);

}  // namespace XqIUPAC

#endif  // XQIUPAC_TEXT_CASSTEREOGROUPS_H
