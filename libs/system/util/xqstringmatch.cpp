// Wildcard matching of names against patterns with up to two '*'.
#include "xqsystem/xqconvert.h"

#include "xqsystem/xqerror.h"

#include <algorithm>
#include <string_view>

namespace XqSystem {

bool XqStringMatch(const std::string& text, const std::string& pattern) {
  if (text == pattern) return true;
  const std::size_t first = pattern.find('*');
  if (pattern.empty() || first == std::string::npos) return false;
  const std::size_t last = pattern.rfind('*');
  const std::size_t prefixLen = first;
  const std::size_t suffixLen = pattern.size() - last - 1;
  if (prefixLen > text.size() || text.compare(0, prefixLen, pattern, 0, prefixLen) != 0)
    return false;
  if (suffixLen > text.size() ||
      text.compare(text.size() - suffixLen, suffixLen, pattern, last + 1, suffixLen) != 0)
    return false;

  const auto stars = std::count(pattern.begin(), pattern.end(), '*');
  if (stars == 1) return true; // prefix and suffix may overlap in the text
  if (stars > 2) {
    XqGlobalErrorHandler.Warning(
        std::string("XqStringMatch doesn't support more than two wildcards, *'s, in a pattern"));
    return false;
  }
  if (last == first + 1) return true;

  // Two separated stars: the middle part must lie between prefix and suffix.
  if (prefixLen + suffixLen >= text.size()) return false;
  const std::string_view region(text.data() + prefixLen, text.size() - prefixLen - suffixLen);
  const std::string_view middle(pattern.data() + first + 1, last - first - 1);
  return region.find(middle) != std::string_view::npos;
}

} // namespace XqSystem
