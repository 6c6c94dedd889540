// Trivially named ring parents (vanillin, salicylic acid) keep the aldehyde
// carbon and the hydroxy oxygen in the slots of their ring carbons, so that
// a locant reaches them. An unlocated prefix must not take the hydrogen of
// such a group: "chlorovanillin" is no acid chloride, "aminosalicylic acid"
// no O-amino compound. It belongs on the ring, whose free positions the name
// leaves open, so it fails. An acyl group on the hydroxy oxygen is the ester
// the name means (acetylsalicylic acid).
#include <algorithm>
#include <cstring>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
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

// A name of one word without a hyphen that ends in "ATE": a carbon group run
// onto it may be the ester's group rather than a prefix of the anion.
bool IsOneWordAnionText(const char* text) {
  const std::size_t n = std::strlen(text);
  return n > 3 && std::strcmp(text + n - 3, "ATE") == 0 && !std::strpbrk(text, " -");
}

// The ring atom that a lone atom outside the ring hangs from, or null.
const XqAtomBase* RingAnchor(const XqAtomBase& atom) {
  const XqAtomBase* anchor = nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    if (nbr.GetAtomicNum() != 6 || !AtomOnRing(nbr)) continue;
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

// The oxygen of a methoxy carbon (the methyl of vanillin's OCH3), or null.
const XqAtomBase* MethoxyOxygen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetExplicitDegree() != 1 || atom.GetImplicitHCount() != 3)
    return nullptr;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 8 && nbr.GetExplicitDegree() == 2) return &nbr;
  return nullptr;
}

// A hydroxy oxygen, an aldehyde carbon or a methoxy carbon joined to a ring
// carbon of parent.
bool IsRingGroupHydrogenAtom(const XqAtomBase& atom, const Fragment& parent) {
  if (atom.GetImplicitHCount() == 0) return false;
  const bool hydroxy = atom.GetAtomicNum() == 8 && atom.GetExplicitDegree() == 1;
  const bool aldehyde =
      atom.GetAtomicNum() == 6 && atom.GetExplicitDegree() == 2 && HasDoubleBondTo(atom, 8);
  const XqAtomBase* methoxy = MethoxyOxygen(atom);
  if (!hydroxy && !aldehyde && !methoxy) return false;
  const XqAtomBase& onRing = methoxy ? *methoxy : atom;
  const XqAtomBase* anchor = RingAnchor(onRing);
  return anchor && RingOfParent(*anchor, onRing, parent);
}

}  // namespace

XqAtomBase* AvoidRingGroupHydrogen(XqAtomBase* target, const XqAtomBase& group, unsigned kind,
                                   const Fragment& parent, const char* nameText) {
  if (!target || kind != 1 || !IsRingGroupHydrogenAtom(*target, parent)) return target;
  if (target->GetAtomicNum() == 8 && group.GetAtomicNum() == 6 && HasDoubleBondTo(group, 8))
    return target;
  // "methylsalicylate": the one-word ester reading after the parse decides
  // where a carbon group run onto the anion goes.
  if (group.GetAtomicNum() == 6 && IsOneWordAnionText(nameText)) return target;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring parent named by a trivial name: its position on the ring is "
      "not defined (5-chlorovanillin, 5-sulfosalicylic acid)\n");
  return nullptr;
}

}  // namespace XqIUPAC
