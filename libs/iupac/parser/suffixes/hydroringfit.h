// Where unlocated ketones fit a ring after located hydro prefixes: the ring
// atoms left open must pair into double bonds, each ketone with at most one
// added hydrogen of its own.
#ifndef XQIUPAC_HYDRORINGFIT_H
#define XQIUPAC_HYDRORINGFIT_H

#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

using HydroRingAtoms = std::vector<const XqChem::XqAtomBase*>;

// The atoms of the smallest ring through atom within the ring system.
HydroRingAtoms SmallestRingThrough(const XqChem::XqAtomBase* atom, const HydroRingAtoms& system);

// The atoms of mancude (the ring system's atoms that take part in its double
// bonds) that neither the ketones nor the hydro prefixes (saturated) take,
// less those of a six-membered ring left whole: a benzo ring keeps its own
// three double bonds.
HydroRingAtoms HydroRingOpenAtoms(const HydroRingAtoms& system, const HydroRingAtoms& mancude,
                                  const HydroRingAtoms& saturated, const HydroRingAtoms& ketones);

// Whether the open atoms pair up along their bonds once some of them, none a
// fusion atom, take an added hydrogen each: at most anyAdded of them, and
// besides those at most nitrogenAdded ring nitrogens. Where given,
// addedHydrogen gets the atoms that may take a lone added hydrogen, and used
// the fewest added hydrogens that fit.
bool OpenAtomsPairWithAddedHydrogens(HydroRingAtoms& open, unsigned anyAdded,
                                     unsigned nitrogenAdded, HydroRingAtoms* addedHydrogen,
                                     unsigned* used);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDRORINGFIT_H
