// Trivially named ring parents (vanillin, salicylic acid) keep the aldehyde
// carbon and the hydroxy oxygen in the slots of their ring carbons, so that
// a locant reaches them. An unlocated prefix must not take the hydrogen of
// such a group: "chlorovanillin" is no acid chloride, "aminosalicylic acid"
// no O-amino compound. It belongs on the ring, whose free positions the name
// leaves open, so it fails. An acyl group on the hydroxy oxygen is the ester
// the name means (acetylsalicylic acid).
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool HasDoubleBondTo(const XqAtomBase& atom, unsigned z) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() == 2 && bond.GetNbr(&atom)->GetAtomicNum() == z) return true;
  return false;
}

// Whether atom closes a ring: two of its neighbours other than skip are
// joined by a path that avoids it. The rings of the parents this guards are
// small and the walk runs only for an unlocated group bound for such an atom.
bool InRing(const XqAtomBase& atom, const XqAtomBase* skip) {
  for (const XqAtomBase& start : XqChem::XqNbrsOf(atom)) {
    if (&start == skip) continue;
    std::vector<const XqAtomBase*> seen{&atom, &start};
    for (std::size_t i = 1; i < seen.size(); ++i) {
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i])) {
        if (&nbr == &atom && seen[i] != &start) return true;
        if (std::find(seen.begin(), seen.end(), &nbr) == seen.end()) seen.push_back(&nbr);
      }
    }
  }
  return false;
}

// The ring atom that a lone atom outside the ring hangs from, or null.
const XqAtomBase* RingAnchor(const XqAtomBase& atom) {
  const XqAtomBase* anchor = nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (nbr.GetAtomicNum() != 6 || !InRing(nbr, &atom)) continue;
    if (anchor) return nullptr;
    anchor = &nbr;
  }
  return anchor;
}

// Whether a ring neighbour of anchor is an atom of the parent: the ring is
// the parent's own, not that of a group bonded to it before.
bool RingOfParent(const XqAtomBase& anchor, const XqAtomBase& atom, const Fragment& parent) {
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(anchor))
    if (&nbr != &atom &&
        std::find(parent.m_atoms.begin(), parent.m_atoms.end(), &nbr) != parent.m_atoms.end())
      return true;
  return false;
}

// A hydroxy oxygen or an aldehyde carbon joined to a ring carbon of parent.
bool IsRingGroupHydrogenAtom(const XqAtomBase& atom, const Fragment& parent) {
  if (atom.GetImplicitHCount() == 0) return false;
  const bool hydroxy = atom.GetAtomicNum() == 8 && atom.GetExplicitDegree() == 1;
  const bool aldehyde =
      atom.GetAtomicNum() == 6 && atom.GetExplicitDegree() == 2 && HasDoubleBondTo(atom, 8);
  if (!hydroxy && !aldehyde) return false;
  const XqAtomBase* anchor = RingAnchor(atom);
  return anchor && RingOfParent(*anchor, atom, parent);
}

}  // namespace

XqAtomBase* AvoidRingGroupHydrogen(XqAtomBase* target, const XqAtomBase& group, unsigned kind,
                                   const Fragment& parent) {
  if (!target || kind != 1 || !IsRingGroupHydrogenAtom(*target, parent)) return target;
  if (target->GetAtomicNum() == 8 && group.GetAtomicNum() == 6 && HasDoubleBondTo(group, 8))
    return target;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring parent named by a trivial name: its position on the ring is "
      "not defined (5-chlorovanillin, 5-sulfosalicylic acid)\n");
  return nullptr;
}

}  // namespace XqIUPAC
