// Case-blind spelling test for the scans over a name's raw text (the
// messages for families that are not read, the ester cues), which run
// before or after the lexer and see the name as the user wrote it.
#ifndef XQIUPAC_SPELLEDWORD_H
#define XQIUPAC_SPELLEDWORD_H

#include <cctype>

namespace XqIUPAC {

// Whether the text at `text` starts with `lower` (lower case), in either
// case. The end of the text stops the test: no character matches '\0'.
inline bool SpellsLower(const char* text, const char* lower) {
  for (; *lower; ++lower, ++text)
    if (std::tolower(static_cast<unsigned char>(*text)) != *lower) return false;
  return true;
}

}  // namespace XqIUPAC

#endif
