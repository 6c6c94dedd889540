// Two alkyl groups run together before aniline: the nitrogen's pair.
#include "prefixes/anilinealkylruns.h"

#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

bool AlkylRunBeforeAniline(NameLexer& lexer, const NameScope& scope,
                           const XqChem::XqAtomBase* bracketGroup) {
  const PendingAttachment* only = scope.pending;
  if (scope.outer || !only || only->next || scope.resolved || scope.count != 0 || !only->atom ||
      only->atom == bracketGroup || only->kind != 1 || only->multiplied ||
      (only->locant != Role::FirstWithHydrogens && only->locant != 0) ||
      !IsAcyclicAlkylGroup(only->atom)) {
    return false;
  }
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) word = lexer.NextToken();  // "methylbutyl-aniline"
  bool aniline = word == Word::ANILINE;
  if (aniline) {
    // The end of the name, of its component, or a blank before a salt's
    // word ("methylbutylaniline hydrochloride").
    const TokenCode after = lexer.NextToken();
    aniline =
        after == Token::End || after == Token::WordSeparator || after == Token::ComponentSeparator;
  }
  lexer.SetPosition(saved);
  return aniline;
}

}  // namespace XqIUPAC
