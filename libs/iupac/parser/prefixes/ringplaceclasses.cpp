// Classes of like atoms in a ring system by iterated refinement.
#include "prefixes/ringplaceclasses.h"

#include <algorithm>
#include <cstddef>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The index of atom in ring, or ring.size() where it lies off the ring.
std::size_t RingIndexOf(const std::vector<const XqAtomBase*>& ring, const XqAtomBase* atom) {
  // A miss needs no branch: find then returns end(), whose distance from begin() is ring.size().
  // Callers test for "on the ring" with a plain less-than.
  return static_cast<std::size_t>(std::find(ring.begin(), ring.end(), atom) - ring.begin());
}

// Numbers the keys by their sorted order: equal keys share a class.
template <class Key>
std::vector<unsigned> NumberKeys(const std::vector<Key>& keys) {
  // Keys {7, 3, 7} give sorted {3, 7} and classes {1, 0, 1}. The numbers run from 0 without gaps,
  // which is why the caller can take 1 + the largest as the count of classes.
  std::vector<Key> sorted = keys;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  std::vector<unsigned> classes(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    classes[i] = static_cast<unsigned>(std::lower_bound(sorted.begin(), sorted.end(), keys[i]) -
                                       sorted.begin());
  }
  return classes;
}

}  // namespace

std::vector<unsigned> RingPlaceClasses(const std::vector<const XqAtomBase*>& ring,
                                       const XqAtomBase* marked) {
  const std::size_t n = ring.size();
  // The max_element calls below are dereferenced and need at least one class.
  if (n == 0) return {};
  // The first classes: what each atom is by itself.
  std::vector<unsigned> seeds(n);
  for (std::size_t i = 0; i < n; ++i) {
    const XqAtomBase& atom = *ring[i];
    unsigned ringBonds = 0;
    unsigned offRing = 0;
    bool unsaturated = false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      if (RingIndexOf(ring, bond.GetNbr(&atom)) < n) ++ringBonds;
      else ++offRing;
      // Bonds leaving the ring count here too, so a ring carbon with an exocyclic double bond is
      // unsaturated.
      unsaturated = unsaturated || bond.IsAromatic() || bond.GetOrder() > 1;
    }
    // Each property has its own bit field, so unlike atoms cannot add up to the same seed:
    // hydrogens, the charge shifted by 8 (-8 to 7) and the off-ring bonds have four bits each, the
    // ring bonds three. An aromatic CH of benzene gives 6<<16 | 1<<12 | 8<<8 | 2<<5 | 1.
    seeds[i] = atom.GetAtomicNum() << 16 | atom.GetImplicitHCount() << 12 |
               static_cast<unsigned>(atom.GetFormalCharge() + 8) << 8 | ringBonds << 5 |
               offRing << 1 | (unsaturated ? 1u : 0u) | (ring[i] == marked ? 1u << 31 : 0u);
  }
  std::vector<unsigned> classes = NumberKeys(seeds);
  // Each round adds the classes of an atom's ring neighbours to its own;
  // the count of classes grows until it settles.
  std::size_t count = 1 + *std::max_element(classes.begin(), classes.end());
  std::vector<std::vector<unsigned>> keys(n);
  // Naphthalene starts with two classes, fusion carbons 0 and CH 1. The first round splits the CH
  // by keys {1,0,1} beside a fusion carbon and {1,1,1} elsewhere, making three; the second still
  // finds three and stops. There can be no more classes than atoms, so n rounds suffice.
  for (std::size_t round = 0; round < n; ++round) {
    for (std::size_t i = 0; i < n; ++i) {
      std::vector<unsigned>& key = keys[i];
      // The atom's own class leads the key, so atoms once parted stay parted and the count never
      // falls.
      key.assign(1, classes[i]);
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*ring[i])) {
        const std::size_t j = RingIndexOf(ring, &nbr);
        if (j < n) key.push_back(classes[j]);
      }
      // Neighbours are sorted so that bond order in the molecule does not matter; the leading own
      // class must stay in front.
      std::sort(key.begin() + 1, key.end());
    }
    std::vector<unsigned> next = NumberKeys(keys);
    const std::size_t nextCount = 1 + *std::max_element(next.begin(), next.end());
    classes = std::move(next);
    // Rounds only split classes, so an equal count means the same grouping.
    if (nextCount == count) break;
    count = nextCount;
  }
  return classes;
}

