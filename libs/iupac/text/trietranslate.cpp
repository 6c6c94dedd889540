// Longest-key translation over a constant trie.
#include "xqiupac/xqtranslate.h"

namespace XqIUPAC {

// Translates markup by replacing, at each position, the longest key found in the trie, and copies
// one character where no key fits. The walk moves to a child after a match and to a sibling
// otherwise, remembering the last result passed. Results count from 1, so 0 means no match.
std::string TrieTranslate(const char* markup, const TrieNode* nodes, const char* const* texts) {
  std::string out;
  const char* p = markup;
  while (*p) {
    if (*p == ';') {
      out += "; ";
      ++p;
      if (*p == ' ') ++p;
      continue;
    }
    unsigned best = 0;
    std::size_t best_length = 0;
    std::size_t matched = 0;
    unsigned node = 0;
    for (;;) {
      const TrieNode& n = nodes[node];
      const char c = p[matched];
      // A '$' node without a child is an end marker: it matches before a semicolon or the
      // terminator and consumes neither.
      if (n.character == '$' && n.child == 0) {
        if (c == '\0' || c == ';') {
          best = n.result;
          best_length = matched;
          break;
        }
      } else if (c != '\0' && n.character == static_cast<unsigned char>(c)) {
        ++matched;
        if (n.result) {
          best = n.result;
          best_length = matched;
        }
        if (n.child == 0) break;
        node = n.child;
        continue;
      }
      if (n.sibling == 0) break;
      node = n.sibling;
    }
    if (best) {
      out += texts[best - 1];
      p += best_length;
    } else {
      out += *p++;
    }
  }
  return out;
}

}  // namespace XqIUPAC
