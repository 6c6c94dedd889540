// Locants: one position of a name (2, 4a, 3', N, N1, 3-O, alpha, m) read
// into a LocantCode, and comma-separated lists of them into the queue.
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

namespace {

// The family of a token that starts a locant, 0 for any other token.
std::uint32_t LocantFamilyOfToken(TokenCode token) {
  switch (token) {
    case Word::C: return LocantFamily::C;
    case Word::N: return LocantFamily::N;
    case Word::O: return LocantFamily::O;
    case Word::P: return LocantFamily::P;
    case Word::S: return LocantFamily::S;
    case Word::SE: return LocantFamily::Se;
    case Word::TE: return LocantFamily::Te;
    case Word::M: return LocantFamily::Meta;
    case Token::Alpha:
    case Word::A: return LocantFamily::Alpha;
    case Token::Beta:
    case Word::B: return LocantFamily::Beta;
    case Token::Gamma: return LocantFamily::Gamma;
    case Token::Delta: return LocantFamily::Delta;
    case Token::Epsilon: return LocantFamily::Epsilon;
    default: return 0;
  }
}

// The element families of the heteroatom form 3-O, 6-N, 2'-S.
std::uint32_t HeteroatomFamilyOfToken(TokenCode token) {
  switch (token) {
    case Word::N: return LocantFamily::N;
    case Word::O: return LocantFamily::O;
    case Word::P: return LocantFamily::P;
    case Word::S: return LocantFamily::S;
    case Word::SE: return LocantFamily::Se;
    case Word::TE: return LocantFamily::Te;
    default: return 0;
  }
}

// Whether the O or P of "1-p-tolyl", "2-o-toluidino" is the o- or p- prefix
// of a word that only follows those prefixes, not the oxygen or phosphorus
// locant of the heteroatom form (the lexer does not keep the letter's case).
// The acyl words stay with the oxygen: "2-O-toluoyl" is the sugar ester.
// The cursor stands on the hyphen after the letter and is put back.
bool RingPositionPrefixAhead(NameLexer& lexer, std::uint32_t family) {
  if (family != LocantFamily::O && family != LocantFamily::P) return false;
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  const TokenCode word = lexer.PeekToken();
  lexer.SetPosition(saved);
  switch (word) {
    case Word::ANISAL:
    case Word::ANISYL:
    case Word::ANISIDINO:
    case Word::TOLUIDINO:
    case Word::PHENETIDINO:
    case Word::CRESYL:
    case Word::CUMENYL:
    case Word::PHENETYL:
    case Word::TOLYL: return true;
    case Word::ANISOYL:
    case Word::TOLUOYL:
    case Word::TOLUYL: return family == LocantFamily::P;
    default: return false;
  }
}

constexpr LocantCode WithNumber(LocantCode code, std::int32_t n) {
  return (code & ~0x00ffff00u) | ((static_cast<std::uint32_t>(n) & 0xffffu) << 8);
}

}  // namespace

