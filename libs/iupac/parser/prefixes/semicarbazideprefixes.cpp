// Unlocated prefixes on semicarbazide and isourea. Semicarbazide's
// nitrogens 1 (NH2 of the hydrazine), 2 (NH) and 4 (NH2 of the amide) are
// not alike: "methylsemicarbazide" is sold as the 1-, 2- and 4-methyl
// compounds. An isourea's chalcogen and its two nitrogens are not alike
// either, and "methylisourea" and "methylisothiourea" mostly mean the O- and
// S-methyl compounds. The first place with a hydrogen would be a guess.
// Groups that fill every place leave no choice and keep their reading.
#include "prefixes/semicarbazideprefixes.h"

#include "prefixes/biuretprefixes.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool IsSemicarbazideWord(TokenCode word) {
  return word == Word::SEMICARBAZIDE || word == Word::THIOSEMICARBAZIDE ||
         word == Word::SELENOSEMICARBAZIDE || word == Word::TELLUROSEMICARBAZIDE;
}

bool IsIsoureaWord(TokenCode word) {
  return word == Word::ISOUREA || word == Word::ISOTHIOUREA || word == Word::ISOSELENOUREA ||
         word == Word::ISOTELLUROUREA;
}

}  // namespace

bool SemicarbazideIsoureaPrefixesPlaced(TokenCode word, const Fragment& parent,
                                        const NameScope& scope) {
  const bool semicarbazide = IsSemicarbazideWord(word);
  if (!semicarbazide && !IsIsoureaWord(word)) return true;
  if (!UnlocatedPrefixLeavesHeteroPlaceOpen(parent, scope)) return true;
  if (semicarbazide) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix on semicarbazide: its nitrogens 1, 2 and 4 are not alike and the "
        "name gives none (write 1-methylsemicarbazide or 4-methylsemicarbazide)\n");
  } else {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix on isourea: its chalcogen and its two nitrogens are not alike and "
        "the name gives none (write O-methylisourea or N-methylisourea)\n");
  }
  return false;
}

}  // namespace XqIUPAC
