// A base quaternized by an alkyl halide or ester is named with one word
// after it: "methiodide" reads, but "methobromide", "methochloride",
// "ethiodide" and "methonitrate" fail where the lexer stumbles on them; the
// failure then names the forms that read, so the salt is not lost to an
// unhelpful message.
#include "salts/quaternarysaltwords.h"

#include <cctype>
#include <cstring>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether [begin, end) starts with the lower-case text; begin moves past it.
bool Takes(const char*& begin, const char* end, const char* text) {
  const std::size_t m = std::strlen(text);
  if (static_cast<std::size_t>(end - begin) < m) return false;
  for (std::size_t i = 0; i < m; ++i)
    if (std::tolower(static_cast<unsigned char>(begin[i])) != text[i]) return false;
  begin += m;
  return true;
}

// An alkyl stem, an optional linking "o", then an anion word, and nothing
// after: methobromide, ethiodide, propobromide, methonitrate.
bool IsQuaternarySaltWord(const char* begin, const char* end) {
  bool stem = false;
  for (const char* s : {"meth", "eth", "prop", "but", "benz"}) {
    const char* p = begin;
    if (Takes(p, end, s)) {
      begin = p;
      stem = true;
      break;
    }
  }
  if (!stem) return false;
  const char* p = begin;
  if (Takes(p, end, "o")) begin = p;
  for (const char* anion : {"bromide", "chloride", "iodide", "nitrate", "sulfate", "sulphate"}) {
    p = begin;
    if (Takes(p, end, anion) && p == end) return true;
  }
  return false;
}

}  // namespace

bool ExplainQuaternarySaltWord(const char* name) {
  const char* end = name + std::strlen(name);
  const char* word = end;
  while (word > name && word[-1] != ' ') --word;
  if (word == name || !IsQuaternarySaltWord(word, end)) return false;
  const char* methiodide = word;
  if (Takes(methiodide, end, "methiodide") && methiodide == end) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Quaternary salt words other than \"methiodide\" (methobromide, ethiodide, methonitrate) "
      "are not read: name the quaternary cation and its anion, or an alkyl halide as a word "
      "after the base (atropine methyl bromide)\n");
  return true;
}

}  // namespace XqIUPAC
