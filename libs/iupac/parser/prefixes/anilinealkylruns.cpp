// Groups run together before aniline, a ring cation or urea: the nitrogen's pair, or none.
#include "prefixes/anilinealkylruns.h"

#include "prefixes/nitrosoalkyls.h"
#include "prefixes/ringnitrogengroups.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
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

// The parent word after the -yl just read that takes a run as its
// nitrogen's groups.
// SuffixedNHRing: such a ring with a suffix ("piperidin-4-one",
// "piperidinol"), whose nitrogen the run may or may not name.
enum class RunParent {
  None,
  Aniline,
  Anilinium,
  RingCation,
  OneNHRing,
  TwoNHRing,
  SuffixedNHRing,
  Urea,
  OtherNitrogen,  // guanidine, hydrazine, carbamate: their own rules place the pair
};

// After the ring word of a neutral saturated ring with an NH: whether a
// suffix follows, its locants first ("piperidin-4-one", "piperidinol"), and
// not the -yl of a ring group ("piperidin-4-yl"). The lexer moves.
bool SuffixAfterRingWord(NameLexer& lexer, TokenCode ending) {
  if (ending == Word::E) ending = lexer.NextToken();
  while (ending == Token::Hyphen || ending == Token::Number || ending == Token::Comma)
    ending = lexer.NextToken();
  return ending != Word::YL && ending != Word::IUM && ending != Token::End &&
         ending != Token::WordSeparator && ending != Token::ComponentSeparator &&
         ending != Token::CloseParen && ending != Token::CloseBracket &&
         ending != Token::CloseBrace;
}

// The aniline or anilinium word after the -yl just read, or the "-ium" word
// of a saturated ring with an NH ("piperidinium", "morpholinium"), where it
// ends the name, its component, or its word before a salt's word
// ("methylbutylaniline hydrochloride"); None otherwise. A hyphen may come
// first ("methylbutyl-aniline"). An arylamine of the same nitrogen,
// "phenylamine" or an o-, m- or p- toluidine, anisidine or phenetidine,
// counts as aniline ("methylethylphenylamine", "methylethyl-p-toluidine").
// Urea and thiourea may stand after a blank too ("benzylmethyl urea"), and
// so may guanidine, hydrazine and a carbamate or carbamic acid, whose
// nitrogens take the pair by rules of their own. The lexer stays where it
// was.
RunParent ParentWordEndingComponent(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) word = lexer.NextToken();
  const bool blank = word == Token::WordSeparator;
  if (blank) word = lexer.NextToken();
  RunParent parent = RunParent::None;
  if (word == Word::PHEN) {
    const bool amine = lexer.NextToken() == Word::YL && lexer.NextToken() == Word::AMINE;
    if (amine) parent = RunParent::Aniline;
  } else if (IsOrthoMetaParaLetter(word)) {
    word = lexer.NextToken();
    if (word == Token::Hyphen) word = lexer.NextToken();
    if (IsLetteredArylamine(word)) parent = RunParent::Aniline;
  } else if (word == Word::ANILINE) {
    parent = RunParent::Aniline;
  } else if (word == Word::ANILINIUM) {
    parent = RunParent::Anilinium;
  } else if (word == Word::UREA || word == Word::THIOUREA) {
    parent = RunParent::Urea;
  } else if (word == Word::NITROSO && !blank) {
    // "benzylmethylnitrosourea": the nitroso takes one of urea's nitrogens,
    // and the pair's places stay unnamed as before urea.
    const TokenCode next = lexer.NextToken();
    if (next == Word::UREA || next == Word::THIOUREA) parent = RunParent::Urea;
  } else if (word == Word::GUANIDINE || word == Word::HYDRAZINE) {
    parent = RunParent::OtherNitrogen;
  } else if (word == Word::CARBAM) {
    const TokenCode ending = lexer.NextToken();
    if (ending == Word::ATE || ending == Word::IC) parent = RunParent::OtherNitrogen;
  } else if (IsSaturatedNRingWord(word)) {
    const char* ringEnd = lexer.GetPosition();
    const TokenCode ending = lexer.NextToken();
    if (ending == Word::IUM) {
      parent = RunParent::RingCation;
    } else if (SuffixAfterRingWord(lexer, ending)) {
      lexer.SetPosition(saved);
      return blank ? RunParent::None : RunParent::SuffixedNHRing;
    } else if (ending == Word::E) {
      lexer.SetPosition(ringEnd);
      lexer.NextToken();
      parent = word == Word::PIPERAZIN ? RunParent::TwoNHRing : RunParent::OneNHRing;
    }
  }
  TokenCode after = Token::None;
  if (parent != RunParent::None) after = lexer.NextToken();
  lexer.SetPosition(saved);
  const bool ends =
      after == Token::End || after == Token::WordSeparator || after == Token::ComponentSeparator;
  if (blank && parent != RunParent::Urea && parent != RunParent::OtherNitrogen)
    return RunParent::None;
  return ends ? parent : RunParent::None;
}

