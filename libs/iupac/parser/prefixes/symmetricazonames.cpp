// Azo before a parent hydride named once ("azomethane", "azoethane",
// "2,2'-azotoluene", "1,1'-azonaphthalene") names two copies of the parent
// joined by -N=N-, as "azobenzene" does: the multiplied form
// ("azobis(methane)") says the same with its count written, and its rules
// place the locants or ask for them. Only the hydrides listed are taken:
// other words that start with "azo" are ring names ("azocane", "azocine").
#include "prefixes/symmetricazonames.h"

#include <cstddef>

#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

char Lower(char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c); }

// Whether s from `at` on is the lower-case word w, in any case.
bool IsWordAt(std::string_view s, std::size_t at, std::string_view w) {
  if (s.size() - at != w.size()) return false;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (Lower(s[at + i]) != w[i]) return false;
  return true;
}

bool StartsWithAt(std::string_view s, std::size_t at, std::string_view w) {
  if (s.size() < at + w.size()) return false;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (Lower(s[at + i]) != w[i]) return false;
  return true;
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
  static constexpr std::string_view kParents[] = {
      "methane", "ethane",  "propane", "butane",      "pentane",
      "hexane",  "toluene", "anisole", "naphthalene",
  };
  for (std::string_view p : kParents) {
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
