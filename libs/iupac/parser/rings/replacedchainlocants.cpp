// Suffix locants between the replacement prefixes and the alkane stem of a
// replaced chain ("3-oxa-1,5-pentanediol", "3,6-dioxa-1,8-octanediamine"):
// the order of the older and CAS-style names, where "1,5-pentanediol" puts
// the suffix's locants before the stem. They are read only when the ending
// after the stem takes exactly that many, so a locant list that means
// anything else is left to the rules that fail on it.
#include "rings/replacedchainlocants.h"

#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/suffixrows_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

void ReadSuffixLocantsBeforeReplacedStem(NameLexer& lexer, std::vector<LocantCode>& locants) {
  const char* text = lexer.GetPosition();
  if (*text < '1' || *text > '9' || text[-1] != '-') return;
  const char* p = text;
  std::vector<LocantCode> read;
  for (;;) {
    unsigned number = 0;
    while (*p >= '0' && *p <= '9' && number < 1000)
      number = number * 10 + static_cast<unsigned>(*p++ - '0');
    if (number == 0) return;
    read.push_back(NumericLocant(number));
    if (*p == '-') break;
    if (*p != ',') return;
    ++p;
  }
  lexer.SetPosition(p + 1);
  locants = std::move(read);
}

bool SuffixLocantsFitReplacedChainEnding(NameLexer& lexer, std::size_t count) {
  if (count == 0) return true;
  const char* start = lexer.GetPosition();
  bool fits = false;
  if (lexer.NextToken() == Word::AN) {
    if (lexer.PeekToken() == Word::E) lexer.NextToken();
    const TokenCode t = lexer.NextToken();
    std::size_t counted = 1;
    if (t == Word::DI) counted = 2;
    if (t == Word::TRI) counted = 3;
    if (t == Word::TETR && lexer.NextToken() == Word::A) counted = 4;
    // "dioic", "dioyl": one ending for the groups at both chain ends.
    const unsigned row = ChainSuffixRowOf(t).kind;
    if (row == ChainSuffix::BothEndsAcid || row == ChainSuffix::BothEndsAcylHalide ||
        row == ChainSuffix::BothEndsImidoyl)
      counted = 2;
    const bool suffix = t != Token::End && t != Token::Hyphen && t != Token::WordSeparator &&
                        t != Token::ComponentSeparator && t != Word::EN && t != Word::YN &&
                        !IsMultiplierToken(t);
    fits = counted == count && (counted > 1 || suffix);
  }
  lexer.SetPosition(start);
  return fits;
}

}  // namespace XqIUPAC
