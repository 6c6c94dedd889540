// A parent named by the ring position of its second group ("p-xylene",
// "p-menthane", "m-cresol") is a whole compound: groups may be named before
// it ("2-chloro-p-xylene"), but no suffix or ending after it, and the
// terpene words among them are read whole, not as stems.
#include "loop/positionnamedparents.h"

#include <cctype>
#include <cstring>

#include "loop/spelledword.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqtokencode.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The length of the word at p when it begins with stem (lower case), in
// either case; 0 otherwise.
std::size_t WordOnStem(const char* p, const char* stem) {
  if (!SpellsLower(p, stem)) return 0;
  std::size_t n = std::strlen(stem);
  while (IsNameLetter(p[n])) ++n;
  return n;
}

}  // namespace

bool PositionNamedParentEnds(NameLexer& lexer) {
  // A hyphen, or a suffix run on ("p-xylenesulfonic acid"), after the word.
  switch (lexer.PeekToken()) {
    case Token::End:
    case Token::WordSeparator:
    case Token::ComponentSeparator:
    case Token::Comma:
    case Token::OpenParen:
    case Token::CloseParen:
    case Token::CloseBracket:
    case Token::CloseBrace: return true;
    default: break;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "A parent named by ring position (p-menthane, p-cymene, p-xylene) takes no suffix: "
      "name the compound on its ring (5-methyl-2-(propan-2-yl)cyclohexan-1-ol)\n");
  lexer.ReportSyntaxError();
  return false;
}

void TakeCresolateEnding(NameLexer& lexer, TokenCode word, Fragment& parent) {
  if ((word != Word::CRESOL && word != Word::THIOCRESOL) || lexer.PeekToken() != Word::ATE) return;
  XqChem::XqAtomBase* ring = parent.Slot(1);
  if (!ring) return;
  for (XqChem::XqAtomBase& atom : XqChem::XqNbrsOf(*ring)) {
    const unsigned element = atom.GetAtomicNum();
    if ((element == 8 || element == 16) && atom.GetImplicitHCount() == 1) {
      lexer.NextToken();
      atom.SetImplicitHCount(0);
      atom.SetFormalCharge(-1);
      return;
    }
  }
}

// The terpene words are read whole: p-menthane, p-cymene (groups before
// them) and menthol. A word built on their stems with an ending of its own
// fails wherever the lexer first stumbles in it ("p-menthan-3-ol" as the
// locant m); the failure then says which words are read.
bool ExplainTerpeneStemName(const char* name) {
  for (const char* p = name; *p; ++p) {
    if (p != name && IsNameLetter(p[-1])) continue;
    std::size_t n = WordOnStem(p, "menth");
    if (n == 0) n = WordOnStem(p, "cymen");
    if (n == 0 || IsWordLower(p, n, "menthane") || IsWordLower(p, n, "cymene") ||
        IsWordLower(p, n, "menthol"))
      continue;
    XqSystem::XqGlobalErrorHandler.Warning(
        "Names built on the stems of p-menthane and p-cymene (p-menthan-3-ol, p-menth-1-ene, "
        "menthyl) are not read; of them only p-menthane, p-cymene and menthol are\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
