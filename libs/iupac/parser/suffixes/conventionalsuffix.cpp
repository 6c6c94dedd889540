// Trivially named ring parents whose unlocated suffix has a conventional
// place other than the first free position: flavanone and isoflavanone are
// the 4-ones, flavanol is flavan-3-ol. Chromanone is read as the 4-one by
// usage and as the 2-one (a lactone) by the lowest locant: it fails, and
// so does an unlocated -one or -ol on a trivially named purine.
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool NameParser::QueueConventionalSuffixLocant(TokenCode word) {
  const NameScope* scope = Scope();
  if (scope->count != 0 || scope->multiplier != 1) return true;
  const TokenCode suffix = m_lexer.PeekToken();
  unsigned position = 0;
  if (suffix == Word::ONE && (word == Word::FLAVAN || word == Word::ISOFLAVAN)) {
    position = 4;
  } else if (suffix == Word::OL && word == Word::FLAVAN) {
    position = 3;
  } else if ((suffix == Word::ONE && word == Word::CHROMAN) ||
             ((suffix == Word::ONE || suffix == Word::OL) && IsTrivialPurineWord(word))) {
    // The purines' ring carbons that could take it hold their =O or are
    // C8; "xanthinol" is a trade name, no hydroxyxanthine.
    XqSystem::XqGlobalErrorHandler.Warning(
        "Ring name without locants: the position of its suffix is not defined\n");
    return false;
  }
  if (position != 0) QueueLocant(NumericLocant(position));
  return true;
}

}  // namespace XqIUPAC
