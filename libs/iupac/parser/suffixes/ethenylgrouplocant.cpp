// The locant 1 before "ethenyl" or "ethynyl": the two-carbon group has its
// double or triple bond in one place only, so a locant written before it
// names the place of the group on its parent ("1-ethynylnaphthalene",
// "1-ethenylcyclohexanol"), as "2-ethynylpyridine" does, and not the bond,
// which "1-propynyl" would.
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

bool NameParser::LocantOneBeforeTwoCarbonGroup(unsigned length, bool cyclic, unsigned times,
                                               unsigned endingList) {
  if (length != 2 || cyclic || times != 1 || endingList != 0) return false;
  const NameScope& scope = *Scope();
  if (scope.count != 1 || !scope.tail || !IsPlainNumericLocant(scope.tail->locant) ||
      LocantNumber(scope.tail->locant) != 1) {
    return false;
  }
  const char* at = m_lexer.GetPosition();
  m_lexer.NextToken();
  const bool group = m_lexer.PeekToken() == Word::YL;
  m_lexer.SetPosition(at);
  return group;
}

}  // namespace XqIUPAC
