// Unlocated nitroso before an alkyl group and a nitrogen parent: the
// nitrosamines named run together ("nitrosomethylurea",
// "nitrosomethylaniline", "nitrosomethylethylamine") put the nitroso on the
// nitrogen that takes the alkyl, as "methylnitrosourea" does.
#include "prefixes/nitrosoalkyls.h"

#include <initializer_list>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Parents whose nitrogen takes the alkyl groups named before them and keeps
// a hydrogen beside one of them.
bool IsNitrogenParentWord(TokenCode word) {
  return word == Word::ANILINE || word == Word::UREA || word == Word::URETHANE ||
         word == Word::GUANIDINE || word == Word::AMINE;
}

// Urea and guanidine: two nitrogens with hydrogens that groups may take.
bool HasTwoAminoNitrogens(TokenCode word) { return word == Word::UREA || word == Word::GUANIDINE; }

// The word after the parent: the end of the name or of its component, or a
// blank before a salt's word.
bool IsEndOfParent(TokenCode word) {
  return word == Token::End || word == Token::WordSeparator || word == Token::ComponentSeparator;
}

// The open-chain alkyls written with a hyphen after the group before them
// ("methyl-tert-butyl").
bool IsHyphenedAlkylWord(TokenCode word) {
  return word == Word::TERT_BUTYL || word == Word::SEC_BUTYL || word == Word::TERT_AMYL ||
         word == Word::TERT_PENTYL;
}

// The groups of one word that an amine's nitrogen takes beside an alkyl.
bool IsNitrosoAmineGroupWord(TokenCode word) {
  return word == Word::VINYL || word == Word::ALLYL || word == Word::PROPARGYL ||
         IsHyphenedAlkylWord(word);
}

// The first word of a group that "di" before it copies ("dimethyl",
// "diphenyl", "dicyclohexyl"), as opposed to a chain named by multiplier
// stems alone ("didecyl" and "tridecyl" are not told apart here).
bool StartsCopiedGroup(TokenCode word) {
  return ChainStemLength(word) != 0 || word == Word::PHEN || word == Word::CYCLO ||
         PrefixClass(word) == PrefixKind::BranchedAlkyl;
}

}  // namespace

bool IsNitrosoNitrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetExplicitDegree() != 1)
    return false;
  const XqChem::XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  return bond && bond->GetOrder() == 2 && bond->GetNbr(&atom)->GetAtomicNum() == 8;
}

