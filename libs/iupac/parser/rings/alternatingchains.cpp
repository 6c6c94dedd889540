// Chains of alternating atoms named by the "a" convention: disiloxane
// (H3Si-O-SiH3), trisiloxane, disilathiane, disilaselenane. The silicon
// atoms take the odd positions, the chalcogen the even ones. (Disilazane is
// left out: unlocated prefixes would reach its NH before the silicons.)
#include <cstring>
#include <vector>

#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

namespace {

bool StartsWith(const char* p, const char* text) {
  for (; *text; ++p, ++text)
    if (*p != *text) return false;
  return true;
}

}  // namespace

bool NameParser::ParseAlternatingChainParent(std::vector<ReplacementPrefix>& records) {
  const char* p = m_lexer.GetPosition();
  // Tried at every word: most start with none of the counts below, whose
  // first two letters tell them apart (DI, TRI, TETRA, PENTA, HEXA).
  const bool countLetters = (p[0] == 'D' && p[1] == 'I') ||
                            (p[0] == 'T' && (p[1] == 'R' || p[1] == 'E')) ||
                            ((p[0] == 'P' || p[0] == 'H') && p[1] == 'E');
  if (!countLetters) return false;
  static const struct {
    const char* text;
    unsigned value;
  } kCounts[] = {{"DI", 2}, {"TRI", 3}, {"TETRA", 4}, {"PENTA", 5}, {"HEXA", 6}};
  unsigned count = 0;
  for (const auto& c : kCounts) {
    if (StartsWith(p, c.text) && StartsWith(p + std::strlen(c.text), "SIL")) {
      count = c.value;
      p += std::strlen(c.text) + 3;
      break;
    }
  }
  if (count == 0) return false;
  // The other element, with the "a" of sila kept before a consonant.
  static const struct {
    const char* text;
    unsigned element;
  } kOthers[] = {{"OX", 8}, {"ATHI", 16}, {"ASELEN", 34}, {"ATELLUR", 52}};
  unsigned element = 0;
  for (const auto& o : kOthers) {
    if (StartsWith(p, o.text) && StartsWith(p + std::strlen(o.text), "AN")) {
      element = o.element;
      p += std::strlen(o.text);
      break;
    }
  }
  if (element == 0) return false;
  const unsigned n = 2 * count - 1;
  FragmentPtr chain = BuildCarbonChain(*m_mol, n, false);
  if (!chain) return false;
  for (unsigned i = 1; i <= n; ++i)
    records.push_back({i % 2 ? 14u : element, NumericLocant(i), 0, 0});
  m_parent = std::move(chain);
  m_lexer.SetPosition(p);
  return true;
}

}  // namespace XqIUPAC
