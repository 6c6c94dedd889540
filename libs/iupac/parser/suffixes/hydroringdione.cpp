// Two unlocated ketones after located hydro prefixes on a ring.
#include "suffixes/hydroringdione.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The fewest added hydrogens with which the ketones at a and b fit the
// ring, or none.
bool DioneFits(const Fragment& ring, const HydroRingAtoms& system, const HydroRingAtoms& mancude,
               const HydroRingAtoms& saturated, std::uint32_t a, std::uint32_t b, unsigned& used) {
  HydroRingAtoms open =
      HydroRingOpenAtoms(system, mancude, saturated, {ring.Slot(a), ring.Slot(b)});
  return OpenAtomsPairWithAddedHydrogens(open, 2, 0, nullptr, &used);
}

// The one pair of open atoms, neither a fusion atom, whose added hydrogens
// let the rest pair, as ring locants; false where none or more than one.
bool OnlyAddedHydrogenPair(const Fragment& ring, const HydroRingAtoms& open,
                           std::vector<std::uint32_t>& added) {
  unsigned found = 0;
  for (std::size_t i = 0; i < open.size(); ++i) {
    for (std::size_t j = i + 1; j < open.size(); ++j) {
      if (open[i]->GetExplicitDegree() > 2 || open[j]->GetExplicitDegree() > 2) continue;
      HydroRingAtoms rest;
      for (const XqAtomBase* atom : open)
        if (atom != open[i] && atom != open[j]) rest.push_back(atom);
      if (!OpenAtomsPairWithAddedHydrogens(rest, 0, 0, nullptr, nullptr)) continue;
      if (++found > 1) return false;
      added.clear();
      for (std::uint32_t n = 1; n <= ring.SlotCount(); ++n)
        if (ring.Slot(n) == open[i] || ring.Slot(n) == open[j]) added.push_back(n);
    }
  }
  return found == 1 && added.size() == 2;
}

// Whether two ketones fit on atoms the hydro prefixes saturate while other
// such atoms stay: the prefixes then name the ketones' carbons, as in the
// 2,4-dioxo-1,2,3,4-tetrahydro form of uracil
// ("1,2,3,4-tetrahydropyrimidinedione" is uracil, not the 5,6-dione).
// Prefixes whose atoms the ketones would take whole would name nothing of
// their own ("5,6-dihydropyrimidinedione" is no pyrimidine-5,6-dione).
bool KetonesFitOnHydroAtoms(const Fragment& ring, const HydroRingAtoms& system,
                            const HydroRingAtoms& mancude, const HydroRingAtoms& saturated,
                            const std::vector<std::uint32_t>& carriers) {
  if (saturated.size() <= 2) return false;
  for (std::size_t i = 0; i < carriers.size(); ++i) {
    if (!AtomAmong(saturated, ring.Slot(carriers[i]))) continue;
    for (std::size_t j = i + 1; j < carriers.size(); ++j) {
      unsigned used = 0;
      if (AtomAmong(saturated, ring.Slot(carriers[j])) &&
          DioneFits(ring, system, mancude, saturated, carriers[i], carriers[j], used))
        return true;
    }
  }
  return false;
}

}  // namespace

HydroRingDioneFit FitHydroRingDione(const Fragment& ring, const HydroRingAtoms& system,
                                    const HydroRingAtoms& mancude, const HydroRingAtoms& saturated,
                                    const HydroRingAtoms& hydroRings,
                                    const std::vector<std::uint32_t>& carriers,
                                    HydroRingDionePlaces& places) {
  for (const bool onSaturated : {false, true}) {
    std::vector<std::uint32_t> candidates;
    for (std::uint32_t n : carriers)
      if (onSaturated || !AtomAmong(saturated, ring.Slot(n))) candidates.push_back(n);
    unsigned fewest = ~0u;
    unsigned pairs = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      for (std::size_t j = i + 1; j < candidates.size(); ++j) {
        unsigned used = 0;
        if (!DioneFits(ring, system, mancude, saturated, candidates[i], candidates[j], used))
          continue;
        if (used < fewest) {
          fewest = used;
          pairs = 0;
          places.ketones[0] = candidates[i];
          places.ketones[1] = candidates[j];
        }
        if (used == fewest) ++pairs;
      }
    }
    if (pairs == 0) continue;
    if (pairs == 1) {
      if (!onSaturated && KetonesFitOnHydroAtoms(ring, system, mancude, saturated, carriers))
        return HydroRingDioneFit::Leave;
      // One added hydrogen the ring's settling places as for one ketone;
      // two it cannot, and the name's would be written (2,4(1H,3H)-dione).
      if (fewest < 2) return HydroRingDioneFit::Read;
      const HydroRingAtoms open = HydroRingOpenAtoms(
          system, mancude, saturated, {ring.Slot(places.ketones[0]), ring.Slot(places.ketones[1])});
      return OnlyAddedHydrogenPair(ring, open, places.added) ? HydroRingDioneFit::Read
                                                             : HydroRingDioneFit::Open;
    }
    if (!onSaturated) return HydroRingDioneFit::Open;
    // Several pairs on a ring whose atoms the prefixes saturate whole take
    // the lowest locants, as on any saturated ring
    // ("1,2,3,4-tetrahydroisoquinolinedione" is the 1,3-dione).
    for (const XqAtomBase* atom : hydroRings)
      if (AtomAmong(mancude, atom) && !AtomAmong(saturated, atom) && atom->GetExplicitDegree() <= 2)
        return HydroRingDioneFit::Open;
    return HydroRingDioneFit::Leave;
  }
  return HydroRingDioneFit::None;
}

}  // namespace XqIUPAC