NitrosoPlace NitrosoOfNitrogenParent(NameLexer& lexer, const NameScope& scope) {
  const PendingAttachment* only = scope.pending;
  // Unlocated, or with the N that the alkyl-yl has not ("N-nitrosomethylurea").
  // An ester's group written apart before it waits for the parent
  // ("ethyl nitrosomethylcarbamate"): carbamate alone takes one.
  const bool groupApart = scope.resolved && scope.marker == scope.resolved;
  if (!only || only->next || (scope.resolved && !groupApart) || scope.count != 0 || !only->atom ||
      only->kind != 1 ||
      (only->locant != Role::FirstWithHydrogens && only->locant != kFirstAttachment) ||
      only->multiplied || !IsNitrosoNitrogen(*only->atom)) {
    return NitrosoPlace::Elsewhere;
  }
  const char* saved = lexer.GetPosition();
  // One more group may stand between ("nitrosomethylethylamine",
  // "nitrosomethylvinylamine", "nitrosomethylcyclohexylamine",
  // "nitrosomethyl-tert-butylamine").
  bool between = false;
  TokenCode word = lexer.NextToken();
  if (word == Token::Hyphen) {
    word = lexer.NextToken();
    if (word == Word::N && lexer.PeekToken() == Token::Hyphen) {
      // "nitrosomethyl-n-butylamine": n- (normal), or the locant N, puts
      // the chain on the amine's nitrogen either way.
      lexer.NextToken();
      word = lexer.NextToken();
      if (ChainStemLength(word) == 0 && !IsMultiplierToken(word)) word = Token::None;
    } else if (!IsHyphenedAlkylWord(word)) {
      word = Token::None;
    }
  }
  // "nitrosomethyldiphenylamine": two copies of a group between.
  const bool copies = word == Word::DI && StartsCopiedGroup(lexer.PeekToken());
  if (copies) word = lexer.NextToken();
  bool stem = false;
  if (word == Word::CYCLO) {
    word = lexer.NextToken();
    if (ChainStemLength(word) == 0 && !IsMultiplierToken(word)) word = Token::None;
  }
  if (IsMultiplierToken(word)) {
    // Chains and rings of five carbons and more are named by multiplier
    // stems ("pentyl", "dodecyl", "hexadecyl" with the "a" of hexa,
    // "cyclohexyl"); "-yl" must follow.
    stem = true;
    while (IsMultiplierToken(lexer.PeekToken()) || lexer.PeekToken() == Word::A) lexer.NextToken();
  }
  stem = stem || ChainStemLength(word) != 0 || PrefixClass(word) == PrefixKind::BranchedAlkyl ||
         word == Word::PHEN;
  if (stem || IsNitrosoAmineGroupWord(word)) {
    if (stem && lexer.NextToken() != Word::YL) word = Token::None;
    word = word != Token::None ? lexer.NextToken() : word;
    between = true;
  }
  // "carbamate", "carbamic acid ethyl ester": the acid stem and its ending.
  const bool carbamate =
      word == Word::CARBAM && (lexer.PeekToken() == Word::ATE || lexer.PeekToken() == Word::IC);
  if (carbamate) lexer.NextToken();
  const TokenCode after = lexer.NextToken();
  lexer.SetPosition(saved);
  if (!(IsNitrogenParentWord(word) || carbamate) || !IsEndOfParent(after) ||
      (groupApart && !carbamate)) {
    return NitrosoPlace::Elsewhere;
  }
  // The amine's nitrogen takes the alkyl and both copies: the nitroso's
  // place, on a ring or elsewhere, is not named.
  if (copies) return word == Word::AMINE ? NitrosoPlace::AmineFull : NitrosoPlace::Elsewhere;
  if (carbamate) return between ? NitrosoPlace::EsterOrNitrogen : NitrosoPlace::Nitrogen;
  // Only an amine's nitrogen takes both groups; urea's or guanidine's
  // other nitrogen may take either ("nitrosomethylethylurea").
  // Aniline's nitrogen takes both groups and keeps no hydrogen for the
  // nitroso, which is then the ring's at a place not named
  // ("nitrosomethylethylaniline", as "nitrosodimethylaniline").
  if (between && word == Word::ANILINE) return NitrosoPlace::RingOnly;
  if (between && word != Word::AMINE)
    return HasTwoAminoNitrogens(word) ? NitrosoPlace::Unnamed : NitrosoPlace::Elsewhere;
  // Guanidine's groups go to its nitrogens by rules of their own, which
  // would part the nitroso from its alkyl.
  return word == Word::GUANIDINE ? NitrosoPlace::Unnamed : NitrosoPlace::Nitrogen;
}

bool NitrosoGroupsOfParentNamed(TokenCode word, const NameScope& scope) {
  if (!HasTwoAminoNitrogens(word) || scope.count != 0) return true;
  unsigned nitroso = 0;
  unsigned groups = 0;
  bool nitrosoFirst = false;  // written before the groups (newest record first)
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind != 1 || !IsUnlocatedRole(r->locant)) continue;
      nitrosoFirst = IsNitrosoNitrogen(*r->atom);
      if (nitrosoFirst) {
        ++nitroso;
      } else {
        ++groups;
      }
    }
  }
  // "nitrosodimethylurea": 1,3-dimethyl-1-nitroso or 1,1-dimethyl-3-nitroso;
  // "nitrosodimethylguanidine" likewise. A nitroso written before the parent
  // ("bis(2-chloroethyl)nitrosourea") keeps its reading.
  if (nitroso != 1 || !nitrosoFirst || groups < (word == Word::UREA ? 2u : 1u)) return true;
  SayNitrosoNitrogenUnnamed();
  return false;
}

void SayNitrosoNitrogenUnnamed() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated nitroso before two groups and urea, or before an alkyl and guanidine: which "
      "nitrogen takes the nitroso with which group is not named (write "
      "1-methyl-1-nitroso-3-phenylurea, 1-methyl-1-nitrosoguanidine)\n");
}

void SayNitrosoRingPlaceUnnamed() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated nitroso before two groups and aniline: the nitrogen takes both groups, and "
      "the nitroso's place on the ring is not named (write N-ethyl-N-methyl-4-nitrosoaniline)\n");
}

void SayNitrosoAmineFull() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated nitroso before an alkyl and two more groups of an amine: the nitrogen takes "
      "the three groups, and the nitroso's place is not named (write "
      "N-methyl-4-nitroso-N-phenylaniline)\n");
}

void SayNitrosoCarbamateGroupsUnnamed() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated nitroso before two groups and carbamate: the nitrogen takes the nitroso and "
      "one group, and which group is the ester's is not named (write butyl "
      "methyl(nitroso)carbamate)\n");
}

}  // namespace XqIUPAC