// A vinyl group: its attachment carbon holds a double bond.
bool IsVinylTypeGroup(XqChem::XqAtomBase* atom) {
  return IsOpenChainHydrocarbonGroup(atom) && !IsAcyclicAlkylGroup(atom) &&
         !IsArylmethylGroup(*atom);
}

// A cycloalkyl group: its attachment carbon is a ring atom of no aryl ring.
bool IsCycloalkylTypeGroup(XqChem::XqAtomBase* atom) {
  return atom->GetAtomicNum() == 6 && AtomOnRing(*atom) && !IsArylGroup(atom);
}

// A group that waits before the -yl of group and, with it, names the
// nitrogen's pair: an unlocated plain alkyl before any carbon group, or an
// arylmethyl group (benzyl, allyl) before any carbon group
// ("benzylmethylaniline", "benzylvinylaniline", "benzylcyclohexylaniline"),
// which no chemist names as a substituent of it (the phenethyl of
// "phenethylaniline", a benzylvinyl or benzylcyclohexyl group whose place
// is not given); and a vinyl or cycloalkyl group before benzyl or allyl,
// or a cycloalkyl before vinyl ("cyclohexylbenzylaniline"), whose places
// on that group no name leaves unsaid. Before methyl a ring or vinyl group
// stays the methyl's (cyclohexylmethyl, allyl).
bool PairsWithGroup(XqChem::XqAtomBase* waiting, XqChem::XqAtomBase* group) {
  if (IsAcyclicAlkylGroup(waiting)) return true;
  if (!group) return false;
  if (IsArylmethylGroup(*waiting)) return group->GetAtomicNum() == 6;
  const bool cycloalkyl = IsCycloalkylTypeGroup(waiting);
  if (!cycloalkyl && !IsVinylTypeGroup(waiting)) return false;
  return IsArylmethylGroup(*group) || (cycloalkyl && IsVinylTypeGroup(group));
}

// A phenyl, vinyl or cycloalkyl group waiting before the -yl of another of
// them that does not pair with it: the run may name the nitrogen's two
// groups or one group in common use ("cyclohexylphenyl" for
// 4-cyclohexylphenyl, "phenylvinyl" for styryl, "vinylphenyl" for
// 4-vinylphenyl), and then no place on it is given.
bool RunLeavesGroupsOpen(XqChem::XqAtomBase* waiting, XqChem::XqAtomBase* group) {
  if (!group) return false;
  const auto ringOrVinyl = [](XqChem::XqAtomBase* atom) {
    return IsArylGroup(atom) || IsCycloalkylTypeGroup(atom) || IsVinylTypeGroup(atom);
  };
  return ringOrVinyl(waiting) && ringOrVinyl(group) && !PairsWithGroup(waiting, group);
}

