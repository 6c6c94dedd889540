// A multiplied prefix with an N among its locants before the group of an
// amine ("N,alpha-dimethylbenzylamine"): the group has no nitrogen, so the
// N-located copies are the amine's, the rest the group's own.
#include "prefixes/aminelocantsplit.h"

#include "loop/peekword.h"

#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

bool SplitNitrogenLocatedCopies(NameScope& scope, Fragment* group, NameLexer& lexer) {
  if (!group || !scope.pending || scope.count != 0) return false;
  unsigned onNitrogen = 0;
  unsigned onGroup = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    if (!r->atom || r->kind != 1) return false;
    if (r->locant == kFirstAttachment) {
      ++onNitrogen;
    } else if (IsRoleKey(r->locant) || !FindAtomByLocant(r->locant, group, 1, nullptr, 0)) {
      return false;
    } else {
      ++onGroup;
    }
  }
  if (onNitrogen == 0 || onNitrogen > 2 || onGroup == 0) return false;
  if (FindAtomByLocant(kFirstAttachment, group, 1, nullptr, 0)) return false;
  if (PeekWordPast(lexer, Token::Hyphen) != Word::AMINE) return false;
  // Unlink the N-located records, keeping their order (newest first), and
  // put them in front of the records that wait for the parent.
  PendingAttachment* moved = nullptr;
  PendingAttachment** movedTail = &moved;
  for (PendingAttachment** link = &scope.pending; *link;) {
    PendingAttachment* r = *link;
    if (r->locant != kFirstAttachment) {
      link = &r->next;
      continue;
    }
    *link = r->next;
    r->next = nullptr;
    *movedTail = r;
    movedTail = &r->next;
  }
  *movedTail = scope.resolved;
  scope.resolved = moved;
  return true;
}

}  // namespace XqIUPAC
