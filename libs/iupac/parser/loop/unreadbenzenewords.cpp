// Benzene group words that no rule reads. Each fails where the parse stops
// at it; the message says what is not read and a form that is.
#include "loop/unreadbenzenewords.h"

#include <cstring>

#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool StartsWith(const char* at, const char* text) {
  return std::strncmp(at, text, std::strlen(text)) == 0;
}

// Whether the word at the cursor follows an o-, m- or p- (written out or
// not; the lexer keeps the lower-case "o-" apart from the oxygen locant),
// which gives it the place that it needs.
bool AfterPositionWord(const NameLexer& lexer) {
  for (const char* word :
       {"O-", "o-", "M-", "P-", "ORTHO-", "META-", "PARA-", "ORTHO", "META", "PARA"})
    if (lexer.FollowsText(word)) return true;
  return false;
}

void Say(const char* message) { XqSystem::XqGlobalErrorHandler.Warning("%s", message); }

}  // namespace

bool ReportUnreadBenzeneWord(TokenCode token, const NameLexer& lexer) {
  const char* at = lexer.GetPosition();
  if (!at) return false;
  // "p-phenylene diacetate", "1,4-phenylenebis(methylene)": a ring of two
  // bonds; only the phenylenediamines are words of their own.
  if (token == Word::PHENYLENE) {
    Say("Phenylene groups are not read (1,4-phenylene diacetate, "
        "1,4-phenylenebis(methylene)); of the phenylene words only o-, m- and "
        "p-phenylenediamine are: name the groups on benzene (1,4-diacetoxybenzene, "
        "1,4-bis(bromomethyl)benzene)\n");
    return true;
  }
  // "tolylene", "biphenylylene": "ene" after an aryl group, as in "m-tolylene
  // diisocyanate" and "tolylene-2,4-diisocyanate".
  const bool ylene = (token == Word::EN && StartsWith(at, "ENE") &&
                      (lexer.FollowsText("TOLYL") || lexer.FollowsText("PHENYLYL"))) ||
                     (token == Word::TOLYL && StartsWith(at, "TOLYLENE"));
  if (ylene) {
    Say("Arylene groups named with \"ylene\" (tolylene, biphenylylene) are not read: name the "
        "groups on the ring (2,4-diisocyanato-1-methylbenzene)\n");
    return true;
  }
  // "tricresyl phosphate", "tolyl isocyanate", "anisyl alcohol": the groups
  // take the place of their second group from an o-, m- or p- only.
  const bool positionGroup = token == Word::TOLYL || token == Word::CRESYL ||
                             token == Word::ANISYL || token == Word::CUMENYL ||
                             token == Word::PHENETYL;
  if (positionGroup && !AfterPositionWord(lexer)) {
    Say("The group names two groups on a benzene ring and needs the place of the second: "
        "write o-, m- or p- before it (p-tolyl isocyanate, tri-o-cresyl phosphate)\n");
    return true;
  }
  if (token != Token::None && token != Word::BI) return false;
  // "p-xylylene dibromide", "2,6-xylyl isocyanate", "2,6-xylenyl".
  if (StartsWith(at, "XYLYL") || StartsWith(at, "XYLENYL")) {
    Say("The xylyl and xylylene groups are not read: name the methyl groups on phenyl or "
        "benzene (2,6-dimethylphenyl isocyanate, 1,4-bis(bromomethyl)benzene)\n");
    return true;
  }
  // "xylidine", "4-chloro-3,5-xylenol": the words are read only whole, with
  // the places of their methyl groups ("2,6-xylidine", "3,5-xylenol").
  if (StartsWith(at, "XYLIDIN") || StartsWith(at, "XYLENOL")) {
    Say("The xylidines and xylenols are read only as whole words with the places of their "
        "methyl groups (2,6-xylidine, 3,5-xylenol): name other groups on aniline or phenol "
        "(4-chloro-3,5-dimethylphenol)\n");
    return true;
  }
  // "bibenzyl" joins two benzyl groups, "4,4'-biphenol" two phenols: no
  // ring assembly of their own that is read.
  if (token == Word::BI && StartsWith(at, "BIBENZYL")) {
    Say("\"Bibenzyl\" is not read: write 1,2-diphenylethane\n");
    return true;
  }
  if (token == Word::BI && StartsWith(at, "BITOLYL")) {
    Say("Bitolyls are not read as ring assemblies: name them on biphenyl "
        "(4,4'-dimethylbiphenyl)\n");
    return true;
  }
  if (token == Word::BI && StartsWith(at, "BIPHENOL")) {
    Say("Biphenols are not read as ring assemblies: name them on biphenyl "
        "([1,1'-biphenyl]-4,4'-diol)\n");
    return true;
  }
  return false;
}

}  // namespace XqIUPAC
