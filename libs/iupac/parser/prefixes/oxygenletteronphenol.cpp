// An upper-case "O-" before phenol is read as "o-" where the group cannot
// take the oxygen ("O-bromophenol" is 2-bromophenol, as the name's first
// letter is often written in upper case). Before a group that bonds to
// oxygen the letter names the OH's oxygen just as well: "O-methylphenol" may
// be anisole or o-cresol, "O-deuteriophenol" PhOD or 2-deuteriophenol, and
// the name says neither, so it fails.
#include "prefixes/oxygenletteronphenol.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether group, a record's atom, could take an oxygen's hydrogen: a carbon
// group, a hydrogen isotope or a silicon group.
bool TakesOxygen(const XqAtomBase& group) {
  const unsigned z = group.GetAtomicNum();
  return z == 1 || z == 6 || z == 14;
}

// Whether a carbon of the ring bears an OH: an oxygen with one bond and a
// hydrogen.
bool BearsHydroxy(const XqAtomBase& carbon) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(carbon)) {
    if (nbr.GetAtomicNum() == 8 && nbr.GetExplicitDegree() == 1 && nbr.GetImplicitHCount() == 1 &&
        nbr.GetFormalCharge() == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

const PendingAttachment* OxygenLetterReadAsOrtho(const Fragment& fragment,
                                                 const PendingAttachment* list,
                                                 bool (*takes)(const XqAtomBase&)) {
  // The cheap test first: a record on the letter O.
  const PendingAttachment* lettered = nullptr;
  for (const PendingAttachment* r = list; r && !lettered; r = r->next)
    if (r->atom && (r->locant & ~1u) == kOxygenKey && takes(*r->atom)) lettered = r;
  if (!lettered || fragment.HasLocant(lettered->locant)) return nullptr;
  const LocantCode ortho = MakeLocant(LocantFamily::Ortho) | (lettered->locant & 1u);
  return fragment.HasLocant(ortho) ? lettered : nullptr;
}

bool OxygenLetterOnPhenolOpen(const Fragment& fragment, const PendingAttachment* list) {
  if (!OxygenLetterReadAsOrtho(fragment, list, TakesOxygen)) return false;
  const XqAtomBase* first = fragment.Slot(1);
  return first && BearsHydroxy(*first);
}

void WarnOxygenLetterOnPhenol() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "\"O-\" before a group on phenol names the oxygen or, written in upper case, the ortho "
      "place: the name gives neither (write methoxybenzene or 2-methylphenol)\n");
}

}  // namespace XqIUPAC
