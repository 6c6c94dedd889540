// A hyphen after bis or tris stands where the brackets of the multiplied
// prefix belong: "tris-hydroxymethyl" means three hydroxymethyl groups, and
// read as it stands tris would take the hydroxy alone.
#include "bistrisscope.h"

#include <cctype>
#include <cstddef>
#include <utility>

namespace XqIUPAC {

namespace {

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool StartsWithWord(const std::string& s, std::size_t at, const char* word) {
  for (std::size_t i = 0; word[i]; ++i) {
    if (at + i >= s.size() || std::tolower(static_cast<unsigned char>(s[at + i])) != word[i]) {
      return false;
    }
  }
  return true;
}

// The end of the run of letters that follows bis- or tris- at start, when
// the run ends in "yl" before a hyphen, a blank or the end; else npos.
std::size_t BracketableRunEnd(const std::string& s, std::size_t start) {
  std::size_t end = start;
  while (end < s.size() && IsLetter(s[end])) ++end;
  if (end - start < 4 || !StartsWithWord(s, end - 2, "yl")) return std::string::npos;
  if (end < s.size() && s[end] != '-' && s[end] != ' ') return std::string::npos;
  return end;
}

}  // namespace

bool BracketHyphenedBisTris(const std::string& name, std::string& out) {
  std::string text;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (i > 0 && IsLetter(name[i - 1])) continue;
    std::size_t after = 0;
    if (StartsWithWord(name, i, "bis-")) {
      after = i + 4;
    } else if (StartsWithWord(name, i, "tris-")) {
      after = i + 5;
    } else {
      continue;
    }
    const std::size_t end = BracketableRunEnd(name, after);
    if (end == std::string::npos) continue;
    text.append(name, copied, after - 1 - copied);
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

}  // namespace XqIUPAC
