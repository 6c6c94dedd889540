// Where unlocated copies on a benzene ring with two or more groups of its
// parent fit: filling the ring, or leaving one place free where every free
// place is alike under a turn or mirror of the ring and its groups.
#include "prefixes/ringcopiesbesidegroups.h"

#include <algorithm>
#include <array>

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the group is an acid group or its anion (COOH, COO-, SO3H): an
// oxygen with a hydrogen or a negative charge beside an oxo oxygen.
bool IsAcidGroupOnRing(const XqAtomBase& first) {
  bool oxo = false;
  bool acidic = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(first)) {
    const XqAtomBase* nbr = bond.GetNbr(&first);
    if (nbr->GetAtomicNum() != 8) continue;
    if (bond.GetOrder() == 2) oxo = true;
    if (bond.GetOrder() == 1 && nbr->GetExplicitDegree() == 1 &&
        (nbr->GetImplicitHCount() > 0 || nbr->GetFormalCharge() < 0)) {
      acidic = true;
    }
  }
  return oxo && acidic;
}

}  // namespace

bool CarbonOnlyRing(const std::vector<const XqAtomBase*>& ring) {
  return std::all_of(ring.begin(), ring.end(),
                     [](const XqAtomBase* atom) { return atom->GetAtomicNum() == 6; });
}

bool FusedRingSystem(const std::vector<const XqAtomBase*>& ring) {
  return std::any_of(ring.begin(), ring.end(), [&ring](const XqAtomBase* atom) {
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (AtomAmong(ring, &nbr)) ++ringNbrs;
    return ringNbrs >= 3;
  });
}

bool AtomAmong(const std::vector<const XqAtomBase*>& atoms, const XqAtomBase* atom) {
  return std::find(atoms.begin(), atoms.end(), atom) != atoms.end();
}

std::vector<const XqAtomBase*> RingSystemOf(const XqAtomBase& atom) {
  // The bonds of the atom's component that lie on no ring (its bridges),
  // found by one depth-first search with low links, instead of a search of
  // the component for each bond.
  std::vector<const XqAtomBase*> component{&atom};
  unsigned limit = atom.GetIndex();
  for (std::size_t i = 0; i < component.size(); ++i) {
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*component[i])) {
      const XqAtomBase* nbr = bond.GetNbr(component[i]);
      if (!AtomAmong(component, nbr)) component.push_back(nbr);
      limit = std::max(limit, nbr->GetIndex());
    }
  }
  // Discovery order (1-based, 0 unseen) and low link by atom index.
  std::vector<unsigned> order(limit + 1, 0);
  std::vector<unsigned> low(limit + 1, 0);
  std::vector<const XqChem::XqBondBase*> bridges;
  struct Frame {
    const XqAtomBase* atom;
    const XqChem::XqBondBase* in;
    std::vector<const XqChem::XqBondBase*> bonds;
    std::size_t next;
  };
  std::vector<Frame> stack;
  unsigned counter = 0;
  auto enter = [&](const XqAtomBase* a, const XqChem::XqBondBase* in) {
    order[a->GetIndex()] = low[a->GetIndex()] = ++counter;
    Frame frame{a, in, {}, 0};
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) frame.bonds.push_back(&bond);
    stack.push_back(std::move(frame));
  };
  enter(&atom, nullptr);
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next < top.bonds.size()) {
      const XqChem::XqBondBase* bond = top.bonds[top.next++];
      if (bond == top.in) continue;
      const XqAtomBase* nbr = bond->GetNbr(top.atom);
      const unsigned seen = order[nbr->GetIndex()];
      if (seen == 0) {
        enter(nbr, bond);
      } else {
        low[top.atom->GetIndex()] = std::min(low[top.atom->GetIndex()], seen);
      }
      continue;
    }
    const Frame done = std::move(top);
    stack.pop_back();
    if (stack.empty()) break;
    const unsigned parent = stack.back().atom->GetIndex();
    low[parent] = std::min(low[parent], low[done.atom->GetIndex()]);
    if (low[done.atom->GetIndex()] > order[parent]) bridges.push_back(done.in);
  }
  std::vector<const XqAtomBase*> ring{&atom};
  for (std::size_t i = 0; i < ring.size(); ++i) {
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*ring[i])) {
      const XqAtomBase* nbr = bond.GetNbr(ring[i]);
      if (std::find(bridges.begin(), bridges.end(), &bond) == bridges.end() &&
          !AtomAmong(ring, nbr))
        ring.push_back(nbr);
    }
  }
  return ring;
}

