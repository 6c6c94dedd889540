// Normalisation of a chemical name before it is cut into tokens.
#ifndef XQIUPAC_LEXER_LEXERNORMALISE_H
#define XQIUPAC_LEXER_LEXERNORMALISE_H

#include <cstddef>

namespace XqIUPAC {

// Writes the normalised form of `name` (of `length` bytes, NUL-terminated)
// to `out`, which must hold length + 1 bytes, and returns its length: runs of blanks and tabs
// become one blank (none at the start), letters are upper-cased except an
// "o" or "s" that begins a word before "-", and one pair of enclosing quotes
// is removed.
std::size_t NormaliseName(const char* name, std::size_t length, char* out);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LEXER_LEXERNORMALISE_H
