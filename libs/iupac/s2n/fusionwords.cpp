// The prefix and base words of fusion components.
#include <cstddef>

#include "xqiupac/fusionnames.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {
namespace {

// Turns component names into the words of a fusion name: FusionPrefix gives the word of an
// attached component with its joining vowel, and FusionBaseName gives the word of the base with
// its elision flag. Both edit a copy of the name through ordered tables in which the first
// matching row wins, and a name that matches no row passes unchanged.
struct Replacement {
  const char* from;
  const char* to;
  int styleFlag;  // 0: always; n: only under style flag n
};

// Replaces the first listed text found in name; the rest stays unchanged.
// Returns the entry used, or null.
const Replacement* ReplaceFirst(std::string& name, const Replacement* table, std::size_t rows,
                                NamingStyle style) {
  // Table order decides, not the position in the name, so a longer text with its own form must
  // precede the text it contains: 1-benzofuran gives [1]benzofur only because its row comes before
  // benzofuran and furan.
  for (std::size_t i = 0; i < rows; ++i) {
    const Replacement& r = table[i];
    if (r.styleFlag != 0 && !StyleFlag(style, r.styleFlag)) continue;
    const std::size_t at = name.find(r.from);
    if (at == std::string::npos) continue;
    name.replace(at, std::string(r.from).size(), r.to);
    return &r;
  }
  return nullptr;
}

const Replacement kPrefixForms[] = {
    {"1-benzofuran", "[1]benzofur", 0},
    {"2-benzofuran", "[2]benzofur", 0},
    {"anthracen", "anthr", 0},
    {"acenaphthylen", "acenaphth", 3},
    {"benzofuran", "benzofur", 0},
    {"furan", "fur", 0},
    {"imidazol", "imidaz", 0},
    {"isobenzofuran", "isobenzofur", 0},
    {"naphthalen", "naphth", 0},
    {"phenanthren", "phenanthr", 0},
    {"pyridin", "pyrid", 0},
    {"pyrimidin", "pyrimid", 0},
    {"perylen", "peryl", 3},
    {"thiophen", "thien", 0},
};

// Names of bases that take brackets (or, under style flag 15, hyphens)
// around their leading locants.
const char* const kLocantBases[] = {
    "1,5-naphthyridin",  "1,6-naphthyridin",  "1,7-naphthyridin",  "1,8-naphthyridin",
    "2,6-naphthyridin",  "2,7-naphthyridin",  "1,7-phenanthrolin", "1,8-phenanthrolin",
    "1,9-phenanthrolin", "1,10-phenanthrolin", "2,7-phenanthrolin", "2,8-phenanthrolin",
    "2,9-phenanthrolin", "3,7-phenanthrolin", "3,8-phenanthrolin", "4,7-phenanthrolin",
};

// The as-indacen row must stay before s-indacen, which it contains: in the other order as-indacen
// would become a-s-indacen.
const Replacement kBaseForms[] = {
    {"1-benzofuran", "[1]benzofuran", 0},
    {"2-benzofuran", "[2]benzofuran", 0},
    {"as-indacen", "-as-indacen", 0},
    {"s-indacen", "-s-indacen", 0},
};

}  // namespace

std::string FusionPrefix(const RingPartName& component, char& vowel, NamingStyle style) {
  // With a simple multiplier the stem is used as it stands and the table is skipped.
  if (component.simpleMultiplier != 0) {
    vowel = component.stem == "benz" ? 'o' : 'a';
    return component.stem;
  }
  vowel = 'o';
  std::string name = component.name;
  const Replacement* used =
      ReplaceFirst(name, kPrefixForms, sizeof kPrefixForms / sizeof kPrefixForms[0], style);
  if (used != nullptr && std::string(used->to) == "anthr") vowel = 'a';
  return name;
}

std::string FusionBaseName(const RingPartName& component, bool& elide, NamingStyle style) {
  const std::string& source = component.name;
  // Decided on the name as given, because brackets or hyphens added below would hide its first
  // letter.
  elide = StyleFlag(style, StyleFlags::TraditionalNames) && !source.empty() &&
          (source[0] == 'a' || source[0] == 'i');
  std::string name = source;
  for (const char* base : kLocantBases) {
    const std::string from(base);
    const std::size_t at = name.find(from);
    if (at == std::string::npos) continue;
    // Only the first hyphen parts the locants from the rest: 1,10-phenanthrolin gives
    // [1,10]phenanthrolin, or -1,10-phenanthrolin under AcdNames.
    const std::size_t dash = from.find('-');
    const std::string locants = from.substr(0, dash);
    const std::string rest = from.substr(dash + 1);
    const std::string to = StyleFlag(style, StyleFlags::AcdNames) ? "-" + locants + "-" + rest
                                                                  : "[" + locants + "]" + rest;
    name.replace(at, from.size(), to);
    return name;
  }
  ReplaceFirst(name, kBaseForms, sizeof kBaseForms / sizeof kBaseForms[0], style);
  return name;
}

}  // namespace XqIUPAC
