// Where unlocated copies on a benzene ring with two or more groups of its
// parent fit: filling the ring, or leaving one place free where every free
// place is alike under a turn or mirror of the ring and its groups.
#include "prefixes/ringcopiesbesidegroups.h"

#include <algorithm>
#include <array>

#include "xqchem/xqmolrange.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool InRingList(const std::vector<const XqAtomBase*>& ring, const XqAtomBase* atom) {
  return std::find(ring.begin(), ring.end(), atom) != ring.end();
}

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

}  // namespace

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

bool CopiesBesideRingGroupsFitMoreThanOneWay(const std::vector<const XqAtomBase*>& ring,
                                             unsigned count, unsigned kind, bool carbonCopies,
                                             const std::vector<LocatedRingGroup>& located) {
  constexpr unsigned kSize = 6;
  if (ring.size() != kSize || kind == 0) return false;
  // The ring atoms in their order round the ring.
  std::array<const XqAtomBase*, kSize> cycle{};
  cycle[0] = ring.front();
  for (unsigned i = 1; i < kSize; ++i) {
    const XqAtomBase* next = nullptr;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*cycle[i - 1])) {
      if (!InRingList(ring, &nbr) || (i >= 2 && &nbr == cycle[i - 2]) || &nbr == cycle[0]) continue;
      if (next) return false;
      next = &nbr;
      // Either way round will do from the first atom.
      if (i == 1) break;
    }
    if (!next) return false;
    cycle[i] = next;
  }
  if (!cycle[kSize - 1]->IsConnected(cycle[0])) return false;
  // Each place: 0 when free for a copy, else the number of its group's kind.
  std::array<unsigned, kSize> label{};
  std::vector<std::vector<unsigned>> kinds;
  unsigned groups = 0;
  unsigned places = 0;
  for (unsigned i = 0; i < kSize; ++i) {
    const XqAtomBase& atom = *cycle[i];
    if (atom.GetAtomicNum() != 6) return false;
    const XqAtomBase* group = nullptr;
    unsigned ringNbrs = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      if (InRingList(ring, &nbr)) {
        ++ringNbrs;
        continue;
      }
      if (group) return false;
      group = &nbr;
    }
    if (ringNbrs != 2) return false;
    const unsigned h = atom.GetImplicitHCount();
    auto named = std::find_if(located.begin(), located.end(),
                              [&atom](const LocatedRingGroup& l) { return l.place == &atom; });
    if (named != located.end()) {
      // A located group takes all the hydrogens its place has.
      if (group || h != named->kind) return false;
      if (carbonCopies && IsAcidGroupOnRing(*named->group)) return false;
      const std::vector<unsigned> key = LocatedGroupShapeKey(*named);
      auto known = std::find(kinds.begin(), kinds.end(), key);
      if (known == kinds.end()) known = kinds.insert(kinds.end(), key);
      label[i] = static_cast<unsigned>(known - kinds.begin()) + 1;
      ++groups;
      continue;
    }
    if (!group) {
      // One copy on each free place, no more.
      if (h < kind || h >= 2 * kind) return false;
      ++places;
      continue;
    }
    if (h != 0) return false;
    // Carbon groups before the ring's acid groups may be their ester groups
    // ("dimethylphthalate"), not ring copies.
    if (carbonCopies && IsAcidGroupOnRing(*group)) return false;
    const std::vector<unsigned> key = GroupShapeKey(*group);
    auto known = std::find(kinds.begin(), kinds.end(), key);
    if (known == kinds.end()) known = kinds.insert(kinds.end(), key);
    label[i] = static_cast<unsigned>(known - kinds.begin()) + 1;
    ++groups;
  }
  if (groups < 2 || places <= count) return false;
  if (places > count + 1) return true;
  // One place stays free: one molecule only where each free place is the
  // image of every other under a turn or mirror of the ring that keeps the
  // groups in their places.
  auto image = [](unsigned i, unsigned turn, bool mirror) {
    return ((mirror ? kSize - i : i) + turn) % kSize;
  };
  const unsigned first =
      static_cast<unsigned>(std::find(label.begin(), label.end(), 0u) - label.begin());
  for (unsigned q = 0; q < kSize; ++q) {
    if (label[q] != 0) continue;
    bool reached = false;
    for (unsigned turn = 0; turn < kSize && !reached; ++turn) {
      for (bool mirror : {false, true}) {
        if (image(first, turn, mirror) != q) continue;
        bool keeps = true;
        for (unsigned i = 0; i < kSize && keeps; ++i)
          keeps = label[image(i, turn, mirror)] == label[i];
        if (keeps) reached = true;
      }
    }
    if (!reached) return true;
  }
  return false;
}

}  // namespace XqIUPAC
