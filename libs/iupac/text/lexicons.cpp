// The lexicons of the word-replacing translators, generated from the
// <language>lexicon.txt files beside this one.
#include "lexicon.h"

namespace XqIUPAC::Text {
namespace {

#include "xqiupac/text/chineselexicon.inc"
#include "xqiupac/text/danishlexicon.inc"
#include "xqiupac/text/dutchlexicon.inc"
#include "xqiupac/text/frenchlexicon.inc"
#include "xqiupac/text/germanlexicon.inc"
#include "xqiupac/text/greeklexicon.inc"
#include "xqiupac/text/hungarianlexicon.inc"
#include "xqiupac/text/irishlexicon.inc"
#include "xqiupac/text/italianlexicon.inc"
#include "xqiupac/text/polishlexicon.inc"
#include "xqiupac/text/portugueselexicon.inc"
#include "xqiupac/text/romanianlexicon.inc"
#include "xqiupac/text/russianlexicon.inc"
#include "xqiupac/text/slovaklexicon.inc"
#include "xqiupac/text/spanishlexicon.inc"
#include "xqiupac/text/swedishlexicon.inc"
#include "xqiupac/text/welshlexicon.inc"

}  // namespace

// The included tables sit in the unnamed namespace and so have internal linkage; other source
// files reach them through these accessors. Each hands out a reference to a namespace-scope
// object, so nothing is copied and the caller owns nothing.
const Lexicon& ChineseLexicon() { return kChineseLexicon; }
// All accessors share one return type, so pairing a name with another language's table would still
// compile.
const Lexicon& DanishLexicon() { return kDanishLexicon; }
const Lexicon& DutchLexicon() { return kDutchLexicon; }
const Lexicon& FrenchLexicon() { return kFrenchLexicon; }
const Lexicon& GermanLexicon() { return kGermanLexicon; }
const Lexicon& GreekLexicon() { return kGreekLexicon; }
const Lexicon& HungarianLexicon() { return kHungarianLexicon; }
const Lexicon& IrishLexicon() { return kIrishLexicon; }
const Lexicon& ItalianLexicon() { return kItalianLexicon; }
// Japanese has no accessor in this list because its translator runs TrieTranslate over its own
// node and text tables instead of a Lexicon.
const Lexicon& PolishLexicon() { return kPolishLexicon; }
const Lexicon& PortugueseLexicon() { return kPortugueseLexicon; }
const Lexicon& RomanianLexicon() { return kRomanianLexicon; }
const Lexicon& RussianLexicon() { return kRussianLexicon; }
const Lexicon& SlovakLexicon() { return kSlovakLexicon; }
const Lexicon& SpanishLexicon() { return kSpanishLexicon; }
const Lexicon& SwedishLexicon() { return kSwedishLexicon; }
// A further language needs its include above, an accessor here and the declaration in lexicon.h.
const Lexicon& WelshLexicon() { return kWelshLexicon; }

}  // namespace XqIUPAC::Text
