// Unlocated prefixes on biuret. Its end nitrogens (1 and 5, each NH2) and
// its middle one (3, NH) are not alike: "methylbiuret" is sold as the 1- and
// as the 3-methyl compound, and the name gives neither; the first place
// would be a guess. Groups that fill every place of the nitrogens
// ("pentamethylbiuret") leave no choice and keep their reading.
#include "prefixes/biuretprefixes.h"

#include <initializer_list>

#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool IsBiuretWord(TokenCode word) {
  return word == Word::BIURET || word == Word::DITHIOBIURET || word == Word::DISELENOBIURET ||
         word == Word::DITELLUROBIURET || word == Word::TRIURET;
}

}  // namespace

bool UnlocatedPrefixLeavesHeteroPlaceOpen(const Fragment& parent, const NameScope& scope) {
  unsigned unlocated = 0;
  unsigned located = 0;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->kind < 1 || r->kind > 3) continue;
      (IsUnlocatedRole(r->locant) ? unlocated : located) += r->kind;
    }
  }
  if (unlocated == 0) return false;
  unsigned places = 0;
  for (std::uint32_t n = 1; n <= parent.SlotCount(); ++n) {
    const XqChem::XqAtomBase* atom = parent.Slot(n);
    if (atom && atom->GetAtomicNum() != 6) places += atom->GetImplicitHCount();
  }
  return unlocated + located < places;
}

bool BiuretPrefixesPlaced(TokenCode word, const Fragment& parent, const NameScope& scope) {
  if (!IsBiuretWord(word) || !UnlocatedPrefixLeavesHeteroPlaceOpen(parent, scope)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on biuret: its end and middle nitrogens are not alike and the name "
      "gives neither (write 1-methylbiuret or 3-methylbiuret)\n");
  return false;
}

}  // namespace XqIUPAC
