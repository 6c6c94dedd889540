// An upper-case "O-" before a carbon group on a phenol.
#include "prefixes/oxygenlocantortho.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether atom, a ring carbon, bears an oxygen off the ring by a single bond
// (the hydroxy or ether oxygen of a phenol).
bool BearsPhenolOxygen(const XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (nbr && nbr->GetAtomicNum() == 8 && bond.GetOrder() == 1 && !bond.IsAromatic() &&
        !AtomOnRing(*nbr))
      return true;
  }
  return false;
}

}  // namespace

bool OxygenLocantFallsToOrthoOfPhenol(const Fragment& fragment, const PendingAttachment* list) {
  const LocantCode ortho = MakeLocant(LocantFamily::Ortho);
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->locant != kOxygenKey || !r->atom || r->atom->GetAtomicNum() != 6) continue;
    if (fragment.HasLocant(kOxygenKey) || !fragment.HasLocant(ortho)) continue;
    const XqAtomBase* place = fragment.GetAtom(ortho);
    if (!place || !AtomOnRing(*place)) continue;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*place)) {
      if (nbr.GetAtomicNum() != 6 || !AtomOnRing(nbr) || !BearsPhenolOxygen(nbr)) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "\"O-\" before a carbon group on a phenol names its oxygen or the ortho place: write "
          "o- for the ring position (o-methylphenol), or name the ether or ester (anisole, "
          "phenyl acetate)\n");
      return true;
    }
  }
  return false;
}

}  // namespace XqIUPAC