// classes must run parallel to ring. With no free place the result keeps count 0 and alike true,
// so callers need to look at count as well.
FreeRingPlaces FreeRingPlacesOf(const std::vector<const XqAtomBase*>& ring,
                                const std::vector<unsigned>& classes, const XqAtomBase* marked) {
  FreeRingPlaces free;
  unsigned placeClass = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (ring[i] == marked || ring[i]->GetImplicitHCount() == 0) continue;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*ring[i]))
      if (RingIndexOf(ring, &nbr) < ring.size()) ++ringNbrs;
    if (ringNbrs >= 3) {
      free.bridgehead = true;
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*ring[i])) {
        if (RingIndexOf(ring, &nbr) >= ring.size()) continue;
        unsigned nbrRingNbrs = 0;
        for (const XqAtomBase& next : XqChem::XqNbrsOf(nbr))
          if (RingIndexOf(ring, &next) < ring.size()) ++nbrRingNbrs;
        if (nbrRingNbrs >= 3) free.fusedBridgehead = true;
      }
    }
    // Comparing with the previous free place is enough, as one change of class anywhere clears
    // alike for good.
    if (free.count != 0 && classes[i] != placeClass) free.alike = false;
    placeClass = classes[i];
    ++free.count;
  }
  return free;
}

bool UnlocatedGroupsLeavePlacesOpen(const PendingAttachment* list, unsigned count,
                                    unsigned places) {
  // This test comes before list is read: from here on list must hold a first group with an atom.
  // Two chloros on four places are open; four chloros on four places are not.
  if (count < places) return true;
  const std::vector<unsigned> key = GroupShapeKey(*list->atom);
  for (const PendingAttachment* r = list->next; r; r = r->next)
    if (GroupShapeKey(*r->atom) != key) return true;
  return false;
}

bool BetweenTwoRingHeteroatoms(const XqAtomBase& atom, const std::vector<const XqAtomBase*>& ring) {
  if (atom.GetAtomicNum() != 6) return false;
  const XqAtomBase* hetero[2] = {};
  unsigned n = 0;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 6 && RingIndexOf(ring, &nbr) < ring.size()) {
      if (n == 2) return false;
      hetero[n++] = &nbr;
    }
  if (n != 2) return false;
  // One ring atom with three ring neighbours marks the whole system as fused, bridged systems
  // included.
  const bool fused = std::any_of(ring.begin(), ring.end(), [&ring](const XqAtomBase* a) {
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*a))
      if (RingIndexOf(ring, &nbr) < ring.size()) ++ringNbrs;
    return ringNbrs >= 3;
  });
  if (!fused) return true;
  // A five-membered ring: the heteroatoms' other ring neighbours are bonded.
  for (const XqAtomBase& a : XqChem::XqNbrsOf(*hetero[0])) {
    if (&a == &atom || RingIndexOf(ring, &a) >= ring.size()) continue;
    // In benzothiazole the other neighbours of N and S are the two fusion carbons, bonded to each
    // other, which closes a ring of five. In quinazoline they are C4 and C8a, which are not
    // bonded. Excluding a itself keeps out a four-membered ring.
    for (const XqAtomBase& b : XqChem::XqNbrsOf(*hetero[1]))
      if (&b != &atom && &b != &a && a.GetBond(&b)) return true;
  }
  return false;
}

std::vector<const XqAtomBase*> ParentRingSystem(const Fragment& fragment) {
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  const XqAtomBase* start = nullptr;
  // Empty slots are passed over; the first atom found decides alone, even if a later one lies on a
  // ring.
  for (std::uint32_t i = 0; i < scan && !start; ++i) start = fragment.m_atoms[i];
  if (!start || !AtomOnRing(*start)) return {};
  return RingSystemOf(*start);
}

bool RingCH2PlacesUnlike(const std::vector<const XqAtomBase*>& ring) {
  const std::vector<unsigned> classes = RingPlaceClasses(ring);
  // Class numbers stay below ring.size(), so this value cannot clash with one.
  const unsigned none = ~0u;
  unsigned seen = none;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (ring[i]->GetImplicitHCount() < 2) continue;
    if (seen != none && classes[i] != seen) return true;
    seen = classes[i];
  }
  return false;
}

}  // namespace XqIUPAC
