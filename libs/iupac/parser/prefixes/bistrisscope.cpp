// A hyphen after bis or tris stands where the brackets of the multiplied
// prefix belong: "tris-hydroxymethyl" means three hydroxymethyl groups, and
// read as it stands tris would take the hydroxy alone. Written without the
// hyphen ("trishydroxymethyl", "bischloromethyl") a simple prefix followed
// by an alkyl group means the same: bis and tris multiply compound prefixes
// only, never a lone hydroxy or chloro. Likewise "di" and "tri" after as
// many copies of one locant before a simple prefix and "methyl"
// ("1,1-dihydroxymethyl-ethylamino"): a methyl group has one position, never
// written, so the locants are the parent's, one for each hydroxymethyl group.
#include "prefixes/bistrisscope.h"

#include <cctype>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "loop/spelledword.h"

namespace XqIUPAC {

namespace {

bool StartsWithWord(std::string_view s, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i]; ++i) {
    if (at + i >= s.size() || std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) {
      return false;
    }
  }
  return true;
}

// The end of the run of letters that follows bis- or tris- at start, when
// the run ends in "yl" before a hyphen, a blank or the end; else npos.
std::size_t BracketableRunEnd(std::string_view s, std::size_t start) {
  std::size_t end = start;
  while (end < s.size() && IsNameLetter(s[end])) ++end;
  if (end - start < 4 || !StartsWithWord(s, end - 2, "yl")) return std::string::npos;
  if (end < s.size() && s[end] != '-' && s[end] != ' ') return std::string::npos;
  return end;
}

// The end of a simple prefix followed by an alkyl group ("hydroxymethyl",
// "chloroethyl") at start, when more of the name follows it; else npos. The
// alkyl must end its group: "methylene" or "ethylidene" are other groups.
std::size_t CompoundPrefixEnd(std::string_view s, std::size_t start) {
  static const char* const kSimple[] = {"hydroxy", "chloro",  "bromo",    "fluoro",
                                        "iodo",    "amino",   "mercapto", "cyano",
                                        "nitro",   "carboxy", "methoxy",  "ethoxy"};
  static const char* const kAlkyl[] = {"methyl", "ethyl", "propyl", "butyl"};
  for (const char* simple : kSimple) {
    if (!StartsWithWord(s, start, simple)) continue;
    const std::size_t at = start + std::strlen(simple);
    for (const char* alkyl : kAlkyl) {
      if (!StartsWithWord(s, at, alkyl)) continue;
      const std::size_t end = at + std::strlen(alkyl);
      if (end >= s.size() || StartsWithWord(s, end, "en") || StartsWithWord(s, end, "id")) {
        return std::string::npos;
      }
      return end;
    }
  }
  return std::string::npos;
}

// The start of the list of two or more numeric locants ("1,1", "2,3'")
// that ends just before the hyphen at hyphen, and their count; npos where
// the text before the hyphen is no such list standing at the start of a
// prefix.
std::size_t LocantListStart(std::string_view s, std::size_t hyphen, unsigned& count) {
  std::size_t start = hyphen;
  count = 1;
  bool digit = false;
  while (start > 0) {
    const char c = s[start - 1];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '\'') {
      if (!digit) return std::string::npos;
    } else if (c == ',') {
      if (!digit) return std::string::npos;
      digit = false;
      ++count;
    } else {
      break;
    }
    --start;
  }
  if (!digit || count < 2 || !(s[start] >= '0' && s[start] <= '9')) return std::string::npos;
  if (start > 0 && s[start - 1] != '-' && s[start - 1] != '(' && s[start - 1] != '[' &&
      s[start - 1] != '{' && s[start - 1] != ' ') {
    return std::string::npos;
  }
  return start;
}

// Whether the locants of the list from start to the hyphen at end are all
// one position ("1,1", "2,2,2").
bool SameLocantRepeated(std::string_view s, std::size_t start, std::size_t end) {
  const std::size_t comma = s.find(',', start);
  const std::string_view first = s.substr(start, comma - start);
  for (std::size_t at = start; at < end;) {
    std::size_t next = s.find(',', at);
    if (next == std::string_view::npos || next > end) next = end;
    if (s.substr(at, next - at) != first) return false;
    at = next + 1;
  }
  return true;
}

