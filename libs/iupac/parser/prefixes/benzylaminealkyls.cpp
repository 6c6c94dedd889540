// "dimethylbenzylamine" is N,N-dimethylbenzylamine by use: the catalogues
// and the literature write the tertiary amine so. Read on the ring, the two
// methyls would have no places; on the alpha carbon a chemist writes
// "alpha,alpha-dimethylbenzylamine". A single alkyl ("methylbenzylamine")
// may as well be the alpha carbon's and keeps the ring's rule.
// Two cycloalkyl groups before "methylamine" have no such usage: the
// tertiary amine and the primary one on the dicyclohexylmethyl group are
// both named so, and the name fails.
#include "prefixes/benzylaminealkyls.h"

#include "loop/peekword.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool TwoAlkylsBeforeBenzylamine(NameLexer& lexer, const NameScope& scope,
                                const XqChem::XqAtomBase* bracketGroup) {
  if (scope.resolved || scope.count != 0 || !scope.pending) return false;
  unsigned records = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant) || r->atom == bracketGroup ||
        !IsAcyclicAlkylGroup(r->atom)) {
      return false;
    }
    ++records;
  }
  return records == 2 && PeekWordPast(lexer, Token::Hyphen) == Word::AMINE;
}

bool CycloalkylCopiesBeforeMethylamine(NameLexer& lexer, const NameScope& scope,
                                       const XqChem::XqAtomBase* bracketGroup) {
  if (scope.resolved || scope.count != 0 || !scope.pending) return false;
  unsigned records = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant) || r->atom == bracketGroup ||
        !r->multiplied || r->copies != 2 || !IsCycloalkylGroup(r->atom)) {
      return false;
    }
  }
  const TokenCode word = PeekWordPast(lexer, Token::Hyphen);
  if (records != 2 || (word != Word::AMINE && word != Word::AMMONIUM)) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two cycloalkyl groups run together with methyl before the amine: the nitrogen's groups "
      "or the methyl's, the name does not say (write N,N-dicyclohexylmethylamine or "
      "1,1-dicyclohexylmethanamine)\n");
  return true;
}

}  // namespace XqIUPAC
