// Helpers of the name lexer tests: run the lexer over a text and record each
// token with the cursor offset after it.
#ifndef TESTS_IUPAC_LEXER_TEST_UTIL_H
#define TESTS_IUPAC_LEXER_TEST_UTIL_H

#include <cstddef>
#include <ostream>
#include <vector>

#include "xqiupac/xqnamelexer.h"

namespace XqTest {

using XqIUPAC::NameLexer;
using XqIUPAC::TokenCode;

// One token read: its code and the cursor's offset from the start of the
// normalised text after it was read.
struct Step {
  TokenCode code;
  std::ptrdiff_t offset;
  bool operator==(const Step&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Step& step) {
  return out << "{" << step.code << ", " << step.offset << "}";
}

// Reads tokens until the end (7), nothing (0) or `limit` tokens.
inline std::vector<Step> LexSteps(const char* name, std::size_t limit = 32) {
  NameLexer lexer(name);
  const char* start = lexer.GetPosition();
  std::vector<Step> steps;
  while (steps.size() < limit) {
    const TokenCode code = lexer.NextToken();
    steps.push_back({code, lexer.GetPosition() - start});
    if (code == 0 || code == 7) break;
  }
  return steps;
}

// The codes alone, until the end (7, included) or nothing (0, included).
inline std::vector<TokenCode> LexCodes(const char* name, std::size_t limit = 32) {
  std::vector<TokenCode> codes;
  for (const Step& step : LexSteps(name, limit)) codes.push_back(step.code);
  return codes;
}

// The first token alone.
inline Step FirstStep(const char* name) { return LexSteps(name, 1).front(); }

}  // namespace XqTest

#endif  // TESTS_IUPAC_LEXER_TEST_UTIL_H
