// The 2- and 3- isourea group words read only where they stand alone in
// their brackets.
#include "loop/numberedisoureawords.h"

#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

// Picks out the isourea group words that start with a number, and accepts such a word only between
// brackets, warning about the two possible readings otherwise.
bool IsNumberedIsoureaWord(TokenCode token) {
  switch (token) {
    case Word::_2_ISOSELENOUREIDO:
    case Word::_2_ISOTELLUROUREIDO:
    case Word::_2_ISOTHIOUREIDO:
    case Word::_2_ISOUREIDO:
    case Word::_3_ISOSELENOUREIDO:
    case Word::_3_ISOTELLUROUREIDO:
    case Word::_3_ISOTHIOUREIDO:
    case Word::_3_ISOUREIDO: return true;
    default: return false;
  }
}

bool NumberedIsoureaWordBracketed(const char* text, const char* begin, const char* end) {
  // The character before begin is read only if begin lies past the start of text, but end is read
  // unconditionally and must point at a readable character, such as the terminator. Round and
  // square brackets may be mixed.
  const bool opened = begin > text && (begin[-1] == '(' || begin[-1] == '[');
  if (opened && (*end == ')' || *end == ']')) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The number before an isourea group word names its attachment atom (2-isothioureido: the "
      "sulfur) or the position of the group on its parent: enclose the group, as in "
      "\"2-(2-isothioureido)acetic acid\" or \"3-(isothioureido)propanoic acid\"\n");
  return false;
}

}  // namespace XqIUPAC
