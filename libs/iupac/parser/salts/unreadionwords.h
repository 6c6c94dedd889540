// Trivial names of ions and inner salts that the vocabulary has no word
// for: betaine, carnitine, bitartrate, succinylcholine.
#ifndef XQIUPAC_UNREADIONWORDS_H
#define XQIUPAC_UNREADIONWORDS_H

namespace XqIUPAC {

// Before the reading: when name holds one of these words, says which
// structural name to write instead through the message handler and returns
// true (the name is not read).
bool RefuseUnreadIonWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_UNREADIONWORDS_H
