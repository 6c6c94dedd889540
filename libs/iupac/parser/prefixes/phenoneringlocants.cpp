// A phenone name that numbers its chain by Greek letters from the C=O
// numbers its ring with plain numbers, as phenethylamine and styrene names
// do ("4-fluoro-gamma-piperidinobutyrophenone" is 4'-fluoro); read in the
// other style ("4'-fluoro-4-piperidinobutyrophenone") the 4 would land on
// the chain. With primed numbers beside both, the name mixes the two
// styles and leaves the plain numbers open. A Greek letter past the chain's
// end names no atom of the phenone, and no other group's either.
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

constexpr std::uint32_t kPhenoneRingSize = 6;

bool IsGreekLocant(LocantCode locant) {
  const std::uint32_t family = LocantFamilyOf(locant);
  return !IsRoleKey(locant) && family >= LocantFamily::Alpha && family <= LocantFamily::Epsilon;
}

bool IsPrimedNumericLocant(LocantCode locant) {
  return LocantFamilyOf(locant) == LocantFamily::Numeric && LocantPrimes(locant) != 0;
}

}  // namespace

bool NameParser::NumberPhenoneRingByGreek(const Fragment& phenone) {
  NameScope& scope = *Scope();
  bool greek = false;
  bool primed = false;
  bool plain = false;
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) continue;
      if (IsGreekLocant(r->locant) && !phenone.HasLocant(r->locant)) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "A Greek-letter locant names no carbon of the phenone's chain\n");
        m_placementFailed = true;
        return false;
      }
      greek = greek || IsGreekLocant(r->locant);
      primed = primed || IsPrimedNumericLocant(r->locant);
      plain = plain || IsPlainNumericLocant(r->locant);
    }
  if (!greek || !plain) return true;
  if (primed) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Greek-letter chain locants beside both plain and primed numbers leave open whether the "
        "plain numbers name the chain or the ring of the phenone\n");
    m_placementFailed = true;
    return false;
  }
  for (PendingAttachment* list : {scope.pending, scope.resolved})
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || !IsPlainNumericLocant(r->locant)) continue;
      const std::uint32_t position = LocantNumber(r->locant);
      if (position <= kPhenoneRingSize) r->locant = NumericLocant(position, 0, 1);
    }
  return true;
}

}  // namespace XqIUPAC
