// Case folding and capitalisation of names in markup.
#ifndef XQIUPAC_XQNAMECASE_H
#define XQIUPAC_XQNAMECASE_H

#include <cstddef>
#include <string>

namespace XqIUPAC {

// Lower-cases a name in markup, keeping the capitals that carry meaning:
// locants and descriptors ("N-", "(2E)", "(4aR)", "DL-"), element symbols
// that stand as symbols ("Cl-") and the placeholder word "BLAH".
std::string FoldNameCase(const char* markup);

// Capitalises the first letter of a name in markup that starts a word,
// skipping locants, "as-", "sec-" and "tert-".
std::string CapitalizeName(const char* markup);

// The text with the one character at pos replaced by c; the text unchanged
// when pos is not inside it.
std::string ReplaceCharAt(const char* text, std::size_t pos, char c);

}  // namespace XqIUPAC

#endif  // XQIUPAC_XQNAMECASE_H
