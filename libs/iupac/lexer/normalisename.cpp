// Normalisation of a chemical name: blanks, case and enclosing quotes.
#include "lexernormalise.h"

#include <cstring>

#include "lexertext.h"

namespace XqIUPAC {

namespace {

// Per byte: what the normalisation must look at besides upper-casing.
enum : unsigned char { kPlain = 0, kBlank = 1, kMaybeKeepsCase = 2 };

struct ByteTables {
  unsigned char upper[256];  // upper-casing of the "C" locale: only a to z
  unsigned char kind[256];
};

constexpr ByteTables MakeByteTables() {
  ByteTables t{};
  for (int b = 0; b < 256; ++b) {
    t.upper[b] = static_cast<unsigned char>(b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b);
    t.kind[b] = kPlain;
  }
  t.kind[static_cast<unsigned char>(' ')] = kBlank;
  t.kind[static_cast<unsigned char>('\t')] = kBlank;
  t.kind[static_cast<unsigned char>('o')] = kMaybeKeepsCase;
  t.kind[static_cast<unsigned char>('s')] = kMaybeKeepsCase;
  return t;
}

constexpr ByteTables kBytes = MakeByteTables();

// The pairs of enclosing quotes, opening character first: straight double
// and single quotes, and the typographic quotes of code page 1252.
bool IsQuotePair(unsigned char open, unsigned char close) {
  return (open == 0x22 && close == 0x22) || (open == 0x27 && close == 0x27) ||
         (open == 0x93 && close == 0x94) || (open == 0x91 && close == 0x92);
}

}  // namespace

std::size_t NormaliseName(const char* name, std::size_t length, char* out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < length;) {
    const auto ch = static_cast<unsigned char>(name[i]);
    const unsigned char kind = kBytes.kind[ch];
    if (kind == kBlank) {
      while (i < length && kBytes.kind[static_cast<unsigned char>(name[i])] == kBlank) ++i;
      if (n > 0) out[n++] = ' ';
      continue;
    }
    // "o-" and "s-" at the start of a word keep their case, so that they
    // stay apart from the element locants "O-" and "S-".
    const bool keepsCase =
        kind == kMaybeKeepsCase && name[i + 1] == '-' && (i == 0 || !IsAsciiLetter(name[i - 1]));
    out[n++] = static_cast<char>(keepsCase ? ch : kBytes.upper[ch]);
    ++i;
  }
  out[n] = '\0';

  if (length > 2 && n >= 2 &&
      IsQuotePair(static_cast<unsigned char>(out[0]),
                  static_cast<unsigned char>(out[n - 1]))) {
    std::memmove(out, out + 1, n - 2);
    n -= 2;
    out[n] = '\0';
  }
  return n;
}

}  // namespace XqIUPAC
