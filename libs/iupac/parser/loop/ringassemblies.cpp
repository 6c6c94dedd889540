// Ring assemblies named with "bi", "ter" or "quater" and a ring word
// ("2,2'-bithiophene", "terthiophene", "bi(cyclohexyl)",
// "1,1'-bi(bicyclo[2.2.1]heptane)"). Of them only
// biphenyl and the terphenyls, words of their own, are read; the others are
// told apart here so that their failure says what is not read.
#include <cstring>

#include "loop/ringassemblyjoins.h"
#include "xqchem/xqmolhandle.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

enum class RingWord { None, OneKindOfPlace, SeveralPlaces };

// The ring word at `at`, in parentheses or not: a cycloalkyl, whose ring
// atoms are all alike ("cyclohexyl"; "cyclo[" is a von Baeyer name), a ring
// parent ("thiophene", "pyridine") or a ring stem before "yl" ("pyridyl",
// "naphthyl").
RingWord RingWordAt(const char* at) {
  NameLexer lexer(at);
  TokenCode token = lexer.NextToken();
  if (token == Token::OpenParen) token = lexer.NextToken();
  // "1,1'-bi-2-naphthol": the locants of the ring's own group come first;
  // "2,2'-bi-1H-pyrrole": or the ring's indicated hydrogen.
  if (token == Token::Hyphen) {
    for (TokenCode t = lexer.PeekToken();
         t == Token::Number || t == Token::Comma || t == Token::Prime || t == Token::DoublePrime;
         t = lexer.PeekToken())
      lexer.NextToken();
    token = lexer.NextToken();
    if (token == Word::H) token = lexer.NextToken();
    if (token == Token::Hyphen) token = lexer.NextToken();
  }
  if (token == Word::CYCLO) {
    // bi(cyclohexyl), bicyclopropyl, bi(cyclohexane): the word ends with its
    // "yl" or "ane", before a blank or the hyphen of the locants of a suffix
    // ("bicyclohexyl-4,4'-diol").
    const char* end = at + std::strcspn(at, " ;,-");
    if (end[-1] == ')') --end;
    const bool group = (end - at > 2 && std::strncmp(end - 2, "YL", 2) == 0) ||
                       (end - at > 3 && std::strncmp(end - 3, "ANE", 3) == 0) ||
                       (end - at > 7 && std::strncmp(end - 7, "YLIDENE", 7) == 0);
    return group && lexer.PeekToken() != Token::OpenBracket ? RingWord::OneKindOfPlace
                                                            : RingWord::None;
  }
  // bi(bicyclo[2.2.1]heptane), bi(spiro[4.5]decane): a von Baeyer or spiro
  // ring, whose places are not all alike.
  const bool vonBaeyer = token == Word::BI && lexer.PeekToken() == Word::CYCLO;
  if (vonBaeyer) lexer.NextToken();
  if ((vonBaeyer || token == Word::SPIRO) && lexer.PeekToken() == Token::OpenBracket)
    return RingWord::SeveralPlaces;
  // The ring word ends the name, or its "e", "yl", "ium" or "ol" follows
  // ("bithiophene", "bipyridyl", "bipyridinium", "bi-2-naphthol"), not a
  // longer word that begins with a ring's letters ("bibenzonium").
  auto endsWord = [](TokenCode t) {
    return t == Token::End || t == Token::WordSeparator || t == Token::Hyphen ||
           t == Token::CloseParen || t == Token::CloseBracket || t == Token::CloseBrace;
  };
  const TokenCode next = lexer.NextToken();
  const TokenCode after = lexer.PeekToken();
  const bool withEnding =
      (next == Word::E || next == Word::YL || next == Word::IUM || next == Word::OL) &&
      endsWord(after);
  if (!endsWord(next) && !withEnding) return RingWord::None;
  if (token == Word::NAPHTH || PrefixClass(token) == PrefixKind::RingStemYl)
    return RingWord::SeveralPlaces;
  XqChem::XqGraphMol scratch;
  return BuildParentRing(*scratch, token, 0) ? RingWord::SeveralPlaces : RingWord::None;
}

}  // namespace

unsigned RingAssemblyCountAt(const char* at, bool& joinNamed) {
  struct Prefix {
    const char* text;
    unsigned count;
  };
  static constexpr Prefix kPrefixes[] = {{"BI", 2}, {"TER", 3}, {"QUATER", 4}};
  if (!at) return 0;
  for (const Prefix& prefix : kPrefixes) {
    const std::size_t n = std::strlen(prefix.text);
    if (std::strncmp(at, prefix.text, n) != 0) continue;
    const RingWord ring = RingWordAt(at + n);
    if (ring == RingWord::None) continue;
    joinNamed = ring == RingWord::OneKindOfPlace;
    return prefix.count;
  }
  return 0;
}

bool NameParser::ReportRingAssembly() {
  const char* at = m_lexer.GetPosition();
  bool joinNamed = false;
  const unsigned count = RingAssemblyCountAt(at, joinNamed);
  if (count == 0) return false;
  // Locants before the word ("2,2'-", or the slip "2,2-") name the join.
  const bool located = joinNamed || Scope()->count > 0 || m_lexer.FollowsText("-");
  if (count == 2 && located) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Ring assemblies named with \"bi\" are not read (2,2'-bipyridine, 1,1'-binaphthyl); "
        "of them only biphenyl is\n");
  } else if (count == 2) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Ring assemblies named with \"bi\" are not read (2,2'-bipyridine, 1,1'-binaphthyl); "
        "of them only biphenyl is; this name also lacks the locants of the rings' join\n");
  } else {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Ring assemblies named with \"ter\" or \"quater\" are not read "
        "(2,2':5',2''-terthiophene); of them only o-, m- and p-terphenyl are\n");
  }
  m_lexer.ReportSyntaxError();
  return true;
}

bool ReportAssemblyJoinLocants(const char* at) {
  if (!at || *at != ':') return false;
  // The locant sets: numbers, commas, primes and colons up to the hyphen.
  const char* p = at;
  while (*p == ':' || *p == ',' || *p == '\'' || (*p >= '0' && *p <= '9')) ++p;
  if (*p != '-') return false;
  // ("1,1':4',1''-terphenyl": p-terphenyl, a word of its own.)
  bool joinNamed = false;
  if (RingAssemblyCountAt(p + 1, joinNamed) == 0 && std::strncmp(p + 1, "TERPHENYL", 9) != 0)
    return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Ring assemblies whose joins are named by locant sets with \":\" are not read "
      "(2,2':6',2''-terpyridine, 2,2':5',2''-terthiophene); of them only o-, m- and "
      "p-terphenyl are\n");
  return true;
}

}  // namespace XqIUPAC