// Whether the waiting records are one unlocated group written without
// brackets, or, before a ring cation, the copies of one unlocated plain
// alkyl ("dimethylphenylpiperazinium").
bool RunRecordsFit(const PendingAttachment* only, const XqChem::XqAtomBase* bracketGroup,
                   bool copiesAllowed) {
  if (!only || !only->atom || only->atom == bracketGroup || only->kind != 1) return false;
  if (only->locant != Role::FirstWithHydrogens && only->locant != 0) {
    if (!copiesAllowed || only->locant != Role::MostHydrogens) return false;
  }
  if (!only->next && !only->multiplied) return true;
  if (!copiesAllowed || !only->multiplied || !IsAcyclicAlkylGroup(only->atom)) return false;
  unsigned records = 0;
  for (const PendingAttachment* r = only; r; r = r->next, ++records) {
    if (!r->multiplied || r->copies != only->copies || r->kind != 1 || r->locant != only->locant ||
        !r->atom || r->atom == bracketGroup) {
      return false;
    }
  }
  return records == only->copies;
}

// A run before a neutral saturated ring with an NH ("piperidine",
// "piperazine"). Plain alkyls keep the ring's own rules
// ("ethylmethylpiperazine"); an arylmethyl group before a plain alkyl is no
// substituent of it, so before piperazine the two are the groups of the two
// nitrogens ("benzylmethylpiperazine" is 1-benzyl-4-methylpiperazine).
// Any other run may name one group on the other ("methylphenylpiperazine"
// for a tolylpiperazine) or a group on a ring carbon beside the nitrogen's,
// and names the place of neither: the name fails.
AnilineRun RunBeforeNeutralRing(const PendingAttachment* only, XqChem::XqAtomBase* group,
                                const XqChem::XqAtomBase* bracketGroup, RunParent parent) {
  const bool alkylGroup = group && IsAcyclicAlkylGroup(group);
  if (alkylGroup && IsAcyclicAlkylGroup(only->atom)) return AnilineRun::Other;
  if (alkylGroup && parent == RunParent::TwoNHRing && IsArylmethylGroup(*only->atom) &&
      RunRecordsFit(only, bracketGroup, false)) {
    return AnilineRun::Nitrogen;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Groups run together before a saturated ring with an NH: whether they are groups of the "
      "nitrogen, of a ring carbon or one group on the other, and where, is not named (write "
      "1-methyl-4-phenylpiperazine or 1-(2-methylphenyl)piperazine)\n");
  return AnilineRun::Unnamed;
}

// A cycloalkyl group of one stem and "amine" ending the component
// ("cyclohexylamine"), after a hyphen or not. The lexer stays where it was.
bool CycloalkylAmineEndsComponent(NameLexer& lexer) {
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) word = lexer.NextToken();
  bool found = false;
  if (word == Word::CYCLO) {
    word = lexer.NextToken();
    if (ChainStemLength(word) != 0 || IsMultiplierToken(word)) {
      while (IsMultiplierToken(lexer.PeekToken()) || lexer.PeekToken() == Word::A)
        lexer.NextToken();
      if (lexer.NextToken() == Word::YL && lexer.NextToken() == Word::AMINE) {
        const TokenCode after = lexer.NextToken();
        found = after == Token::End || after == Token::WordSeparator ||
                after == Token::ComponentSeparator;
      }
    }
  }
  lexer.SetPosition(saved);
  return found;
}

}  // namespace