LocantCode NameParser::ParseLocant(bool hydrogenMayFollow) {
  NameLexer& lexer = m_lexer;
  std::int32_t n = 0;
  LocantCode code = 0;
  bool heteroatomForm = false;

  // A superscript number "~n~"; false when it is broken (tokens stay read).
  auto readTildeNumber = [&]() {
    lexer.NextToken();
    if (lexer.NextToken() != Token::Number) return false;
    n = lexer.GetNumber();
    if (n < 0 || n > 0xffff || lexer.NextToken() != Token::Tilde) return false;
    code = WithNumber(code, n);
    return true;
  };

  // A number beyond the 16 bits of the code names no position: cut to its
  // low bits it would name another one (65537 is no locant 1).
  const char* start = lexer.GetPosition();
  auto tooLarge = [&]() { return n < 0 || n > 0xffff; };
  const TokenCode first = lexer.PeekToken();
  if (first == Token::Number) {
    lexer.NextToken();
    n = lexer.GetNumber();
    if (tooLarge()) {
      lexer.SetPosition(start);
      return 0;
    }
    code = NumericLocant(static_cast<std::uint32_t>(n));
    heteroatomForm = lexer.PeekToken() == Token::Hyphen;
  } else {
    const std::uint32_t family = LocantFamilyOfToken(first);
    if (family == 0) return 0;
    code = MakeLocant(family);
    lexer.NextToken();
    const TokenCode next = lexer.PeekToken();
    if (next == Token::Number) {
      lexer.NextToken();
      n = lexer.GetNumber();
      if (tooLarge()) {
        lexer.SetPosition(start);
        return 0;
      }
      code = WithNumber(code, n);
    } else if (next == Token::Tilde) {
      if (!readTildeNumber()) return 0;
    }
  }

  if (!heteroatomForm) {
    // One suffix at most: primes, or a letter after a number.
    const char* beforeSuffix = lexer.GetPosition();
    const TokenCode suffix = lexer.PeekToken();
    std::uint32_t letter = 0;
    std::uint32_t primes = 0;
    bool half = false;  // "BR": only the B is a letter
    switch (suffix) {
      case Token::Prime: primes = 1; break;
      case Token::DoublePrime: primes = 2; break;
      case Token::TriplePrime: primes = 3; break;
      case Word::A: letter = n ? 1 : 0; break;
      case Word::B: letter = n ? 2 : 0; break;
      case Word::C: letter = n ? 3 : 0; break;
      case Word::D: letter = n ? 4 : 0; break;
      case Word::E: letter = n ? 5 : 0; break;
      case Word::H: letter = n && !hydrogenMayFollow ? 8 : 0; break;
      case Word::BR:
        letter = n ? 2 : 0;
        half = true;
        break;
      default: break;
    }
    if (primes == 0 && letter == 0) return code;
    if (half) {
      lexer.SetPosition(beforeSuffix + 1);
    } else {
      lexer.NextToken();
    }
    code |= (letter << 4) | primes;
    if (n == 0) {
      const TokenCode next = lexer.PeekToken();
      if (next == Token::Number) {
        lexer.NextToken();
        n = lexer.GetNumber();
        if (tooLarge()) {
          lexer.SetPosition(start);
          return 0;
        }
        code = WithNumber(code, n);
      } else if (next == Token::Tilde) {
        if (!readTildeNumber()) return 0;
      }
      return code;
    }
    if (lexer.PeekToken() != Token::Hyphen) return code;
  }

  // Heteroatom form: 3-O-methyl, 2'-O-, 6-N-.
  const char* remembered = lexer.GetPosition();
  lexer.NextToken();  // the hyphen
  const std::uint32_t family = HeteroatomFamilyOfToken(lexer.NextToken());
  if (family != 0) {
    LocantCode hetero = (code & 0x00ffffffu) | (family << 24);
    const char* afterElement = lexer.GetPosition();
    const TokenCode prime = lexer.NextToken();
    if (prime == Token::Prime) {
      hetero |= 1;
    } else if (prime == Token::DoublePrime) {
      hetero |= 2;
    } else {
      lexer.SetPosition(afterElement);
    }
    const TokenCode after = lexer.PeekToken();
    if (after == Token::Comma) return hetero;
    if (after == Token::Hyphen && !RingPositionPrefixAhead(lexer, family)) return hetero;
  }
  lexer.SetPosition(remembered);
  return code;
}

bool NameParser::ParseLocantList() {
  LocantCode locant = ParseLocant(false);
  if (locant == 0) return m_lexer.ReportSyntaxError();
  QueueLocant(locant);
  m_locantListLength = 1;
  while (m_lexer.PeekToken() == Token::Comma) {
    m_lexer.NextToken();
    locant = ParseLocant(false);
    if (locant == 0) return m_lexer.ReportSyntaxError();
    QueueLocant(locant);
    ++m_locantListLength;
  }
  return true;
}

}  // namespace XqIUPAC
