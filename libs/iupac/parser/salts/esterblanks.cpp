// Esters written without the blank between the alkyl group and the anion
// ("ethylacetate", "ethyl2-ethylacetate", "tert-butyl(R)-3-vinylpyrrolidine-
// 1-carboxylate", "monoethylterephthalate"). Read as one word, the alkyl
// would become a substituent of the acid; where the text leaves no other
// sensible reading, the blank is put back before the name is parsed.
#include "salts/esterblanks.h"

#include <cctype>
#include <cstring>

namespace XqIUPAC {

namespace {

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether text[0..n) equals the lower-case word w, ignoring case.
bool SameWord(const char* text, std::size_t n, const char* w) {
  if (std::strlen(w) != n) return false;
  for (std::size_t i = 0; i < n; ++i)
    if (Lower(text[i]) != w[i]) return false;
  return true;
}

// The saturated alkyl stems, amyl's included.
constexpr const char* kAlkylStems[] = {"meth",    "eth",      "prop",    "but",      "pent",
                                       "hex",     "hept",     "oct",     "non",      "dec",
                                       "undec",   "dodec",    "tridec",  "tetradec", "pentadec",
                                       "hexadec", "heptadec", "octadec", "am"};

// The anions on whose one or two carbons an alkyl group could only lengthen
// the chain.
constexpr const char* kShortAnions[] = {"formate", "acetate", "methanoate", "ethanoate",
                                        "methanesulfonate"};

// The length of the saturated alkyl stem at text (meth, eth ... octadec),
// 0 for none.
std::size_t AlkylStem(const char* text, std::size_t n) {
  std::size_t best = 0;
  for (const char* stem : kAlkylStems) {
    const std::size_t k = std::strlen(stem);
    if (k <= n && k > best && SameWord(text, k, stem)) best = k;
  }
  return best;
}

// The length of an unlocated saturated alkyl prefix ending in "yl" at text
// (ethyl, isopropyl, tert-butyl, n-hexyl), 0 for none.
std::size_t AlkylPrefix(const char* text, std::size_t n) {
  static constexpr const char* kBranch[] = {"n-", "iso", "i-", "sec-", "s-", "tert-", "t-"};
  std::size_t start = 0;
  for (const char* b : kBranch) {
    const std::size_t k = std::strlen(b);
    if (k < n && SameWord(text, k, b)) {
      start = k;
      break;
    }
  }
  const std::size_t stem = AlkylStem(text + start, n - start);
  if (stem == 0) return 0;
  const std::size_t end = start + stem;
  if (end + 2 > n || Lower(text[end]) != 'y' || Lower(text[end + 1]) != 'l') return 0;
  return end + 2;
}

// A parenthesised R/S descriptor list followed by a hyphen at text:
// "(R)-", "(S)-", "(2R,3S)-".
bool IsConfigurationList(const char* text, std::size_t n) {
  if (n < 4 || text[0] != '(') return false;
  std::size_t i = 1;
  bool letter = false;
  for (; i < n && text[i] != ')'; ++i) {
    const char c = text[i];
    if (c == 'R' || c == 'S') {
      letter = true;
    } else if (!IsDigit(c) && c != ',' && c != '\'') {
      return false;
    }
  }
  return letter && i + 1 < n && text[i + 1] == '-';
}

// Whether a replacement prefix ("oxa", "thia", "aza", "sila") ends at
// text + end: the stem after it names a chain with heteroatoms in it
// ("3,6-dioxaoctyl"), which on the anion's carbon would again only lengthen
// the chain.
bool ReplacementPrefixEndsAt(const char* text, std::size_t end) {
  static constexpr const char* kPrefixes[] = {"oxa",  "thia",  "aza",    "sila",   "selena",
                                              "bora", "germa", "stanna", "phospha"};
  for (const char* prefix : kPrefixes) {
    const std::size_t m = std::strlen(prefix);
    if (end >= m && SameWord(text + end - m, m, prefix)) return true;
  }
  return false;
}

// Whether a substituted saturated alkyl group ends straight before the
// anion word at text + k ("2-chloroethyl", "2-ethylhexyl",
// "2-(2-butoxyethoxy)ethyl"): text[0..k) ends in an alkyl stem and "yl", and
// the stem follows the end of a prefix (o, y, l), a locant or a bracket
// (-, )), or a replacement prefix ("3,6-dioxaoctyl"). A ring ("cyclohexyl",
// "bicyclo[2.2.1]heptyl") or a multiplier ("dimethyl") before the stem does
// not.
bool SubstitutedAlkylEndsAt(const char* text, std::size_t k) {
  if (k < 4 || Lower(text[k - 2]) != 'y' || Lower(text[k - 1]) != 'l') return false;
  std::size_t stem = 0;
  for (const char* s : kAlkylStems) {
    const std::size_t m = std::strlen(s);
    if (m > stem && k >= m + 3 && SameWord(text + k - 2 - m, m, s)) stem = m;
  }
  if (stem == 0) return false;
  const std::size_t before = k - 2 - stem;  // the first character of the stem
  const char c = Lower(text[before - 1]);
  if (c != 'o' && c != 'y' && c != 'l' && c != '-' && c != ')' &&
      !ReplacementPrefixEndsAt(text, before))
    return false;
  // A bare locant before the stem is no substituent ("2-methylacetate" is
  // propanoate, the methyl on the acid's carbon).
  bool named = false;
  for (std::size_t i = 0; i < before && !named; ++i)
    named = std::isalpha(static_cast<unsigned char>(text[i])) != 0;
  if (!named) return false;
  return !(before >= 5 && SameWord(text + before - 5, 5, "cyclo"));
}

bool EndsWithAte(const char* text, std::size_t n) {
  return n > 3 && Lower(text[n - 3]) == 'a' && Lower(text[n - 2]) == 't' &&
         Lower(text[n - 1]) == 'e';
}

// Where the blank goes in the first word text[0..n), 0 for no ester cue.
std::size_t EsterBlankPosition(const char* text, std::size_t n) {
  if (!EndsWithAte(text, n)) return 0;
  // An unlocated alkyl before formate or acetate, their systematic names or
  // methanesulfonate (ethylacetate, ethylethanoate, ethylmethanesulfonate):
  // on the acid's one or two carbons the alkyl could only lengthen the
  // chain, so it is the ester's group.
  if (const std::size_t k = AlkylPrefix(text, n)) {
    for (const char* anion : kShortAnions)
      if (SameWord(text + k, n - k, anion)) return k;
  }
  // "mono" and an alkyl before the anion: monoethylterephthalate.
  if (n > 4 && SameWord(text, 4, "mono")) {
    if (const std::size_t k = AlkylPrefix(text + 4, n - 4)) {
      if (4 + k + 3 < n && std::isalpha(static_cast<unsigned char>(text[4 + k]))) return 4 + k;
    }
  }
  // An "yl" straight before a locant or a configuration: ethyl2-ethylacetate,
  // tert-butyl(R)-3-vinylpyrrolidine-1-carboxylate.
  int depth = 0;
  for (std::size_t i = 0; i + 2 < n; ++i) {
    const char c = text[i];
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') --depth;
    if (depth != 0 || i < 2 || Lower(c) != 'y' || Lower(text[i + 1]) != 'l') continue;
    const char* rest = text + i + 2;
    const std::size_t left = n - i - 2;
    if (IsDigit(rest[0]) || IsConfigurationList(rest, left)) return i + 2;
  }
  // Else a substituted alkyl before the short anions (2-chloroethylacetate,
  // 2-ethylhexylformate), as languages that write esters as one word give
  // them: on the anion's carbon the group would again only lengthen the
  // chain.
  for (const char* anion : kShortAnions) {
    const std::size_t a = std::strlen(anion);
    if (n > a && SameWord(text + n - a, a, anion) && SubstitutedAlkylEndsAt(text, n - a))
      return n - a;
  }
  return 0;
}

}  // namespace

bool InsertEsterBlank(const char* name, std::string& out) {
  const char* blank = std::strchr(name, ' ');
  const std::size_t n = blank ? static_cast<std::size_t>(blank - name) : std::strlen(name);
  const std::size_t at = EsterBlankPosition(name, n);
  if (at == 0) return false;
  out.assign(name, at);
  out += ' ';
  out += name + at;
  return true;
}

}  // namespace XqIUPAC