std::vector<unsigned> GroupShapeKey(const XqAtomBase& first) {
  std::vector<unsigned> key;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(first)) {
    const XqAtomBase* nbr = bond.GetNbr(&first);
    key.push_back(nbr->GetAtomicNum() * 64 + bond.GetOrder() * 8 + nbr->GetImplicitHCount());
  }
  std::sort(key.begin(), key.end());
  key.push_back(first.GetAtomicNum() * 1024 + first.GetImplicitHCount() * 16 +
                static_cast<unsigned>(first.GetFormalCharge() + 8));
  return key;
}

namespace {

constexpr unsigned kRingSize = 6;

// The key GroupShapeKey gives a located group once it is bonded to a ring
// carbon: the ring carbon as a neighbour, and the first atom with the
// hydrogens or charge the bond takes.
std::vector<unsigned> LocatedGroupShapeKey(const LocatedRingGroup& located) {
  const XqAtomBase& first = *located.group;
  std::vector<unsigned> key;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(first)) {
    const XqAtomBase* nbr = bond.GetNbr(&first);
    key.push_back(nbr->GetAtomicNum() * 64 + bond.GetOrder() * 8 + nbr->GetImplicitHCount());
  }
  key.push_back(6 * 64 + located.kind * 8);
  std::sort(key.begin(), key.end());
  const unsigned h = first.GetImplicitHCount();
  int charge = first.GetFormalCharge();
  if (h == 0 && located.kind == 1 && charge == -1 && first.GetAtomicNum() != 6) charge = 0;
  key.push_back(first.GetAtomicNum() * 1024 + (h > located.kind ? h - located.kind : 0) * 16 +
                static_cast<unsigned>(charge + 8));
  return key;
}

// The places of a benzene ring round the ring: 0 for a place free for a
// group of kind bonds, else the number of its group's kind. False where
// the ring is of another shape; carbonCopies as for
// CopiesBesideRingGroupsFitMoreThanOneWay.
struct RingPlaces {
  std::array<unsigned, kRingSize> label{};
  unsigned groups = 0;
  unsigned places = 0;
};

