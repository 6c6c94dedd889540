// "O-" before the ester's group of a dithio acid's anion: the ester the
// name means has no oxygen to take the group, so the name fails.
#include "prefixes/oxygenletterondithioacid.h"

#include "prefixes/oxygenletteronphenol.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsHeavyChalcogen(unsigned z) { return z == 16 || z == 34 || z == 52; }

bool IsCarbonGroup(const XqAtomBase& group) { return group.GetAtomicNum() == 6; }

// Whether carbon bears an acid group's anion with no oxygen: a carbon with
// two terminal S, Se or Te, one of them charged (C(=S)[S-]).
bool BearsDithioAnion(const XqAtomBase& carbon) {
  for (const XqAtomBase& central : XqChem::XqNbrsOf(carbon)) {
    if (central.GetAtomicNum() != 6) continue;
    unsigned chalcogens = 0;
    bool anion = false;
    bool oxygen = false;
    for (const XqAtomBase& end : XqChem::XqNbrsOf(central)) {
      if (end.GetExplicitDegree() != 1) continue;
      if (end.GetAtomicNum() == 8) oxygen = true;
      if (!IsHeavyChalcogen(end.GetAtomicNum())) continue;
      ++chalcogens;
      if (end.GetFormalCharge() == -1) anion = true;
    }
    if (chalcogens == 2 && anion && !oxygen) return true;
  }
  return false;
}

}  // namespace

bool OxygenLetterOnDithioAcidOpen(const Fragment& fragment, const PendingAttachment* list) {
  // The cheap test first: a carbon group on the letter O.
  if (!OxygenLetterReadAsOrtho(fragment, list, IsCarbonGroup)) return false;
  const XqAtomBase* first = fragment.Slot(1);
  return first && BearsDithioAnion(*first);
}

void WarnOxygenLetterOnDithioAcid() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "\"O-\" before the group of an ester of a dithio acid: the acid group has no oxygen to "
      "take it (write S-methyl benzenecarbodithioate)\n");
}

}  // namespace XqIUPAC
