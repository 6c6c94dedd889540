// Where unlocated ketones fit a ring after located hydro prefixes.
#include "suffixes/hydroringfit.h"

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the atoms left open pair up along their bonds, each with one
// neighbour: the double bonds of the rest of the ring system.
bool OpenAtomsPair(HydroRingAtoms& open) {
  if (open.empty()) return true;
  // The last atom must pair with one of its own neighbours, so trying only those is enough: if
  // each choice leaves a rest that cannot pair, no pairing exists. In a chain a-b-c-d, d takes c
  // and the recursion then pairs b with a.
  const XqAtomBase* first = open.back();
  open.pop_back();
  bool paired = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*first)) {
    const XqAtomBase* nbr = bond.GetNbr(first);
    for (std::size_t i = 0; i < open.size() && !paired; ++i) {
      if (open[i] != nbr) continue;
      HydroRingAtoms rest = open;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      paired = OpenAtomsPair(rest);
    }
    if (paired) break;
  }
  // Put back at the end it came from, so the caller's list has the same atoms in the same order
  // whatever the result.
  open.push_back(first);
  return paired;
}

}  // namespace

HydroRingAtoms SmallestRingThrough(const XqAtomBase* atom, const HydroRingAtoms& system) {
  HydroRingAtoms best;
  for (const XqChem::XqBondBase& first : XqChem::XqBondsOf(*atom)) {
    // Shortest path back to atom that starts along this bond.
    const XqAtomBase* start = first.GetNbr(atom);
    if (!AtomAmong(system, start)) continue;
    HydroRingAtoms seen{start};
    // For each atom in seen, the index of the atom it was reached from; the walk back along these
    // gives the ring.
    std::vector<std::size_t> from{0};
    std::size_t end = 0;
    bool closed = false;
    for (std::size_t i = 0; i < seen.size() && !closed; ++i) {
      for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*seen[i])) {
        const XqAtomBase* nbr = bond.GetNbr(seen[i]);
        // The start atom is bonded to atom by the very bond being tried, which closes no ring, so
        // index 0 does not count.
        if (nbr == atom && i != 0) {
          end = i;
          closed = true;
          break;
        }
        if (nbr == atom || !AtomAmong(system, nbr) || AtomAmong(seen, nbr)) continue;
        seen.push_back(nbr);
        from.push_back(i);
      }
    }
    // This bond lies in no ring; if none does, the result is empty.
    if (!closed) continue;
    HydroRingAtoms ring{atom};
    for (std::size_t i = end;; i = from[i]) {
      ring.push_back(seen[i]);
      if (i == 0) break;
    }
    if (best.empty() || ring.size() < best.size()) best = std::move(ring);
  }
  return best;
}

HydroRingAtoms HydroRingOpenAtoms(const HydroRingAtoms& system, const HydroRingAtoms& mancude,
                                  const HydroRingAtoms& saturated, const HydroRingAtoms& ketones) {
  HydroRingAtoms open;
  for (const XqAtomBase* atom : mancude)
    if (!AtomAmong(ketones, atom) && !AtomAmong(saturated, atom)) open.push_back(atom);
  HydroRingAtoms benzenoid;
  for (const XqAtomBase* atom : open) {
    if (AtomAmong(benzenoid, atom)) continue;
    const HydroRingAtoms ring = SmallestRingThrough(atom, system);
    bool allOpen = ring.size() == 6;
    for (const XqAtomBase* member : ring) allOpen = allOpen && AtomAmong(open, member);
    if (allOpen) benzenoid.insert(benzenoid.end(), ring.begin(), ring.end());
  }
  // A second pass, because a fusion atom may first be looked up in its other ring and join
  // benzenoid only through a later member. For 3,4-dihydronaphthalene with a ketone on C1, seven
  // atoms are open; the whole benzo ring takes six and C2 remains.
  HydroRingAtoms rest;
  for (const XqAtomBase* atom : open)
    if (!AtomAmong(benzenoid, atom)) rest.push_back(atom);
  return rest;
}

bool OpenAtomsPairWithAddedHydrogens(HydroRingAtoms& open, unsigned anyAdded,
                                     unsigned nitrogenAdded, HydroRingAtoms* addedHydrogen,
                                     unsigned* used) {
  // An odd number of atoms can never pair, so the search is skipped.
  if (open.size() % 2 == 0 && OpenAtomsPair(open)) {
    if (used) *used = 0;
    return true;
  }
  if (anyAdded + nitrogenAdded == 0) return false;
  bool fits = false;
  for (std::size_t i = 0; i < open.size(); ++i) {
    const XqAtomBase* atom = open[i];
    // No added hydrogen on a fusion atom.
    if (atom->GetExplicitDegree() > 2) continue;
    const bool nitrogen = atom->GetAtomicNum() == 7 && atom->GetFormalCharge() == 0;
    if (anyAdded == 0 && !nitrogen) continue;
    open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
    // A nitrogen takes a hydrogen that only a nitrogen may take first.
    unsigned more = 0;
    // The nitrogen allowance is spent first, which keeps anyAdded for atoms that have no other.
    bool paired =
        nitrogen && nitrogenAdded != 0 &&
        OpenAtomsPairWithAddedHydrogens(open, anyAdded, nitrogenAdded - 1, nullptr, &more);
    if (!paired && anyAdded != 0)
      paired = OpenAtomsPairWithAddedHydrogens(open, anyAdded - 1, nitrogenAdded, nullptr, &more);
    // Back at its old index, so the loop goes on over an unchanged list.
    open.insert(open.begin() + static_cast<std::ptrdiff_t>(i), atom);
    if (!paired) continue;
    if (used && (!fits || more + 1 < *used)) *used = more + 1;
    fits = true;
    // No further hydrogen was needed, so this atom alone lets the rest pair.
    if (addedHydrogen && more == 0) addedHydrogen->push_back(atom);
    // One fit settles a plain yes or no; a caller that wants the atoms or the fewest count needs
    // every candidate tried.
    if (!addedHydrogen && !used) break;
  }
  return fits;
}

}  // namespace XqIUPAC
