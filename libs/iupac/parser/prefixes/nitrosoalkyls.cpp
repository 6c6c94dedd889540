// Unlocated nitroso before an alkyl group and a nitrogen parent: the
// nitrosamines named run together ("nitrosomethylurea",
// "nitrosomethylaniline", "nitrosomethylethylamine") put the nitroso on the
// nitrogen that takes the alkyl, as "methylnitrosourea" does.
#include "prefixes/nitrosoalkyls.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Parents whose nitrogen takes the alkyl groups named before them and keeps
// a hydrogen beside one of them.
bool IsNitrogenParentWord(TokenCode word) {
  return word == Word::ANILINE || word == Word::UREA || word == Word::URETHANE ||
         word == Word::AMINE;
}

}  // namespace

bool IsNitrosoNitrogen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetFormalCharge() != 0 || atom.GetExplicitDegree() != 1)
    return false;
  const XqChem::XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(atom));
  return bond && bond->GetOrder() == 2 && bond->GetNbr(&atom)->GetAtomicNum() == 8;
}

bool NitrosoOfNitrogenParent(NameLexer& lexer, const NameScope& scope) {
  const PendingAttachment* only = scope.pending;
  // Unlocated, or with the N that the alkyl-yl has not ("N-nitrosomethylurea").
  if (!only || only->next || scope.resolved || scope.count != 0 || !only->atom || only->kind != 1 ||
      (only->locant != Role::FirstWithHydrogens && only->locant != kFirstAttachment) ||
      only->multiplied || !IsNitrosoNitrogen(*only->atom)) {
    return false;
  }
  // One more open-chain group may stand between ("nitrosomethylethylamine",
  // "nitrosomethylvinylamine").
  const char* saved = lexer.GetPosition();
  TokenCode word = lexer.NextToken();
  const bool stem = ChainStemLength(word) != 0 || PrefixClass(word) == PrefixKind::BranchedAlkyl;
  if (stem || word == Word::VINYL || word == Word::ALLYL || word == Word::PROPARGYL) {
    if (stem && lexer.NextToken() != Word::YL) word = Token::None;
    word = word != Token::None ? lexer.NextToken() : word;
    // Only an amine's nitrogen takes both groups.
    if (word != Word::AMINE) word = Token::None;
  }
  const TokenCode after = lexer.NextToken();
  lexer.SetPosition(saved);
  return IsNitrogenParentWord(word) && (after == Token::End || after == Token::WordSeparator ||
                                        after == Token::ComponentSeparator);
}

}  // namespace XqIUPAC
