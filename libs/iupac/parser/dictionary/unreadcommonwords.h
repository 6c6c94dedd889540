// Common words that no rule reads and whose failure would otherwise end in
// a bare caret: the carbonimidate and carbonohalidothioate anions, the
// silazanes, the ethylene polyamines and neopentyl glycol.
#ifndef XQIUPAC_UNREADCOMMONWORDS_H
#define XQIUPAC_UNREADCOMMONWORDS_H

namespace XqIUPAC {

// After a failed reading: when name holds such a word, says which and a form
// that reads, and returns true.
bool ExplainUnreadCommonWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADCOMMONWORDS_H
