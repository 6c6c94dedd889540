// The one pass over the text shared by every translator from English.
#include "xqiupac/wordtranslator.h"

#include "xqiupac/xqnamemarkup.h"

namespace XqIUPAC {
namespace {

inline unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

inline bool EndsComponent(char c) { return c == '\0' || c == ';'; }

// Length of a well-formed markup escape at p ("\u" and four hexadecimal
// digits), or 0. Such an escape is copied as one unit, so that no key
// rewrites its letters or digits.
inline int EscapeLengthAt(const char* p) {
  if (p[0] != '\\' || p[1] != 'u') return 0;
  return ParseHexCode4(p + 2) >= 0 ? 6 : 0;
}

// First row in [lo, hi) whose key byte at depth is not below c (all keys in
// the range are longer than depth; c may be 256).
std::size_t LowerBound(const WordRow* rows, std::size_t lo, std::size_t hi, std::size_t depth,
                       unsigned c) {
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (Byte(rows[mid].key[depth]) < c)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

}  // namespace

const WordRow* ChooseWordRow(const WordTable& table, const char* text) {
  const WordRow* rows = table.rows;
  std::size_t lo = 0;
  std::size_t hi = table.count;
  const WordRow* chosen = nullptr;
  // Invariant: every row in [lo, hi) has a key that begins with the depth
  // characters of text already read, and is at least depth long.
  for (std::size_t depth = 0; lo < hi; ++depth) {
    // Keys of exactly this length come first; an at-end row before its twin.
    const char next = text[depth];
    bool exactSeen = false;
    while (lo < hi && rows[lo].keyLength == depth) {
      const WordRow& row = rows[lo++];
      if (exactSeen) continue;
      if (!row.atEnd || EndsComponent(next)) {
        chosen = &row;
        exactSeen = true;
      }
    }
    if (next == '\0' || lo >= hi) break;
    const unsigned c = Byte(next);
    const std::size_t first = LowerBound(rows, lo, hi, depth, c);
    const std::size_t last = LowerBound(rows, first, hi, depth, c + 1);
    lo = first;
    hi = last;
  }
  return chosen;
}

std::string TranslateWords(const WordTable& table, const char* text) {
  std::string output;
  std::string component;
  std::string& sink = table.componentBuffer ? component : output;
  const char* p = text;
  while (*p != '\0') {
    if (*p == ';') {
      if (table.componentBuffer) {
        output += component;
        component.clear();
      }
      output += "; ";
      ++p;
      if (*p == ' ') ++p;
      continue;
    }
    if (const int escape = EscapeLengthAt(p)) {
      sink.append(p, static_cast<std::size_t>(escape));
      p += escape;
      continue;
    }
    const WordRow* row = ChooseWordRow(table, p);
    if (row == nullptr) {
      sink += *p++;
      continue;
    }
    if (row->classWord && table.componentBuffer)
      component.insert(0, row->output, row->outputLength);
    else
      sink.append(row->output, row->outputLength);
    p += row->keyLength;
  }
  if (table.componentBuffer) output += component;
  return output;
}

}  // namespace XqIUPAC
