// Elision marks of translated names and the letter that decides them.
#include <cstring>

#include "xqiupac/xqtranslate.h"
#include "xqsystem/xqascii.h"

namespace XqIUPAC {
namespace {

using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLowerAscii;

// Whether the text at p starts with word (which it may not run past).
bool StartsWith(const char* p, const char* word) {
  return std::strncmp(p, word, std::strlen(word)) == 0;
}

// "e?" or "a?": whether the vowel is dropped before letter l (at p, the text
// that follows it at p + 1). Only an 'e' drops before d, t and p.
bool DropsVowel(char vowel, const char* p) {
  const char l = *p;
  if (!XqIsLowerAscii(l)) return false;
  const char* after = p + 1;
  switch (l) {
    case 'e': case 'i': case 'y': return true;
    case 'a': return vowel == 'a' || !StartsWith(after, "cet");
    case 'o': return !StartsWith(after, "ct");
    case 'u': return !StartsWith(after, "ndec");
    case 'd': return vowel == 'e' && StartsWith(after, "iyn");
    case 't': return vowel == 'e' && (StartsWith(after, "riyn") || StartsWith(after, "etrayn"));
    case 'p': return vowel == 'e' && StartsWith(after, "entayn");
    default: return false;
  }
}

// 'e' or 'y', then 'n', at p.
bool VowelThenN(const char* p) { return (p[0] == 'e' || p[0] == 'y') && p[1] == 'n'; }

// What "an?" becomes before letter l at p.
const char* StemEnding(const char* p) {
  const char l = *p;
  const char* after = p + 1;
  switch (XqIsLowerAscii(l) ? l : '\0') {
    case 'i': return "an";
    case 'a': case 'e': return *after == 'n' ? "" : "an";
    case 'o':
      if (StartsWith(after, "ct")) return "ane";
      if (StartsWith(after, "xy")) return "";
      return "an";
    case 'y': return (*after == 'n' || *after == 'l') ? "" : "an";
    case 'd': return (after[0] == 'i' && VowelThenN(after + 1)) ? "a" : "ane";
    case 't':
      if (StartsWith(after, "ri") && VowelThenN(after + 2)) return "a";
      if (StartsWith(after, "etra") && VowelThenN(after + 4)) return "a";
      return "ane";
    case 'p': return (StartsWith(after, "enta") && VowelThenN(after + 4)) ? "a" : "ane";
    default: return "ane";
  }
}

}  // namespace

std::size_t SkipToLetter(const char* text, std::size_t pos) {
  for (;;) {
    const char c = text[pos];
    if (c == '\0' || c == ' ' || c == '\'' || c == ')' || c == ';' || c == ']' || XqIsLowerAscii(c))
      return pos;
    if (XqIsDigitAscii(c)) {
      const char next = text[pos + 1];
      if (XqIsLowerAscii(next) || next == ')') {
        pos += 2;
        continue;
      }
      if (next == 'H' && text[pos + 2] == ')') {
        pos += 3;
        continue;
      }
    }
    ++pos;
  }
}

std::string FixElision(const char* text) {
  std::string out;
  std::size_t i = 0;
  if (text[0] == ' ') i = 1;
  while (text[i]) {
    const char c = text[i];
    if (c == 'a' && text[i + 1] == 'n' && text[i + 2] == '?') {
      i += 3;
      out += StemEnding(text + SkipToLetter(text, i));
    } else if ((c == 'e' || c == 'a') && text[i + 1] == '?') {
      i += 2;
      if (!DropsVowel(c, text + SkipToLetter(text, i))) out += c;
    } else if (c == ';') {
      out += "; ";
      ++i;
      while (text[i] == ' ') ++i;
    } else if (c == ' ') {
      while (text[i] == ' ') ++i;
      if (text[i] != '\0' && text[i] != ';') out += ' ';
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace XqIUPAC
