// "(N,N-dimethylamino)", "(N-ethyl-N-methylamino)": in a bracket that the
// amino group closes, the N locants of the groups before it name the amino
// nitrogen itself, which takes them all. Left in the locant queue they
// would name a nitrogen of the parent outside the bracket, which the second
// of two has no place on.
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

void NameParser::KeepNitrogenLocantsOnBracketAmino() {
  NameScope& scope = *Scope();
  if (InOutermostScope() || !scope.pending ||
      (scope.kind != Token::CloseParen && scope.kind != Token::CloseBracket &&
       scope.kind != Token::CloseBrace) ||
      m_lexer.PeekToken() != scope.kind) {
    return;
  }
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    if (!r->atom || r->kind != 1 || LocantFamilyOf(r->locant) != LocantFamily::N ||
        LocantPrimes(r->locant) != 0)
      return;
  }
  for (PendingAttachment* r = scope.pending; r; r = r->next) r->locant = 0;
}

}  // namespace XqIUPAC
