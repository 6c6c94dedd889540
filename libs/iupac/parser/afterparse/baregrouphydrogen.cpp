// A ring group named alone whose ring needs an indicated hydrogen that the
// name leaves out ("pyrrol-2-yl", "fluoren-9-yl") fails saying to write it
// ("1H-pyrrol-2-yl") rather than with no word of why. Such a name is read
// with its free valence as an atom of no element, and no hydrogen is placed
// on a group that names no compound whose tautomer convention could place
// it.
#include "afterparse/baregrouphydrogen.h"

#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool HasAromaticBondOf(const XqChem::XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic()) return true;
  return false;
}

}  // namespace

bool SayBareGroupNeedsIndicatedHydrogen(const XqChem::XqMolBase& mol) {
  bool bare = false;
  for (const XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetAtomicNum() == 0) bare = true;
    // A ring carbon with four bonds beside the aromatic system had no
    // hydrogen for a group or the free valence ("naphthalen-4a-yl"): another message names it.
    if (atom.GetAtomicNum() != 6 || !atom.IsInRing() || atom.GetExplicitDegree() != 4) continue;
    for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
      if (nbr.IsInRing() && HasAromaticBondOf(nbr)) return false;
  }
  if (!bare) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "A ring group named alone does not say where its ring's indicated hydrogen goes: "
      "write it (1H-pyrrol-2-yl, 9H-fluoren-9-yl)\n");
  return true;
}

}  // namespace XqIUPAC