// Whether "bis" or "tris" stands anywhere in the name, in any case: a
// search for its s, fast on the long run of names without one.
bool HasBisOrTris(std::string_view name) {
  for (const char s : {'s', 'S'}) {
    const char* at = name.data();
    const char* end = name.data() + name.size();
    while (const void* found = std::memchr(at, s, static_cast<std::size_t>(end - at))) {
      const char* p = static_cast<const char*>(found);
      const std::size_t before = static_cast<std::size_t>(p - name.data());
      if (before >= 2 && (p[-1] | 0x20) == 'i') {
        const char b = static_cast<char>(p[-2] | 0x20);
        if (b == 'b' || (b == 'r' && before >= 3 && (p[-3] | 0x20) == 't')) return true;
      }
      at = p + 1;
    }
  }
  return false;
}

}  // namespace

bool BracketHyphenedBisTris(std::string_view name, std::string& out) {
  if (!HasBisOrTris(name)) return false;
  std::string text;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Most letters start neither word: the first two decide.
    const char first = static_cast<char>(name[i] | 0x20);
    const char second = i + 1 < name.size() ? static_cast<char>(name[i + 1] | 0x20) : '\0';
    if (!(first == 'b' && second == 'i') && !(first == 't' && second == 'r')) continue;
    if (i > 0 && IsNameLetter(name[i - 1])) continue;
    std::size_t after = 0;
    if (StartsWithWord(name, i, "bis")) {
      after = i + 3;
    } else if (StartsWithWord(name, i, "tris")) {
      after = i + 4;
    } else {
      continue;
    }
    const bool hyphened = after < name.size() && name[after] == '-';
    if (hyphened) ++after;
    std::size_t end = hyphened ? BracketableRunEnd(name, after) : std::string::npos;
    if (end == std::string::npos) end = CompoundPrefixEnd(name, after);
    if (end == std::string::npos) continue;
    text.append(name, copied, (hyphened ? after - 1 : after) - copied);
    text += '(';
    text.append(name, after, end - after);
    text += ')';
    copied = end;
    i = end;
  }
  if (copied == 0) return false;
  text.append(name, copied, std::string::npos);
  out = std::move(text);
  return true;
}

bool BracketLocatedMethylCopies(std::string_view name, std::string& out) {
  // A list of two or more locants has a comma.
  if (name.find(',') == std::string_view::npos) return false;
  std::string text;
  std::size_t copied = 0;
  for (std::size_t i = 1; i + 3 < name.size(); ++i) {
    if (name[i] != '-' || !(name[i - 1] >= '0' && name[i - 1] <= '9')) continue;
    const std::size_t at = i + 1;
    unsigned copies = 0;
    std::size_t after = 0;
    if (StartsWithWord(name, at, "di")) {
      copies = 2;
      after = at + 2;
    } else if (StartsWithWord(name, at, "tri")) {
      copies = 3;
      after = at + 3;
    } else {
      continue;
    }
    // One position repeated, as a methyl group's would be ("1,1-"): the
    // parent's position of each copy. Other lists ("2,4-dichloromethyl-
    // benzene") may name the simple prefixes on the parent.
    unsigned locants = 0;
    const std::size_t start = LocantListStart(name, i, locants);
    if (start == std::string::npos || locants != copies || !SameLocantRepeated(name, start, i))
      continue;
    // The simple prefix and the methyl, with more of the word after it.
    const std::size_t end = CompoundPrefixEnd(name, after);
    if (end == std::string::npos || !StartsWithWord(name, end - 6, "methyl")) continue;
    if (name[end] == ' ' || name[end] == ',' || name[end] == ';') continue;
    text.append(name, copied, at - copied);
    text += copies == 2 ? "bis(" : "tris(";
    text.append(name, after, end - after);
    text += ')';
    copied = end;
    i = end - 1;
  }
  if (copied == 0) return false;
  text.append(name, copied, std::string::npos);
  out = std::move(text);
  return true;
}

}  // namespace XqIUPAC
