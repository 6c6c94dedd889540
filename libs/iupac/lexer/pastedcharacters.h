// Typographic characters that names pick up when copied from documents and
// web pages: dashes, primes, curly quotes, non-breaking and invisible blanks.
#ifndef XQIUPAC_LEXER_PASTEDCHARACTERS_H
#define XQIUPAC_LEXER_PASTEDCHARACTERS_H

#include <cstddef>

namespace XqIUPAC {

// What a pasted character stands for in a name.
enum class PastedKind : unsigned char {
  None,     // not a character of this kind: the byte is read as it is
  Keep,     // another UTF-8 character: its bytes are copied unchanged
  Text,     // replaced by the ASCII text `ascii` (a hyphen, primes, a quote)
  Blank,    // a blank
  Removed,  // an invisible character (soft hyphen, zero-width space, BOM)
};

struct PastedCharacter {
  PastedKind kind = PastedKind::None;
  std::size_t length = 0;  // bytes of the name it takes
  const char* ascii = "";  // for Text: never longer than `length`
};

// Reads the character at `text` (with `left` bytes to the end): a UTF-8
// sequence, or the escape "\u2013" that the markup conversion writes for it.
// Called only for a byte of 0x80 or above or a backslash.
PastedCharacter ReadPastedCharacter(const char* text, std::size_t left);

}  // namespace XqIUPAC

#endif  // XQIUPAC_LEXER_PASTEDCHARACTERS_H
