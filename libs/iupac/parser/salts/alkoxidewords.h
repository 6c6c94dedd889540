// Metal alkoxides named with "-oxide" words ("sodium methoxide"), which the
// reader has no words for.
#ifndef XQIUPAC_ALKOXIDEWORDS_H
#define XQIUPAC_ALKOXIDEWORDS_H

namespace XqIUPAC {

// After a failed reading: when the last word of name is an alkoxide word
// ("methoxide", "tert-butoxide") standing alone or after a metal, says so
// through the message handler and returns true.
bool ExplainAlkoxideWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ALKOXIDEWORDS_H
