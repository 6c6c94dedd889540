// Unlocated ring groups on saturated rings whose bonding place the name
// leaves open.
#include "prefixes/saturatedringbond.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether atom, a ring atom, is saturated: a CH2 (the tetralin ring flags
// its saturated bonds aromatic too) or an atom with no double or aromatic
// bond.
bool SaturatedRingAtom(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() == 6 && atom.GetImplicitHCount() >= 2) return true;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic() || bond.GetOrder() != 1) return false;
  return true;
}

// Whether ring, a ring system, takes the rule: nothing charged or bonded off
// it, no NH unless withNH, a saturated carbon, and a heteroatom or an atom
// with three ring bonds.
bool SaturatedRingTakesGroupRule(const std::vector<const XqAtomBase*>& ring, bool withNH) {
  bool saturated = false;
  bool hetero = false;
  bool fused = false;
  for (const XqAtomBase* atom : ring) {
    const unsigned z = atom->GetAtomicNum();
    if (atom->GetFormalCharge() != 0) return false;
    if (z == 7 && atom->GetImplicitHCount() != 0 && !withNH) return false;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), &nbr) == ring.end()) return false;
      ++ringNbrs;
    }
    hetero = hetero || z != 6;
    fused = fused || ringNbrs >= 3;
    saturated = saturated || (z == 6 && SaturatedRingAtom(*atom));
  }
  return saturated && (hetero || fused);
}

}  // namespace

bool SaturatedRingGroupBondPlaceOpen(const Fragment& ring, const XqAtomBase* bond) {
  const XqAtomBase* target =
      FindAtomByLocant(Role::FirstWithHydrogens, &const_cast<Fragment&>(ring), 1, nullptr, 1);
  if (!target || !AtomOnRing(*target)) return false;
  const std::vector<const XqAtomBase*> atoms = RingSystemOf(*target);
  // The -yl on a carbon of a ring with an NH: the first free place gave
  // the carbon, not the usage of the nitrogen.
  const bool carbonBond = bond && bond->GetAtomicNum() == 6 &&
                          std::find(atoms.begin(), atoms.end(), bond) != atoms.end();
  if (!SaturatedRingTakesGroupRule(atoms, carbonBond)) return false;
  const FreeRingPlaces free = FreeRingPlacesOf(atoms, RingPlaceClasses(atoms));
  if (free.alike) return false;
  return !(free.bridgehead && target->GetExplicitDegree() >= 3);
}

}  // namespace XqIUPAC
