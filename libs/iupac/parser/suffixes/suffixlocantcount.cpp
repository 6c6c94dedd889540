// The locants written for a chain's principal suffix: one for each group the
// multiplier counts ("pentane-2,4-dione"), and for the groups that only a
// chain end takes (aldehyde, acid, amide, nitrile, acyl halide) the end
// carbons. Another list would drop a locant or leave a group's place to a
// guess: "pentane-2,4,4-dione", "hexane-2-dione", "2-pentanal",
// "hexane-2,5-dioic acid".
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Only plain numbers are judged: a heteroatom or Greek locant in the queue
// is some other rule's.
bool QueueHoldsOnlyNumbers(const NameScope& scope) {
  for (const LocantNode* node = scope.head; node; node = node->next)
    if (!IsPlainNumericLocant(node->locant)) return false;
  return true;
}

void SaySuffixLocantCount(unsigned locants, unsigned groups) {
  XqSystem::XqGlobalErrorHandler.Warning(
      "%u locant(s) for a suffix of %u group(s): the locants and the multiplier must agree\n",
      locants, groups);
}

}  // namespace

bool NameParser::SuffixLocantsFitMultiplier() const {
  const NameScope& scope = *Scope();
  if (scope.count == 0 || scope.count == scope.multiplier || !QueueHoldsOnlyNumbers(scope))
    return true;
  SaySuffixLocantCount(scope.count, scope.multiplier);
  return false;
}

bool NameParser::ChainEndLocantsFit(unsigned length, unsigned ends) const {
  const NameScope& scope = *Scope();
  if (scope.count == 0 || !QueueHoldsOnlyNumbers(scope)) return true;
  if (scope.count != ends) {
    SaySuffixLocantCount(scope.count, ends);
    return false;
  }
  const LocantCode first = NumericLocant(1);
  const LocantCode last = NumericLocant(length);
  bool fit = true;
  if (ends == 1) {
    // Locant n names the same end read from the other side ("ethan-2-al").
    fit = scope.head->locant == first || scope.head->locant == last;
  } else {
    const LocantCode a = scope.head->locant;
    const LocantCode b = scope.head->next->locant;
    fit = (a == first && b == last) || (a == last && b == first);
  }
  if (fit) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locants of a suffix that only a chain end takes (an aldehyde, acid, amide, nitrile "
      "or acyl halide) name no end of the chain of %u: write the chain's name without them "
      "(pentanal, hexanedioic acid) or name the group as a prefix\n",
      length);
  return false;
}

}  // namespace XqIUPAC
