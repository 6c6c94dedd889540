// Groups run together before aniline: the nitrogen's pair, or no place.
#include "prefixes/anilinealkylruns.h"

#include "prefixes/nitrosoalkyls.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether word is one of the arylamines named by a trivial word and an o-,
// m- or p- letter ("p-toluidine"), whose nitrogen takes groups as aniline's.
bool IsLetteredArylamine(TokenCode word) {
  return word == Word::TOLUIDINE || word == Word::ANISIDINE || word == Word::PHENETIDINE;
}

bool IsOrthoMetaParaLetter(TokenCode word) {
  return word == Word::O || word == Word::M || word == Word::P || word == Word::ORTHO ||
         word == Word::META || word == Word::PARA;
}

// The aniline or anilinium word after the -yl just read, where it ends the
// name, its component, or its word before a salt's word ("methylbutylaniline
// hydrochloride"); 0 otherwise. A hyphen may come first
// ("methylbutyl-aniline"). An arylamine of the same nitrogen, "phenylamine"
// or an o-, m- or p- toluidine, anisidine or phenetidine, counts as aniline
// ("methylethylphenylamine", "methylethyl-p-toluidine"). The lexer stays
// where it was.
TokenCode AnilineWordEndingComponent(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) word = lexer.NextToken();
  if (word == Word::PHEN) {
    const bool amine = lexer.NextToken() == Word::YL && lexer.NextToken() == Word::AMINE;
    word = amine ? Word::ANILINE : 0;
  } else if (IsOrthoMetaParaLetter(word)) {
    word = lexer.NextToken();
    if (word == Token::Hyphen) word = lexer.NextToken();
    word = IsLetteredArylamine(word) ? Word::ANILINE : 0;
  }
  TokenCode after = Token::None;
  if (word == Word::ANILINE || word == Word::ANILINIUM) after = lexer.NextToken();
  lexer.SetPosition(saved);
  const bool ends =
      after == Token::End || after == Token::WordSeparator || after == Token::ComponentSeparator;
  return ends ? word : 0;
}

// A group that waits before the -yl of group and, with it, names the
// nitrogen's pair: an unlocated plain alkyl before any carbon group, or an
// arylmethyl group (benzyl, allyl) before a plain alkyl ("benzylmethyl-
// aniline"), which no chemist names as a substituent of that alkyl (the
// phenethyl of "phenethylaniline").
bool PairsWithGroup(XqChem::XqAtomBase* waiting, XqChem::XqAtomBase* group) {
  if (IsAcyclicAlkylGroup(waiting)) return true;
  return group && IsArylmethylGroup(*waiting) && IsAcyclicAlkylGroup(group);
}

}  // namespace

AnilineRun AlkylRunBeforeAniline(NameLexer& lexer, const NameScope& scope,
                                 const XqChem::XqAtomBase* bracketGroup,
                                 XqChem::XqAtomBase* group) {
  const PendingAttachment* only = scope.pending;
  if (scope.outer || !only || only->next || scope.count != 0 || !only->atom ||
      only->atom == bracketGroup || only->kind != 1 || only->multiplied ||
      (only->locant != Role::FirstWithHydrogens && only->locant != 0) ||
      !PairsWithGroup(only->atom, group)) {
    return AnilineRun::Other;
  }
  // Ring places written before a hyphen ("4-chloro-") are the parent's.
  for (const PendingAttachment* r = scope.resolved; r; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsPlainNumericLocant(r->locant) || !r->segment)
      return AnilineRun::Other;
  }
  const TokenCode word = AnilineWordEndingComponent(lexer);
  if (word == 0) return AnilineRun::Other;
  if (word == Word::ANILINE) return AnilineRun::Nitrogen;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two groups run together before anilinium: the nitrogen's groups are not named so "
      "(write N-butyl-N-methylanilinium)\n");
  return AnilineRun::Unnamed;
}

bool UnlocatedGroupsOnMethylBeforeAniline(NameLexer& lexer, const NameScope& scope,
                                          const XqChem::XqAtomBase* bracketGroup) {
  if (scope.outer || !scope.pending || scope.resolved || scope.count != 0) return false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    const bool unlocated =
        r->locant == 0 || r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (!r->atom || r->kind != 1 || !unlocated || r->atom == bracketGroup ||
        r->atom->GetAtomicNum() == 6 || IsNitrosoNitrogen(*r->atom)) {
      return false;
    }
  }
  if (AnilineWordEndingComponent(lexer) != Word::ANILINE) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated groups run together with methyl before aniline: whether they are the methyl's "
      "or the ring's, and where, is not named (write N-(chloromethyl)aniline, "
      "4-(chloromethyl)aniline or 4-chloro-N-methylaniline)\n");
  return true;
}

}  // namespace XqIUPAC
