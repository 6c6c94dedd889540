// The alphanumeric order of names: the lower-case letters that count first
// (capitals, digits, marks and "tert-" are skipped), then the numbers
// embedded in the names.

#include "xqiupac/locanttext.h"

namespace XqIUPAC {

// Returns the index of the next letter that counts at or after from, or npos when none is left, so
// a caller resumes at the last hit plus one.
std::size_t FirstSortLetter(const std::string& text, std::size_t from) {
  std::size_t i = from;
  while (i < text.size()) {
    const char c = text[i];
    // Has to come before the letter test, which would otherwise return the 't' of the prefix.
    // Without its hyphen, "tert" counts as ordinary letters.
    if (c == 't' && text.compare(i, 5, "tert-") == 0) {
      i += 5;
      continue;
    }
    if (c >= 'a' && c <= 'z') return i;
    ++i;
  }
  return std::string::npos;
}

std::size_t FirstDigit(const std::string& text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (text[i] >= '0' && text[i] <= '9') return i;
  return std::string::npos;
}

// Walks both names letter by letter; a name that runs out first sorts first. Zero means only that
// the counted letters agree: "2-butanol" and "3-butanol" tie here.
int CompareSortLetters(const std::string& a, const std::string& b) {
  std::size_t i = FirstSortLetter(a), j = FirstSortLetter(b);
  for (;;) {
    if (i == std::string::npos) return j == std::string::npos ? 0 : -1;
    if (j == std::string::npos) return 1;
    if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
    i = FirstSortLetter(a, i + 1);
    j = FirstSortLetter(b, j + 1);
  }
}

namespace {

// The digit run starting at pos: its end, and its significant digits.
std::size_t RunEnd(const std::string& text, std::size_t pos) {
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
  return pos;
}

// Compares two digit runs as numbers, whatever their length.
int CompareRuns(const std::string& a, std::size_t ai, std::size_t ae, const std::string& b,
                std::size_t bi, std::size_t be) {
  while (ai < ae && a[ai] == '0') ++ai;
  while (bi < be && b[bi] == '0') ++bi;
  // With leading zeros gone, the longer run is the larger number, so 10 beats 9 without a
  // conversion that could overflow. Runs of equal length compare correctly as text.
  if (ae - ai != be - bi) return ae - ai < be - bi ? -1 : 1;
  const int c = a.compare(ai, ae - ai, b, bi, be - bi);
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}  // namespace

// Compares number by number, so "2,9" precedes "2,10"; if all shared numbers agree, the name with
// fewer comes first.
int CompareEmbeddedNumbers(const std::string& a, const std::string& b) {
  std::size_t i = FirstDigit(a), j = FirstDigit(b);
  while (i != std::string::npos) {
    if (j == std::string::npos) return 1;
    const std::size_t ie = RunEnd(a, i), je = RunEnd(b, j);
    const int c = CompareRuns(a, i, ie, b, j, je);
    if (c != 0) return c;
    i = FirstDigit(a, ie);
    j = FirstDigit(b, je);
  }
  return j == std::string::npos ? 0 : -1;
}

// Numbers only break ties: "3-ethyl" precedes "2-methyl" because e is before m. Zero does not mean
// identical text, since "N-methyl" and "O-methyl" also tie.
int AlphanumericCompare(const std::string& a, const std::string& b) {
  const int c = CompareSortLetters(a, b);
  return c != 0 ? c : CompareEmbeddedNumbers(a, b);
}

// The first differing pair decides; a list that is a prefix of the other, even an empty one, sorts
// first.
int CompareNameLists(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::size_t k = 0;
  for (;; ++k) {
    if (k == a.size()) return k == b.size() ? 0 : -1;
    if (k == b.size()) return 1;
    const int c = AlphanumericCompare(a[k], b[k]);
    if (c != 0) return c;
  }
}

// Category outranks the name. Entries with equal category and tying names are equivalent, neither
// less than the other.
bool PartRecordLess(const PartEntry& a, const PartEntry& b) {
  const unsigned ca = static_cast<unsigned>(a.category), cb = static_cast<unsigned>(b.category);
  if (ca != cb) return ca < cb;
  return AlphanumericCompare(a.name, b.name) < 0;
}

bool PrefixTextLess(const GroupPrefix& a, const GroupPrefix& b) {
  return AlphanumericCompare(a.prefix, b.prefix) < 0;
}

bool KeyedNameLess(const KeyedName& a, const KeyedName& b) {
  if (a.key != b.key) return a.key < b.key;
  return AlphanumericCompare(a.name, b.name) < 0;
}

}  // namespace XqIUPAC
