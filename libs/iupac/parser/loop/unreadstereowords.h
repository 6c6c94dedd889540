// Stereo words that the descriptor lists do not read (meso-, endo-, exo-,
// (R/S)-, (+/-)-, the minus sign U+2212).
#ifndef XQIUPAC_UNREADSTEREOWORDS_H
#define XQIUPAC_UNREADSTEREOWORDS_H

namespace XqIUPAC {

// After a failed reading: when name holds one of these words at the start of
// a word, says so through the message handler and returns true.
bool ExplainUnreadStereoWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADSTEREOWORDS_H
