// Diammonium words of an alkylene ("ethylenediammonium dichloride"), which
// the vocabulary has no word for.
#ifndef XQIUPAC_ALKYLENEDIAMMONIUM_H
#define XQIUPAC_ALKYLENEDIAMMONIUM_H

namespace XqIUPAC {

// After a failed reading: when a word of name ends in "ethylenediammonium"
// or "propylenediammonium" (not a polymethylene word, which has its own
// message), says that the word is not read and names the forms that read,
// through the message handler, and returns true.
bool ExplainAlkyleneDiammoniumWord(const char* name);

}  // namespace XqIUPAC

#endif  // XQIUPAC_ALKYLENEDIAMMONIUM_H
