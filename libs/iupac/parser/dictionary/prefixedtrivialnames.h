// Groups named before a trivial name of the dictionary ("chlorodopamine",
// "N-methylhistamine"): the dictionary holds whole compounds without a
// numbering of their atoms, so no locant or place is known for the group.
#ifndef XQIUPAC_PREFIXEDTRIVIALNAMES_H
#define XQIUPAC_PREFIXEDTRIVIALNAMES_H

namespace XqIUPAC {

// Whether the word at `at` in `text` is a trivial name of the dictionary
// that the grammar does not read as one word, run together with a
// substituent prefix written just before it ("methyl" + "histamine").
bool IsPrefixedTrivialName(const char* text, const char* at);

// After a failed reading: when a word of name is such a prefixed trivial
// name, says that the group has no place and returns true.
bool ExplainPrefixedTrivialName(const char* name);

// Whether key (upper case) is the key of a row of the dictionary.
bool IsDictionaryKey(const char* key);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PREFIXEDTRIVIALNAMES_H
