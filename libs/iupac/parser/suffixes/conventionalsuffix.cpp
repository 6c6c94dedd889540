// Trivially named ring parents whose unlocated suffix has a conventional
// place other than the first free position: flavanone and isoflavanone are
// the 4-ones, flavanol is flavan-3-ol. Chromanone is read as the 4-one by
// usage and as the 2-one (a lactone) by the lowest locant: it fails, and
// so does an unlocated -one or -ol on a trivially named purine.
// Toluene, cumene and styrene take a suffix on the ring (o-, m- or p-) or on
// the side chain: "toluenesulfonic acid" is used for the p-isomer and for the
// mixture, "sodium cumenesulfonate" for the ring isomers; without a locant
// the suffix's place is not named.
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// A benzene parent whose side chain takes a suffix as well as its ring does.
bool IsSideChainBenzeneWord(TokenCode word) {
  return word == Word::TOLUENE || word == Word::TOLUOL || word == Word::CUMENE ||
         word == Word::STYRENE;
}

// The token after the parent word begins a suffix or its multiplier, not the
// end of the parent or a locant after a hyphen.
bool SuffixFollows(TokenCode next) {
  switch (next) {
    case Token::End:
    case Token::ComponentSeparator:
    case Token::WordSeparator:
    case Token::Hyphen:
    case Token::CloseParen:
    case Token::CloseBracket:
    case Token::CloseBrace: return false;
    default: return true;
  }
}

}  // namespace

bool NameParser::QueueConventionalSuffixLocant(TokenCode word) {
  const NameScope* scope = Scope();
  if (scope->count != 0) return true;
  const TokenCode suffix = m_lexer.PeekToken();
  // Multiplied too: "toluenedisulfonic acid".
  if (IsSideChainBenzeneWord(word) && SuffixFollows(suffix)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated suffix after a benzene parent with a carbon side chain: its place on the "
        "ring (2-, 3- or 4-) is not named, nor alpha for the side chain\n");
    return false;
  }
  if (scope->multiplier != 1) return true;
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
