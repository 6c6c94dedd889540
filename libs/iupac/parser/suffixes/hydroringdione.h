// Two unlocated ketones after located hydro prefixes on a ring
// ("5,6-dihydropyrimidinedione", "2,3-dihydrophthalazinedione"): the pair
// of places that the ring's double bonds leave for them.
#ifndef XQIUPAC_HYDRORINGDIONE_H
#define XQIUPAC_HYDRORINGDIONE_H

#include <cstdint>
#include <vector>

#include "suffixes/hydroringfit.h"
#include "xqiupac/fragment.h"

namespace XqIUPAC {

// How two unlocated ketones fit the ring: Read at the places found; Open
// where more than one pair fits; Leave to the lowest locants on the atoms
// the prefixes saturate, where those name the ketones' carbons or saturate
// the ring whole; None where no pair fits.
enum class HydroRingDioneFit { Leave, Read, Open, None };

// The ring locants of the two ketones, in order, and of the added hydrogens
// (as in 2,4(1H,3H)-dione) that the ring then needs beyond one.
struct HydroRingDionePlaces {
  std::uint32_t ketones[2] = {};
  std::vector<std::uint32_t> added;
};

// The pair of places among carriers (the locants of the ring's carbons
// that may carry a ketone) that fits with the fewest added hydrogens, one
// at most for each ketone. Ketones on the atoms the hydro prefixes leave
// come first (5,6-dihydropyrimidine-2,4(1H,3H)-dione, 2,3-dihydro-
// naphthalene-1,4-dione); only where no such pair fits do they sit on atoms
// the prefixes saturate ("2-phenyl-1,3-dihydroindenedione").
HydroRingDioneFit FitHydroRingDione(const Fragment& ring, const HydroRingAtoms& system,
                                    const HydroRingAtoms& mancude, const HydroRingAtoms& saturated,
                                    const HydroRingAtoms& hydroRings,
                                    const std::vector<std::uint32_t>& carriers,
                                    HydroRingDionePlaces& places);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDRORINGDIONE_H
