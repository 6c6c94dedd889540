// "di-2-propenyl", "di-2-ethylhexyl", "tri-2-chloroethyl": before a class
// word or an anion word, di or tri followed by a locant and a group counts
// copies of the located group ("bis(2-propenyl) trisulfide",
// "tris(2-chloroethyl) phosphate"), the form of the CAS headings
// ("Trisulfide, di-2-propenyl"); so too before amine run into the word
// ("di-2-butylamine" is bis(butan-2-yl)amine). A multiplier before a locant
// has no other reading: the locant cannot be the parent's, as the group
// ends the word or only the nitrogen follows it.
#include "prefixes/locatedgroupcopies.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "loop/spelledword.h"
#include "xqsystem/xqascii.h"

namespace XqIUPAC {

namespace {

bool IsLocantDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a word starts at `at`: the start of the name or a blank or an
// opening bracket before it.
bool WordStartsAt(std::string_view s, std::size_t at) {
  return at == 0 || s[at - 1] == ' ' || s[at - 1] == '(' || s[at - 1] == '[' || s[at - 1] == '{';
}

// Whether the letters of s from `from` to `to` end in `tail` (lower case),
// in either case.
bool LettersEndIn(std::string_view s, std::size_t from, std::size_t to, std::string_view tail) {
  return XqSystem::XqEndsWithLowerAscii(s.substr(from, to - from), tail);
}

// Whether the first group of the letters from `from` to `to`, up to its
// "yl", ends in a chain stem, alone or with "en" or "yn" ("ethyl",
// "propenyl", "chloroethyl", "ethylhexyl"). After a ring group
// ("di-2-furylmethylamine") the multiplier may count copies of the ring
// group on the group after it, di(furan-2-yl)methyl.
bool FirstGroupEndsInChainStem(std::string_view s, std::size_t from, std::size_t to) {
  std::size_t yl = from;
  while (yl + 1 < to && ((s[yl] | 0x20) != 'y' || (s[yl + 1] | 0x20) != 'l')) ++yl;
  if (LettersEndIn(s, from, yl, "en") || LettersEndIn(s, from, yl, "yn")) yl -= 2;
  for (std::string_view stem :
       {"meth", "eth", "prop", "but", "pent", "hex", "hept", "oct", "non", "dec", "icos"}) {
    if (LettersEndIn(s, from, yl, stem)) return true;
  }
  return false;
}

// The end of the located group that starts at `at` ("2-propenyl"): one
// locant, a hyphen and letters ending in "yl" that end the word, or a chain
// group that "amine" or "ammonium" ends ("di-2-butylamine": the copies are
// the nitrogen's groups; `onNitrogen` tells so); npos otherwise.
std::size_t LocatedGroupEnd(std::string_view s, std::size_t at, bool& onNitrogen) {
  onNitrogen = false;
  std::size_t i = at;
  while (i < s.size() && IsLocantDigit(s[i])) ++i;
  if (i == at || i - at > 2 || i >= s.size() || s[i] != '-') return std::string_view::npos;
  const std::size_t letters = ++i;
  while (i < s.size() && IsNameLetter(s[i])) ++i;
  if (i < s.size() && s[i] != ' ') return std::string_view::npos;
  for (std::string_view ending : {std::string_view("ylamine"), std::string_view("ylammonium")}) {
    if (!LettersEndIn(s, letters, i, ending)) continue;
    i -= ending.size() - 2;
    if (!FirstGroupEndsInChainStem(s, letters, i)) return std::string_view::npos;
    onNitrogen = true;
    break;
  }
  if (i - letters < 4 || !LettersEndIn(s, letters, i, "yl")) return std::string_view::npos;
  return i;
}

// Whether the multiplier at `start` follows nitrogen locants as many as its
// copies, alone at the start of the word ("N,N-di-2-butylacetamide"): the
// locants take the multiplier, so the locant after it is the group's own.
bool FollowsNitrogenLocants(std::string_view s, std::size_t start, unsigned copies) {
  if (start < 2 || s[start - 1] != '-') return false;
  std::size_t from = start - 1;
  unsigned nitrogens = 0;
  while (from > 0 && !WordStartsAt(s, from)) {
    const char c = s[from - 1];
    if ((c | 0x20) == 'n') {
      ++nitrogens;
    } else if (c != ',' && c != '\'') {
      return false;
    }
    --from;
  }
  return nitrogens == copies;
}

// The end of the first "yl" in the letters from `from` to `to`, in either
// case; npos where there is none.
std::size_t YlEnd(std::string_view s, std::size_t from, std::size_t to) {
  for (std::size_t k = from; k + 1 < to; ++k)
    if ((s[k] | 0x20) == 'y' && (s[k + 1] | 0x20) == 'l') return k + 2;
  return std::string_view::npos;
}

// The end of the chain group that starts at `at` after nitrogen locants
// ("2-butyl" in "N,N-di-2-butylacetamide"): one locant, a hyphen and a
// chain group up to its first "yl", with the parent after it naming no
// further group ("2-ethylhexylacetamide" leaves open where the group
// ends); npos otherwise.
std::size_t GroupEndBeforeParent(std::string_view s, std::size_t at) {
  std::size_t i = at;
  while (i < s.size() && IsLocantDigit(s[i])) ++i;
  if (i == at || i - at > 2 || i >= s.size() || s[i] != '-') return std::string_view::npos;
  const std::size_t letters = i + 1;
  const std::size_t wordEnd = std::min(s.find(' ', letters), s.size());
  const std::size_t parent = YlEnd(s, letters, wordEnd);
  if (parent == std::string_view::npos || parent - letters < 4 || parent >= wordEnd ||
      (!IsNameLetter(s[parent]) && s[parent] != '-') ||
      !FirstGroupEndsInChainStem(s, letters, wordEnd) ||
      YlEnd(s, parent, wordEnd) != std::string_view::npos) {
    return std::string_view::npos;
  }
  return parent;
}

// Whether the group before `start` ends in "yl", run into the multiplier
// ("N-methyldi-2-butylamine": the methyl is the nitrogen's too).
bool FollowsGroupOnNitrogen(std::string_view s, std::size_t start) {
  return start >= 2 && (s[start - 2] | 0x20) == 'y' && (s[start - 1] | 0x20) == 'l';
}

}  // namespace

bool BracketLocatedGroupCopies(std::string_view name, std::string& out) {
  std::string text;
  std::size_t copied = 0;
  // The hyphen after the multiplier, with a digit after it, is the cue.
  for (std::size_t h = name.find('-', 2); h != std::string_view::npos && h + 1 < name.size();
       h = name.find('-', h + 1)) {
    if (!IsLocantDigit(name[h + 1])) continue;
    const char i = static_cast<char>(name[h - 1] | 0x20);
    if (i != 'i') continue;
    const char d = static_cast<char>(name[h - 2] | 0x20);
    std::size_t start = std::string_view::npos;
    const char* multiplied = nullptr;
    if (d == 'd') {
      start = h - 2;
      multiplied = "bis(";
    } else if (d == 'r' && h >= 3 && (name[h - 3] | 0x20) == 't') {
      start = h - 3;
      multiplied = "tris(";
    } else {
      continue;
    }
    bool onNitrogen = false;
    std::size_t end = LocatedGroupEnd(name, h + 1, onNitrogen);
    // "N,N-di-2-butylacetamide": the nitrogen locants name the copies'
    // places, the parent follows the group in the same word.
    if (end == std::string_view::npos && FollowsNitrogenLocants(name, start, d == 'd' ? 2 : 3)) {
      end = GroupEndBeforeParent(name, h + 1);
      onNitrogen = end != std::string_view::npos;
    }
    if (end == std::string_view::npos) continue;
    // "N-methyl-di-2-butylamine", "N-methyldi-2-butylamine": after the
    // nitrogen's other groups the copies are still the nitrogen's.
    const bool afterNitrogenGroup =
        onNitrogen && start > 0 && (name[start - 1] == '-' || FollowsGroupOnNitrogen(name, start));
    if (!WordStartsAt(name, start) && !afterNitrogenGroup) continue;
    text.append(name, copied, start - copied);
    // Keep the case of the multiplier's first letter ("Di-2-propenyl").
    std::string word = multiplied;
    if (name[start] >= 'A' && name[start] <= 'Z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
    text += word;
    text.append(name, h + 1, end - (h + 1));
    text += ')';
    copied = end;
    h = end;
  }
  if (copied == 0) return false;
  text.append(name, copied, std::string_view::npos);
  out = std::move(text);
  return true;
}

}  // namespace XqIUPAC
