// Unlocated prefixes of different groups on a bare ring whose places are
// all alike.
#include "prefixes/mixedringgroups.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the first atom of a waiting group marks a prefix only: a halogen, or
// a nitrogen or oxygen with no hydrogen beside the one its bond to the ring
// replaces (nitro, nitroso, azido, methoxy). An NH2, OH, sulfur or phosphorus
// group may be the parent's own suffix group placed with the prefixes
// ("chlorobenzenesulfonic acid"), which the rules for a ring with a
// characteristic group decide.
bool IsPrefixOnlyGroup(const XqAtomBase& first) {
  switch (first.GetAtomicNum()) {
    case 9:
    case 17:
    case 35:
    case 53: return true;
    case 7:
    case 8: return first.GetImplicitHCount() <= 1;
    default: return false;
  }
}

}  // namespace

bool UnlocatedMixedGroupsOnBareRing(const Fragment& fragment, const PendingAttachment* list) {
  // Rings of up to eight atoms, with up to two places each.
  constexpr unsigned kRingSize = 8;
  constexpr unsigned kMostGroups = 2 * kRingSize;
  // The records: a handful of unlocated single-bonded prefix groups.
  std::array<const XqAtomBase*, kMostGroups> groups{};
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return false;  // hydro prefixes change the ring
      continue;
    }
    if (r->kind != 1 || r->gathered || r->alternative || !IsUnlocatedRole(r->locant) ||
        !IsPrefixOnlyGroup(*r->atom) || count == kMostGroups) {
      return false;
    }
    groups[count++] = r->atom;
  }
  if (count < 2) return false;
  // The parent: one ring, all its atoms alike (benzene, cyclohexane), none
  // bearing a group.
  std::array<const XqAtomBase*, kRingSize> ring{};
  unsigned ringAtoms = 0;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    if (!AtomOnRing(*atom) || ringAtoms == kRingSize) return false;
    if (std::find(ring.begin(), ring.begin() + ringAtoms, atom) == ring.begin() + ringAtoms)
      ring[ringAtoms++] = atom;
  }
  const std::span<const XqAtomBase* const> atoms(ring.data(), ringAtoms);
  if (ringAtoms < 3 || !AllPositionsAlike(atoms)) return false;
  unsigned places = 0;
  for (const XqAtomBase* atom : atoms) {
    places += atom->GetImplicitHCount();
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (std::find(atoms.begin(), atoms.end(), &nbr) == atoms.end()) return false;
  }
  if (count > places) return false;
  // Copies of each group: two or more different groups, and the largest run.
  std::array<std::vector<unsigned>, kMostGroups> keys;
  std::array<unsigned, kMostGroups> copies{};
  unsigned kinds = 0;
  for (unsigned i = 0; i < count; ++i) {
    std::vector<unsigned> key = GroupShapeKey(*groups[i]);
    unsigned k = 0;
    while (k < kinds && keys[k] != key) ++k;
    if (k == kinds) keys[kinds++] = std::move(key);
    ++copies[k];
  }
  if (kinds < 2) return false;
  // One group among copies of another, filling the ring, has one place
  // (chloropentafluorobenzene); anything else has several, on a saturated
  // ring the two groups on one carbon among them (bromochlorocyclopropane).
  const unsigned most = *std::max_element(copies.begin(), copies.begin() + kinds);
  return !(count == places && most + 1 >= count);
}

}  // namespace XqIUPAC
