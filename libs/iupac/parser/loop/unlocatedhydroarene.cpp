// Unlocated hydro prefixes on a bare aromatic ring system of six-membered
// rings.
#include "loop/unlocatedhydroarene.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether a path of ring atoms from at, steps more bonds long and through
// none of path, ends on goal: with the bond that starts it, a ring of six.
bool HydroAreneCycleCloses(const std::vector<const XqAtomBase*>& ring, const XqAtomBase& at,
                           const XqAtomBase* goal, unsigned steps,
                           std::array<const XqAtomBase*, 6>& path, unsigned depth) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(at)) {
    if (steps == 1) {
      if (&nbr == goal && depth > 1) return true;
      continue;
    }
    if (&nbr == goal || !AtomAmong(ring, &nbr) ||
        std::find(path.begin(), path.begin() + depth, &nbr) != path.begin() + depth)
      continue;
    path[depth] = &nbr;
    if (HydroAreneCycleCloses(ring, nbr, goal, steps - 1, path, depth + 1)) return true;
  }
  return false;
}

// Whether every bond of ring lies on a ring of six atoms: no five- or
// seven-membered ring (indene, azulene) is fused in.
bool OnlySixMemberedRings(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (nbr.GetIndex() < atom->GetIndex()) continue;
      std::array<const XqAtomBase*, 6> path{atom, &nbr};
      if (!HydroAreneCycleCloses(ring, nbr, atom, 5, path, 2)) return false;
    }
  }
  return true;
}

// Whether ring is aromatic and bare: every bond aromatic, no charge, no
// hydrogen but one on a ring carbon and no heteroatom but a pyridine-like
// nitrogen (no indicated hydrogen), no group bonded to it.
bool BareAromaticRingSystem(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    const unsigned h = atom->GetImplicitHCount();
    if (h > 1 || (h == 1 && atom->GetAtomicNum() != 6)) return false;
    // A ring oxygen or sulfur (pyran) leaves the ring an indicated
    // hydrogen, whose place the name's usage fixes with the hydro prefixes
    // (3,4-dihydro-2H-pyran); so may a ring nitrogen at a fusion.
    if (atom->GetAtomicNum() != 6 && (atom->GetAtomicNum() != 7 || atom->GetExplicitDegree() != 2))
      return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (!bond.IsAromatic() || !AtomAmong(ring, bond.GetNbr(atom))) return false;
  }
  return true;
}

}  // namespace

bool UnlocatedHydroOnAreneOpen(const Fragment& fragment, const PendingAttachment* list) {
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->kind == 2 || r->kind == 6) return false;
    if (r->kind != 5) continue;
    if (!r->hydroPrefix || r->locant != Role::ShortOfOneBond) return false;
    ++count;
  }
  if (count < 2) return false;
  const std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  if (ring.empty() || count == ring.size()) return false;
  // Four on benzene leave one double bond, wherever they go (cyclohexene).
  const bool benzene = ring.size() == 6 && std::all_of(ring.begin(), ring.end(), [](auto* atom) {
                         return atom->GetAtomicNum() == 6;
                       });
  if (count == 4 && (ring.size() > 6 || benzene)) return false;
  return BareAromaticRingSystem(ring) && OnlySixMemberedRings(ring);
}

}  // namespace XqIUPAC