bool ReadRingPlaces(const std::vector<const XqAtomBase*>& ring, unsigned kind, bool carbonCopies,
                    const std::vector<LocatedRingGroup>& located, const XqAtomBase* attachment,
                    RingPlaces& out) {
  if (ring.size() != kRingSize || kind == 0) return false;
  // The ring atoms in their order round the ring.
  std::array<const XqAtomBase*, kRingSize> cycle{};
  cycle[0] = ring.front();
  for (unsigned i = 1; i < kRingSize; ++i) {
    const XqAtomBase* next = nullptr;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*cycle[i - 1])) {
      if (!AtomAmong(ring, &nbr) || (i >= 2 && &nbr == cycle[i - 2]) || &nbr == cycle[0]) continue;
      if (next) return false;
      next = &nbr;
      // Either way round will do from the first atom.
      if (i == 1) break;
    }
    if (!next) return false;
    cycle[i] = next;
  }
  if (!cycle[kRingSize - 1]->IsConnected(cycle[0])) return false;
  std::vector<std::vector<unsigned>> kinds;
  for (unsigned i = 0; i < kRingSize; ++i) {
    const XqAtomBase& atom = *cycle[i];
    if (atom.GetAtomicNum() != 6) return false;
    const XqAtomBase* group = nullptr;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      if (AtomAmong(ring, &nbr)) {
        ++ringNbrs;
        continue;
      }
      if (group) return false;
      group = &nbr;
    }
    if (ringNbrs != 2) return false;
    const unsigned h = atom.GetImplicitHCount();
    if (&atom == attachment) {
      // The bond to the rest of the name: a group like no other on the ring.
      if (group) return false;
      const std::vector<unsigned> key{0};
      auto known = std::find(kinds.begin(), kinds.end(), key);
      if (known == kinds.end()) known = kinds.insert(kinds.end(), key);
      out.label[i] = static_cast<unsigned>(known - kinds.begin()) + 1;
      ++out.groups;
      continue;
    }
    auto named = std::find_if(located.begin(), located.end(),
                              [&atom](const LocatedRingGroup& l) { return l.place == &atom; });
    if (named != located.end()) {
      // A located group takes all the hydrogens its place has.
      if (group || h != named->kind) return false;
      if (carbonCopies && IsAcidGroupOnRing(*named->group)) return false;
      const std::vector<unsigned> key = LocatedGroupShapeKey(*named);
      auto known = std::find(kinds.begin(), kinds.end(), key);
      if (known == kinds.end()) known = kinds.insert(kinds.end(), key);
      out.label[i] = static_cast<unsigned>(known - kinds.begin()) + 1;
      ++out.groups;
      continue;
    }
    if (!group) {
      // One copy on each free place, no more.
      if (h < kind || h >= 2 * kind) return false;
      ++out.places;
      continue;
    }
    if (h != 0) return false;
    // Carbon groups before the ring's acid groups may be their ester groups
    // ("dimethylphthalate"), not ring copies.
    if (carbonCopies && IsAcidGroupOnRing(*group)) return false;
    const std::vector<unsigned> key = GroupShapeKey(*group);
    auto known = std::find(kinds.begin(), kinds.end(), key);
    if (known == kinds.end()) known = kinds.insert(kinds.end(), key);
    out.label[i] = static_cast<unsigned>(known - kinds.begin()) + 1;
    ++out.groups;
  }
  return true;
}

// Whether each free place is the image of every other under a turn or
// mirror of the ring that keeps the groups in their places.
bool FreePlacesAlike(const std::array<unsigned, kRingSize>& label) {
  auto image = [](unsigned i, unsigned turn, bool mirror) {
    return ((mirror ? kRingSize - i : i) + turn) % kRingSize;
  };
  const unsigned first =
      static_cast<unsigned>(std::find(label.begin(), label.end(), 0u) - label.begin());
  for (unsigned q = 0; q < kRingSize; ++q) {
    if (label[q] != 0) continue;
    bool reached = false;
    for (unsigned turn = 0; turn < kRingSize && !reached; ++turn) {
      for (bool mirror : {false, true}) {
        if (image(first, turn, mirror) != q) continue;
        bool keeps = true;
        for (unsigned i = 0; i < kRingSize && keeps; ++i)
          keeps = label[image(i, turn, mirror)] == label[i];
        if (keeps) reached = true;
      }
    }
    if (!reached) return false;
  }
  return true;
}

}  // namespace

bool CopiesBesideRingGroupsFitMoreThanOneWay(const std::vector<const XqAtomBase*>& ring,
                                             unsigned count, unsigned kind, bool carbonCopies,
                                             const std::vector<LocatedRingGroup>& located,
                                             const XqAtomBase* attachment) {
  RingPlaces places;
  if (!ReadRingPlaces(ring, kind, carbonCopies, located, attachment, places)) return false;
  if (places.groups < 2 || places.places <= count) return false;
  if (places.places > count + 1) return true;
  // One place stays free: one molecule only where every free place is alike.
  return !FreePlacesAlike(places.label);
}

bool OneGroupOnRingFitsMoreThanOneWay(const std::vector<const XqAtomBase*>& ring, unsigned kind,
                                      const std::vector<LocatedRingGroup>& located,
                                      const XqAtomBase* attachment) {
  RingPlaces places;
  if (!ReadRingPlaces(ring, kind, false, located, attachment, places)) return false;
  return places.groups >= 1 && places.places >= 2 && !FreePlacesAlike(places.label);
}

}  // namespace XqIUPAC
