// Pseudohalide words written after a parent hydride with locants
// ("toluene-2,4-diisocyanate", "hexane-1,6-diisocyanate", "naphthalene
// 1,5-diisocyanate") name the groups on the parent's numbered atoms, as the
// prefixes do ("2,4-diisocyanatotoluene"). The locants tie each copy to the
// parent, so the name has no other reading; without them ("toluene
// diisocyanate") the places stay unknown and the name is left to fail.
#include "prefixes/locatedpseudohalidewords.h"

#include <cstddef>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether s ends with the lower-case word w, in any case.
bool EndsWith(std::string_view s, const char* w) { return EndsWithLower(s.data(), s.size(), w); }

// The count of the locant list ("2,4", "4,4'"); 0 when it is not one.
unsigned LocantCount(std::string_view s) {
  unsigned count = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t digits = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == digits || i - digits > 2) return 0;
    while (i < s.size() && s[i] == '\'') ++i;
    ++count;
    if (i == s.size()) break;
    if (s[i] != ',' || ++i == s.size()) return 0;
  }
  return count;
}

// The pseudohalide word that ends s, or empty; longest first:
// "isothiocyanate" also ends in "cyanate".
std::string_view PseudohalideWordAtEnd(std::string_view s) {
  static constexpr const char* kWords[] = {"isoselenocyanate", "isothiocyanate", "selenocyanate",
                                           "thiocyanate",      "isocyanate",     "cyanate"};
  // Every word ends in "cyanate": one test turns most names away.
  if (!EndsWith(s, "cyanate")) return {};
  for (const char* w : kWords)
    if (EndsWith(s, w)) return w;
  return {};
}

// One word of a parent hydride ("toluene", "hexane", "pyridine"), not an
// alkylene group ("ethylene"), whose bonds the word's count would take.
bool IsParentHydrideWord(std::string_view s) {
  if (s.empty() || s.find(' ') != std::string_view::npos || EndsWith(s, "ylene")) return false;
  return EndsWith(s, "ane") || EndsWith(s, "ene") || EndsWith(s, "yne") || EndsWith(s, "ine");
}

}  // namespace

bool LocatedPseudohalideWordAsPrefix(std::string_view name, std::string& out) {
  const std::string_view word = PseudohalideWordAtEnd(name);
  if (word.empty()) return false;
  std::string_view rest = name.substr(0, name.size() - word.size());
  unsigned count = 1;
  static constexpr const char* kCounts[] = {"tetra", "tri", "di"};
  for (unsigned i = 0; i < 3; ++i) {
    if (EndsWith(rest, kCounts[i])) {
      count = 4 - i;
      rest.remove_suffix(std::strlen(kCounts[i]));
      break;
    }
  }
  const std::string_view counted = name.substr(rest.size());
  if (rest.empty() || rest.back() != '-') return false;
  rest.remove_suffix(1);
  std::size_t start = rest.size();
  while (start > 0 && ((rest[start - 1] >= '0' && rest[start - 1] <= '9') ||
                       rest[start - 1] == ',' || rest[start - 1] == '\'')) {
    --start;
  }
  const std::string_view locants = rest.substr(start);
  if (start < 2 || LocantCount(locants) != count) return false;
  const char gap = rest[start - 1];
  const std::string_view parent = rest.substr(0, start - 1);
  if ((gap != '-' && gap != ' ') || !IsParentHydrideWord(parent)) return false;
  out.assign(locants);
  out += '-';
  out.append(counted.substr(0, counted.size() - 1));
  out += counted.back() == 'E' ? 'O' : 'o';
  if (parent.front() >= '0' && parent.front() <= '9') out += '-';
  out.append(parent);
  return true;
}

void ExplainUnlocatedPseudohalideWord(std::string_view name) {
  const std::string_view word = PseudohalideWordAtEnd(name);
  if (word.empty()) return;
  std::string_view rest = name.substr(0, name.size() - word.size());
  for (const char* count : {"tetra", "tri", "di"}) {
    if (EndsWith(rest, count)) {
      rest.remove_suffix(std::strlen(count));
      break;
    }
  }
  if (rest.empty() || rest.back() != ' ') return;
  rest.remove_suffix(1);
  if (!IsParentHydrideWord(rest) || (rest.back() >= '0' && rest.back() <= '9')) return;
  XqSystem::XqGlobalErrorHandler.Warning(
      "A pseudohalide word after a parent hydride names its groups only with their locants "
      "(toluene-2,4-diisocyanate, 2,4-diisocyanatotoluene)\n");
}

}  // namespace XqIUPAC
