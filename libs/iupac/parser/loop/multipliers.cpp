// Multiplying prefixes: a run of stems (PENT A COS A) read into one number.
#include <cstring>

#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// Reads a run of number stems by adding their values, where each stem must be of a higher place
// than the one before it: units, then tens, then hundreds. One lookup gives a stem's value, place
// and vowel rule, and ParseMultiplier walks the lexer over the tokens with it. It stops just past
// the last stem and leaves that stem's closing A unread, so the suffix parser and the lookahead
// test step over the A themselves.
enum class Place { Units, Tens, Hundreds };

struct MultiplierStem {
  unsigned value;
  Place place;
  bool needsA;     // the connecting vowel "A" must follow
  bool firstOnly;  // only as the first component (UNDEC)
};

// The stems of composite multipliers; false for any other token.
bool LookUpStem(TokenCode token, MultiplierStem& stem) {
  switch (token) {
    case Word::HEN: stem = {1, Place::Units, false, false}; return true;
    case Word::DO: stem = {2, Place::Units, false, false}; return true;
    case Word::TRI: stem = {3, Place::Units, false, false}; return true;
    case Word::TETR: stem = {4, Place::Units, true, false}; return true;
    case Word::PENT: stem = {5, Place::Units, true, false}; return true;
    case Word::HEX: stem = {6, Place::Units, true, false}; return true;
    case Word::HEPT: stem = {7, Place::Units, true, false}; return true;
    case Word::OCT: stem = {8, Place::Units, true, false}; return true;
    case Word::NON: stem = {9, Place::Units, true, false}; return true;
    case Word::DEC: stem = {10, Place::Tens, true, false}; return true;
    case Word::UNDEC: stem = {11, Place::Tens, true, true}; return true;
    case Word::ICOS: stem = {20, Place::Tens, true, false}; return true;
    case Word::COS: stem = {20, Place::Tens, true, false}; return true;
    case Word::TRIACONT: stem = {30, Place::Tens, true, false}; return true;
    case Word::TETRACONT: stem = {40, Place::Tens, true, false}; return true;
    case Word::PENTACONT: stem = {50, Place::Tens, true, false}; return true;
    case Word::HEXACONT: stem = {60, Place::Tens, true, false}; return true;
    case Word::HEPTACONT: stem = {70, Place::Tens, true, false}; return true;
    case Word::OCTACONT: stem = {80, Place::Tens, true, false}; return true;
    case Word::NONACONT: stem = {90, Place::Tens, true, false}; return true;
    case Word::HECT: stem = {100, Place::Hundreds, true, false}; return true;
    case Word::DICT: stem = {200, Place::Hundreds, true, false}; return true;
    case Word::TRICT: stem = {300, Place::Hundreds, true, false}; return true;
    case Word::TETRACT: stem = {400, Place::Hundreds, true, false}; return true;
    case Word::PENTACT: stem = {500, Place::Hundreds, true, false}; return true;
    case Word::HEXACT: stem = {600, Place::Hundreds, true, false}; return true;
    case Word::HEPTACT: stem = {700, Place::Hundreds, true, false}; return true;
    case Word::OCTACT: stem = {800, Place::Hundreds, true, false}; return true;
    case Word::NONACT: stem = {900, Place::Hundreds, true, false}; return true;
    default: return false;
  }
}

}  // namespace

// False for MONO and DI, which ParseMultiplier reads before it consults the table, so callers have
// to test for those two themselves.
bool IsMultiplierToken(TokenCode token) {
  MultiplierStem stem;
  return LookUpStem(token, stem);
}

// Returns 0, with the lexer back at the start, when the first token is no multiplier. PENT A COS A
// before another word gives 5 + 20 = 25.
unsigned NameParser::ParseMultiplier() {
  NameLexer& lexer = m_lexer;
  const char* start = lexer.GetPosition();
  TokenCode token = lexer.NextToken();
  if (token == Word::MONO) {
    // "monoxime": the o of mono is also the first letter of oxime.
    const char* after = lexer.GetPosition();
    if (std::strncmp(after, "XIME", 4) == 0) lexer.SetPosition(after - 1);
    return 1;
  }
  if (token == Word::DI) return 2;
  unsigned sum = 0;
  unsigned lowest = 1;
  const char* resume = lexer.GetPosition();
  for (;;) {
    MultiplierStem stem;
    // A stem that does not fit ends the run instead of failing it. After TRI the bound is 10, so
    // DEC makes 13, while a second TRI is left unread and the result is 3.
    if (!LookUpStem(token, stem) || (stem.firstOnly && sum > 0) || stem.value < lowest) {
      lexer.SetPosition(sum == 0 ? start : resume);
      return sum;
    }
    sum += stem.value;
    const char* afterStem = lexer.GetPosition();
    resume = afterStem;
    if (stem.needsA) {
      // Without its A a stem can only end the number: HEX before YL gives 6, and YL is handed
      // back.
      if (lexer.NextToken() != Word::A) {
        lexer.SetPosition(afterStem);
        return sum;
      }
    }
    // The bound 1000 exceeds every value in the table, so no stem can follow a hundreds stem.
    lowest = stem.place == Place::Units ? 10 : stem.place == Place::Tens ? 100 : 1000;
    token = lexer.NextToken();
  }
}

bool NameParser::IsPlainAfterNextToken() {
  const char* saved = m_lexer.GetPosition();
  m_lexer.NextToken();
  const TokenCode next = m_lexer.PeekToken();
  bool plain = true;
  if (next == Token::Hyphen || next == Word::MONO || next == Word::DI) {
    plain = false;
  } else if (IsMultiplierToken(next)) {
    // "octatetraene": a multiplier from tetra on keeps its "a" before the
    // ene or yne it counts.
    if (ParseMultiplier() >= 4 && m_lexer.PeekToken() == Word::A) m_lexer.NextToken();
    const TokenCode after = m_lexer.PeekToken();
    plain = after != Word::EN && after != Word::YN;
  }
  // Takes back the skipped token, the multiplier and its A together, so the caller sees no
  // movement.
  m_lexer.SetPosition(saved);
  return plain;
}

bool NameParser::ParseSuffixMultiplier() {
  if (m_lexer.PeekToken() == Token::Hyphen) {
    m_lexer.NextToken();
    if (!ParseLocantList() || !m_lexer.Expect(Token::Hyphen)) return false;
  }
  const TokenCode token = m_lexer.PeekToken();
  if (token == Word::DI) {
    m_lexer.NextToken();
    Scope()->multiplier = 2;
  } else if (token == Word::TRI) {
    // TRI is taken alone here, since ParseMultiplier would go on and add a tens stem that follows
    // it.
    m_lexer.NextToken();
    Scope()->multiplier = 3;
  } else if (IsMultiplierToken(token)) {
    const unsigned n = ParseMultiplier();
    // A token from the table can still give less than 3: HEN alone is 1 and DO alone is 2.
    if (n < 3) return m_lexer.ReportSyntaxError();
    Scope()->multiplier = n;
    if (m_lexer.PeekToken() == Word::A) m_lexer.NextToken();
  }
  // With no multiplier written, the scope keeps the count it already had.
  return ParseParentSuffix();
}

}  // namespace XqIUPAC