AnilineRun AlkylRunBeforeAniline(NameLexer& lexer, const NameScope& scope,
                                 const XqChem::XqAtomBase* bracketGroup,
                                 XqChem::XqAtomBase* group) {
  const PendingAttachment* only = scope.pending;
  if (scope.outer || !only || scope.count != 0 || !RunRecordsFit(only, bracketGroup, true))
    return AnilineRun::Other;
  const bool open = RunLeavesGroupsOpen(only->atom, group);
  if (!open && !PairsWithGroup(only->atom, group)) return AnilineRun::Other;
  const RunParent parent = ParentWordEndingComponent(lexer);
  if (parent == RunParent::None) return AnilineRun::Other;
  // Ring places written before a hyphen ("4-chloro-") are the parent's, and
  // so is an ester's group written apart before a carbamate ("ethyl
  // benzylmethylcarbamate").
  const bool groupApart =
      parent == RunParent::OtherNitrogen && scope.resolved && scope.marker == scope.resolved;
  for (const PendingAttachment* r = scope.resolved; r && !groupApart; r = r->next) {
    if (!r->atom || r->kind != 1 || !IsPlainNumericLocant(r->locant) || !r->segment)
      return AnilineRun::Other;
  }
  // "benzylmethylguanidine", "ethyl benzylmethylcarbamate": a benzyl on
  // the methyl would make the phenethyl group, which no chemist names so;
  // the two groups are the parent's, placed by its own rules as
  // "ethylmethylguanidine" is.
  if (parent == RunParent::OtherNitrogen) {
    const bool arylmethylOnAlkyl = IsArylmethylGroup(*only->atom) && group &&
                                   IsAcyclicAlkylGroup(group) &&
                                   RunRecordsFit(only, bracketGroup, false);
    return arylmethylOnAlkyl ? AnilineRun::Nitrogen : AnilineRun::Other;
  }
  if (parent == RunParent::OneNHRing || parent == RunParent::TwoNHRing ||
      parent == RunParent::SuffixedNHRing)
    return RunBeforeNeutralRing(only, group, bracketGroup, parent);
  // Copies of an alkyl run together with a group take a ring cation's
  // nitrogen only ("dimethylphenylpiperazinium").
  if (parent != RunParent::RingCation && !RunRecordsFit(only, bracketGroup, false))
    return AnilineRun::Other;
  // Before urea the pair may share a nitrogen or take one each
  // ("benzylmethylurea"); on the group the alkyl would take a place the
  // name does not give.
  if (parent == RunParent::Urea && !open) {
    WarnUnlikeGroupsOnUrea();
    return AnilineRun::Unnamed;
  }
  if (open) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Two ring or vinyl groups run together before the nitrogen's parent: whether they are "
        "its two groups or one group, and where on it, is not named (write "
        "N-cyclohexyl-N-phenylaniline or N-(4-cyclohexylphenyl)aniline)\n");
    return AnilineRun::Unnamed;
  }
  if (parent != RunParent::Anilinium) return AnilineRun::Nitrogen;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two groups run together before anilinium: the nitrogen's groups are not named so "
      "(write N-butyl-N-methylanilinium)\n");
  return AnilineRun::Unnamed;
}

void WarnUnlikeGroupsOnUrea() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Two unlike unlocated groups on urea: whether they share a nitrogen or take one each is "
      "not named (write 1-ethyl-1-methylurea or 1-ethyl-3-methylurea)\n");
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
  if (ParentWordEndingComponent(lexer) != RunParent::Aniline) {
    // Halogens only there: other groups keep their readings.
    for (const PendingAttachment* r = scope.pending; r; r = r->next)
      if (!IsHalogenPrefixAtom(*r->atom)) return false;
    if (!CycloalkylAmineEndsComponent(lexer)) return false;
    // "chloromethylcyclohexylamine": the methyl is the nitrogen's group
    // beside the ring as in "methylcyclohexylamine", and the chloro names no
    // place on either.
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated groups run together with methyl before a cycloalkylamine: whether they are "
        "the methyl's or the ring's, and where, is not named (write "
        "N-(chloromethyl)cyclohexylamine or 4-chloro-N-methylcyclohexylamine)\n");
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated groups run together with methyl before aniline: whether they are the methyl's "
      "or the ring's, and where, is not named (write N-(chloromethyl)aniline, "
      "4-(chloromethyl)aniline or 4-chloro-N-methylaniline)\n");
  return true;
}

}  // namespace XqIUPAC
