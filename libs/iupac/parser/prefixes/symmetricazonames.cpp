// Azo before a parent hydride named once ("azomethane", "azoethane",
// "2,2'-azotoluene", "1,1'-azonaphthalene") names two copies of the parent
// joined by -N=N-, as "azobenzene" does: the multiplied form
// ("azobis(methane)") says the same with its count written, and its rules
// place the locants or ask for them. Only the hydrides listed are taken:
// other words that start with "azo" are ring names ("azocane", "azocine").
#include "prefixes/symmetricazonames.h"

#include <cstddef>
#include <cstring>

#include "loop/spelledword.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether s from `at` on is the lower-case word w, in any case.
bool IsWordAt(std::string_view s, std::size_t at, const char* w) {
  return IsWordLower(s.data() + at, s.size() - at, w);
}

// Whether s from `at` on starts with the lower-case word w, in any case.
bool StartsWithAt(std::string_view s, std::size_t at, const char* w) {
  return s.size() >= at + std::strlen(w) && SpellsLower(s.data() + at, w);
}

}  // namespace

bool SymmetricAzoNameAsMultiplied(std::string_view name, std::string& out) {
  // The locants of the two copies ("2,2'-"), if any, then "azo".
  std::size_t at = 0;
  while (at < name.size() &&
         ((name[at] >= '0' && name[at] <= '9') || name[at] == ',' || name[at] == '\'')) {
    ++at;
  }
  if (at > 0 && (at >= name.size() || name[at++] != '-')) return false;
  if (!StartsWithAt(name, at, "azo")) return false;
  const std::size_t parent = at + 3;
  static constexpr const char* kParents[] = {
      "methane", "ethane",  "propane", "butane",      "pentane",
      "hexane",  "toluene", "anisole", "naphthalene",
  };
  for (const char* p : kParents) {
    if (!IsWordAt(name, parent, p)) continue;
    out.assign(name.substr(0, parent));
    out += "bis(";
    out.append(name.substr(parent));
    out += ')';
    return true;
  }
  return false;
}

void ExplainAzoxyWord(std::string_view name) {
  for (std::size_t at = 0; at + 5 <= name.size(); ++at) {
    if (!StartsWithAt(name, at, "azoxy")) continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "The azoxy group is not read: name the diazene oxide (1,2-diphenyldiazene 1-oxide for "
        "azoxybenzene)\n");
    return;
  }
}

}  // namespace XqIUPAC
