// SMARTS macros: "$name" becomes the recursive primitive "$(definition)".
#include <cctype>

#include "xqchem/xqsmarts.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// Replacements allowed in one expansion; beyond it the definitions must
// refer to each other in a cycle.
constexpr unsigned kMaxExpansions = 1000;

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

bool XqExpandSmartsMacros(std::string& text, const std::vector<XqSmartsMacro>& macros) {
  std::size_t k = text.find('$');
  if (k == std::string::npos) return false;
  unsigned expansions = 0;
  while (k != std::string::npos) {
    std::size_t end = k + 1;
    while (end < text.size() && IsNameChar(text[end])) ++end;
    const std::size_t length = end - (k + 1);
    const XqSmartsMacro* found = nullptr;
    if (length != 0)
      for (const XqSmartsMacro& m : macros)
        if (m.first.size() == length && text.compare(k + 1, length, m.first) == 0) {
          found = &m;
          break;
        }
    if (!found) {
      k = text.find('$', end);
      continue;
    }
    if (++expansions > kMaxExpansions) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "SMARTS macro expansion stopped: macro %s refers to itself", found->first.c_str());
      return true;
    }
    text.replace(k + 1, length, "(" + found->second + ")");
    k = text.find('$');
  }
  return true;
}

}  // namespace XqChem
