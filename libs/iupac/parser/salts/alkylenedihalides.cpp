// "propylene dichloride" is 1,2-dichloropropane, "ethylene dicyanide"
// succinonitrile, "ethylene diazide" 1,2-diazidoethane, "ethylene
// diisocyanide" 1,2-diisocyanoethane: a counted halide or pseudohalide word
// after ethylene or propylene names one group on each carbon of the
// alkylene, as "propane-1,2-diyl dichloride" does. The older names without
// the count mean the same compounds ("ethylene chloride" is 1,2-dichloroethane,
// "propylene bromide" 1,2-dibromopropane, "ethylene cyanide" succinonitrile).
// Read as the alkene beside halide ions, the name has no cation to balance
// them.
#include "salts/alkylenedihalides.h"

#include "xqiupac/parserwords_generated.h"
#include "xqiupac/xqtokencode.h"

namespace XqIUPAC {

bool HalidesAfterAlkylene(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  lexer.NextToken();
  bool follows = lexer.NextToken() == Token::WordSeparator;
  if (follows) {
    TokenCode word = lexer.NextToken();
    if (word == Word::DI) word = lexer.NextToken();
    follows = (word == Word::FLUORIDE || word == Word::CHLORIDE || word == Word::BROMIDE ||
               word == Word::IODIDE || word == Word::CYANIDE || word == Word::AZIDE ||
               word == Word::ISOCYANIDE) &&
              lexer.PeekToken() == Token::End;
  }
  lexer.SetPosition(saved);
  return follows;
}

}  // namespace XqIUPAC
