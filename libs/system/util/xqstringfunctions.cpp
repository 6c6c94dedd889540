// Case folding, blank trimming, joining and splitting of strings.
#include "xqsystem/xqconvert.h"

namespace XqSystem {

namespace {

// Returns changed copies of strings or splits them into pieces, leaving the input as it is. The
// public functions are thin: vector and list overloads share the templates Join, Split and
// SplitQuoted, and both trimming functions share Trim with different tests. Case folding changes
// ASCII letters only and does not depend on the locale.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the leading and trailing characters that drop says go.
template <class Drop>
std::string Trim(const std::string& text, Drop drop) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && drop(text[begin])) ++begin;
  while (end > begin && drop(text[end - 1])) --end;
  // If every character is dropped, begin meets end and the result is empty.
  return text.substr(begin, end - begin);
}

// The separator follows every part, the last one included: "a" and "b" with "," give "a,b,".
template <class Container>
std::string Join(const Container& parts, const std::string& separator) {
  std::string out;
  for (const std::string& part : parts) {
    out += part;
    out += separator;
  }
  return out;
}

// A run of delimiters counts as one, so no empty pieces arise: ",a,,b" gives "a" and "b". With no
// delimiters the whole text is one piece.
template <class Container>
bool Split(Container& out, const std::string& text, const std::string& delims) {
  out.clear();
  std::size_t pos = 0;
  for (;;) {
    const std::size_t start = text.find_first_not_of(delims, pos);
    if (start == std::string::npos) return true;
    const std::size_t end = text.find_first_of(delims, start);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      return true;
    }
    out.push_back(text.substr(start, end - start));
    // Stays on the delimiter; the next search skips it together with any that follow.
    pos = end;
  }
}

// Like Split, but a quote character that opens a piece protects the delimiters up to its partner.
// The quotes stay in the piece, and a quote in the middle of a piece has no special meaning.
template <class Container>
bool SplitQuoted(Container& out, const std::string& text, const std::string& delims,
                 const std::string& quotes) {
  out.clear();
  // Tested before the delimiters, so empty text succeeds even without any.
  if (text.empty()) return true;
  if (delims.empty()) return false;
  std::size_t start = text.find_first_not_of(delims);
  while (start != std::string::npos) {
    std::size_t searchFrom = start;
    const char c = text[start];
    if (quotes.find(c) != std::string::npos && start + 1 < text.size()) {
      const std::size_t close = text.find(c, start + 1);
      // Without a closing partner the rest of the text becomes the last piece.
      if (close == std::string::npos) {
        out.push_back(text.substr(start));
        return true;
      }
      // The piece runs on to the next delimiter after the closing quote, so characters directly
      // behind that quote still belong to it.
      searchFrom = close;
    }
    const std::size_t end = text.find_first_of(delims, searchFrom);
    if (end == std::string::npos) {
      out.push_back(text.substr(start));
      return true;
    }
    out.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(delims, end);
  }
  return true;
}

} // namespace

std::string XqToLowerAscii(const std::string& text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string XqToUpperAscii(const std::string& text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string XqTrimBlanks(const std::string& text) { return Trim(text, IsBlank); }

// Tabs are kept, unlike in XqTrimBlanks.
std::string XqTrimSpaces(const std::string& text) {
  return Trim(text, [](char c) { return c == ' '; });
}

std::string XqCollapseBlanks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  bool inRun = false;
  for (char c : text) {
    if (IsBlank(c)) {
      inRun = true;
      continue;
    }
    // The space is written only when another character follows the run. A leading run therefore
    // shrinks to one space instead of vanishing: "  a \t b " becomes " a b".
    if (inRun) out += ' ';
    inRun = false;
    out += c;
  }
  return out; // a trailing run is dropped
}

std::string XqCopyString(const std::string& text) { return text; }

std::string XqJoinStrings(const std::list<std::string>& parts, const std::string& separator) {
  return Join(parts, separator);
}

std::string XqJoinStrings(const std::vector<std::string>& parts, const std::string& separator) {
  return Join(parts, separator);
}

bool XqSplitString(std::vector<std::string>& out, const std::string& text, const std::string& delims) {
  return Split(out, text, delims);
}

bool XqSplitString(std::list<std::string>& out, const std::string& text, const std::string& delims) {
  return Split(out, text, delims);
}

bool XqSplitStringQuoted(std::vector<std::string>& out, const std::string& text,
                         const std::string& delims, const std::string& quotes) {
  return SplitQuoted(out, text, delims, quotes);
}

bool XqSplitStringQuoted(std::list<std::string>& out, const std::string& text,
                         const std::string& delims, const std::string& quotes) {
  return SplitQuoted(out, text, delims, quotes);
}

} // namespace XqSystem
