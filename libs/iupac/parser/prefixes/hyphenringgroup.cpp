// An unlocated group before a hyphen and an unlocated ring group after it
// on one parent atom.
#include "prefixes/hyphenringgroup.h"

#include <algorithm>
#include <vector>

#include "prefixes/arylgroupplaces.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The first ring atom of the group, through its open-chain atoms
// ("1-naphthyloxy" reaches its ring through the oxygen); null for none.
const XqAtomBase* FirstRingAtom(const XqAtomBase& group, const XqAtomBase* parentAtom) {
  std::vector<const XqAtomBase*> seen{&group};
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (AtomOnRing(*seen[i])) return seen[i];
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i]))
      if (&nbr != parentAtom && std::find(seen.begin(), seen.end(), &nbr) == seen.end())
        seen.push_back(&nbr);
  }
  return nullptr;
}

// Whether the group that starts at group (bonded, or to be bonded, to the
// parent atom parentAtom) reaches through open-chain atoms a ring whose free
// places beside the group's bond are not all alike: a prefix of that group
// written without a locant would name no place on it.
bool RingGroupPlacesOpen(const XqAtomBase& group, const XqAtomBase* parentAtom) {
  const XqAtomBase* bondAtom = FirstRingAtom(group, parentAtom);
  if (!bondAtom) return false;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*bondAtom);
  for (const XqAtomBase* atom : ring)
    if (atom->GetFormalCharge() != 0 || (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount()))
      return false;
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring, bondAtom), bondAtom);
  return !free.bridgehead && !free.alike && free.count >= 2;
}

}  // namespace

bool GroupReachesRing(const XqAtomBase& group, const XqAtomBase* parentAtom) {
  if (AtomOnRing(group)) return true;
  // Up to two unbranched link atoms, one of them bearing a terminal =O or
  // =S: benzoyl's C=O, phenylsulfonyl's S, phenacyl's CH2-C=O.
  bool oxo = false;
  const XqAtomBase* previous = parentAtom;
  const XqAtomBase* atom = &group;
  for (int links = 0; links < 2; ++links) {
    const XqAtomBase* next = nullptr;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = bond.GetNbr(atom);
      if (nbr == previous) continue;
      if (IsTerminalChalcogenDoubleBond(bond, *nbr)) {
        oxo = true;
      } else if (next) {
        return false;  // a branch: the chain names its ring's place itself
      } else {
        next = nbr;
      }
    }
    if (!next) return false;
    if (AtomOnRing(*next)) return oxo;
    previous = atom;
    atom = next;
  }
  return false;
}

bool HyphenLeavesRingGroupOpen(unsigned segmentA, const XqAtomBase& groupA, unsigned segmentB,
                               const XqAtomBase& groupB, const XqAtomBase& parentAtom) {
  auto open = [&parentAtom](unsigned segment, const XqAtomBase& before,
                            const XqAtomBase& ringGroup) {
    return segment != 0 && !FirstRingAtom(before, &parentAtom) &&
           RingGroupPlacesOpen(ringGroup, &parentAtom);
  };
  return open(segmentA, groupA, groupB) || open(segmentB, groupB, groupA);
}

}  // namespace XqIUPAC
