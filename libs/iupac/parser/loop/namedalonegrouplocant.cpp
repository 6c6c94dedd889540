// A locant before a group word that no parent follows. Read as the place on
// a parent it would be dropped in silence: "p-hexyl" would give hexyl,
// "o-propyl acetate" propyl acetate, "2-hexyl" hexan-1-yl.
#include "loop/namedalonegrouplocant.h"

#include "salts/locatedalkylesters.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether text starts with the letter (either case) and a hyphen.
bool StartsWithLetterHyphen(const char* text, char upper) {
  return (text[0] == upper || text[0] == upper - 'A' + 'a') && text[1] == '-';
}

// The start of the word, or of the bracket's text, that ends at the
// lexer's position.
const char* StartOfWordBefore(const NameLexer& lexer) {
  const char* text = lexer.GetText();
  const char* at = lexer.GetPosition();
  while (at > text && at[-1] != ' ' && at[-1] != ';' && at[-1] != '(' && at[-1] != '[' &&
         at[-1] != '{') {
    --at;
  }
  return at;
}

}  // namespace

bool OrthoMetaParaNamesNoRingPlace(const PendingAttachment& group, const NameLexer& lexer,
                                   bool alone) {
  if (IsRoleKey(group.locant)) return false;
  const char* wordStart = StartOfWordBefore(lexer);
  const std::uint32_t family = LocantFamilyOf(group.locant);
  bool letter =
      family == LocantFamily::Ortho || family == LocantFamily::Meta || family == LocantFamily::Para;
  // "o-" keeps its case in the name's text; "O-" is the oxygen's locant.
  if (family == LocantFamily::O) letter = wordStart[0] == 'o' && wordStart[1] == '-';
  if (family == LocantFamily::P) letter = alone && StartsWithLetterHyphen(wordStart, 'P');
  if (!letter) return false;
  WarnOrthoMetaParaBeforeNoRing();
  return true;
}

void WarnOrthoMetaParaBeforeNoRing() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "o-, m- and p- name places of a benzene ring: the group they stand before ends on no "
      "ring (write the ring, as in p-hexylphenyl, or the chain's own locant)\n");
}

bool LoneGroupLocantHasNoPlace(LocantCode locant) {
  if (IsRoleKey(locant) || locant == NumericLocant(1)) return false;
  const std::uint32_t family = LocantFamilyOf(locant);
  if (family >= LocantFamily::Ortho && family <= LocantFamily::Epsilon) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant before a group named alone names a place on no parent: write the parent "
      "the group stands on (4-chlorophenyl, 4-cumylphenol) or leave the locant out\n");
  return true;
}

LocantCode LocantLeftBesideLoneGroup(const PendingAttachment& group, const Fragment& chain) {
  return LocatedAlkylRecord(group, chain) ? 0 : group.locant;
}

bool PlaceLoneAlkylByLocant(PendingAttachment& group, const Fragment& chain) {
  if (!LocatedAlkylRecord(group, chain)) return true;
  const std::uint32_t n = LocantNumber(group.locant);
  if (n > 1 && n >= SaturatedChainLength(chain)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locant %u before the alkyl group named alone names no attachment carbon of the "
        "group\n",
        static_cast<unsigned>(n));
    return false;
  }
  return MoveAlkylToLocatedCarbon(group, chain);
}

}  // namespace XqIUPAC
