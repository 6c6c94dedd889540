// CAS index names put the groups of a substituted hydrazide on its class
// word, numbering the hydrazide's nitrogens 1 (on the acyl carbon) and 2:
// "Benzoic acid, 2-phenylhydrazide" is N'-phenylbenzohydrazide. Written
// before the uninverted heading as N and N' prefixes, the name reads as
// "N'-phenylbenzoic acid hydrazide".
#include "cashydrazidegroups.h"

#include "xqsystem/xqascii.h"

namespace XqIUPAC {
namespace {

using XqSystem::XqEndsWithLowerAscii;
using XqSystem::XqIsDigitAscii;
using XqSystem::XqIsLetterAscii;

// Whether a hyphen followed by a digit stands outside brackets in text: a
// second located group ("2-acetyl-1-methyl"), which is left as written.
bool HasOuterLocant(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (depth == 0 && c == '-' && i + 1 < text.size() && XqIsDigitAscii(text[i + 1])) return true;
  }
  return false;
}

}  // namespace

bool TakeLocatedHydrazideGroups(std::string_view heading, std::string_view word,
                                std::string& prefixes) {
  constexpr std::string_view kWord = "hydrazide";
  if (!XqEndsWithLowerAscii(word, kWord) || !XqEndsWithLowerAscii(heading, " acid")) return false;
  word.remove_suffix(kWord.size());
  // The locants: 1 or 2, separated by commas, then a hyphen.
  std::size_t i = 0;
  std::string locants;
  while (i < word.size() && (word[i] == '1' || word[i] == '2')) {
    if (!locants.empty()) locants += ',';
    locants += word[i] == '1' ? "N" : "N'";
    ++i;
    if (i < word.size() && word[i] == ',') {
      ++i;
    } else {
      break;
    }
  }
  if (locants.empty() || i >= word.size() || word[i] != '-') return false;
  const std::string_view groups = word.substr(i + 1);
  if (groups.empty() || !(XqIsLetterAscii(groups.front()) || groups.front() == '(' ||
                          groups.front() == '[' || groups.front() == '{')) {
    return false;
  }
  // "2-phenylthiohydrazide" could be a chalcogen hydrazide: left as written.
  if (HasOuterLocant(groups) || XqEndsWithLowerAscii(groups, "thio") ||
      XqEndsWithLowerAscii(groups, "seleno") || XqEndsWithLowerAscii(groups, "telluro")) {
    return false;
  }
  prefixes += locants;
  prefixes += '-';
  prefixes += groups;
  prefixes += '-';
  return true;
}

}  // namespace XqIUPAC
