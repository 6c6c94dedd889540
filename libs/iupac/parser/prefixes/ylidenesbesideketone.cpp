// "dibenzylidenecyclohexanone" is 2,6-dibenzylidenecyclohexan-1-one, the
// product of the double aldol condensation of the ketone's two CH2 groups,
// and so are "dibenzylidenecyclopentanone" (2,5-),
// "difurfurylidenecyclohexanone" and "dibenzylidenepiperidin-4-one"
// (3,5-): two alkylidene groups named without locants on a ring ketone sit
// on the two carbons beside its C=O. The lowest locants would put them on 2
// and 3, a compound no such name means.
#include "prefixes/ylidenesbesideketone.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether atom is a carbon with a double bond to oxygen or sulfur.
bool IsKetoneCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const unsigned z = bond.GetNbr(&atom)->GetAtomicNum();
    if (bond.GetOrder() == 2 && (z == 8 || z == 16)) return true;
  }
  return false;
}

// Whether ring is one saturated ring: each atom has two ring neighbours and
// only single bonds within the ring.
bool IsSaturatedMonocycle(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    unsigned inRing = 0;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), bond.GetNbr(atom)) == ring.end()) continue;
      if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
      ++inRing;
    }
    if (inRing != 2) return false;
  }
  return true;
}

}  // namespace

void PlaceYlideneCopiesBesideRingKetone(XqChem::XqMolBase& mol, Fragment& fragment,
                                        PendingAttachment* list) {
  // The cheap test first: the two copies, the =O at most, located groups.
  PendingAttachment* copies[2] = {};
  unsigned n = 0;
  PendingAttachment* oxo = nullptr;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) return;
    const unsigned z = r->atom->GetAtomicNum();
    if (r->kind == 2 && z == 6 && IsUnlocatedRole(r->locant) && r->multiplied && r->copies == 2) {
      if (n == 2) return;
      copies[n++] = r;
    } else if (r->kind == 2 && (z == 8 || z == 16) && !oxo && r->atom->GetExplicitDegree() == 0) {
      oxo = r;
    } else if (r->kind != 1 || IsUnlocatedRole(r->locant) || r->locant <= Role::SecondDoubleBond) {
      return;
    }
  }
  if (n != 2) return;
  XqAtomBase* ketone = nullptr;
  if (oxo) {
    ketone = FindAtomByLocant(oxo->locant, &fragment, 2, nullptr, 0);
    if (!ketone || ketone->GetAtomicNum() != 6) return;
  } else {
    for (XqAtomBase* atom : fragment.m_atoms) {
      if (!atom || atom == ketone || !IsKetoneCarbon(*atom)) continue;
      if (ketone) return;  // two ketones: which one is not named
      ketone = atom;
    }
  }
  if (!ketone || !AtomOnRing(*ketone)) return;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*ketone);
  if (!IsSaturatedMonocycle(ring)) return;
  std::vector<XqAtomBase*> beside;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(*ketone)) {
    if (std::find(ring.begin(), ring.end(), &nbr) == ring.end()) continue;
    if (nbr.GetAtomicNum() == 6 && nbr.GetImplicitHCount() >= 2) beside.push_back(&nbr);
  }
  if (beside.size() != 2) return;
  if (oxo) {
    AddBond(mol, ketone, oxo->atom, 2);
    oxo->atom = nullptr;  // bonded: the placement passes skip it
  }
  for (unsigned i = 0; i < 2; ++i) {
    AddBond(mol, beside[i], copies[i]->atom, 2);
    copies[i]->atom = nullptr;
  }
}

}  // namespace XqIUPAC
