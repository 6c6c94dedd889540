// A locant inside a bracket that holds one group and no parent names a place
// of no parent: the bracket's place is the locant before it. Buffer names
// such as "N-(2-acetamido)iminodiacetic acid" mean the acetamide bound at its
// carbon 2 (N-(2-amino-2-oxoethyl)), which the group word acetamido, bound at
// its nitrogen, does not say; reading the bracket as the group alone would
// drop the locant and give another compound.
#include "loop/bracketlonegrouplocant.h"

#include <utility>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Walks the unbranched open carbon chain that starts at the group's bonding
// carbon, carbon 1, and returns the number of the first carbon for which
// stop(number, ring) is true, ring telling whether a ring atom is bonded to
// it; 0 where the chain branches, reaches a ring or a heteroatom, or ends
// first.
template <class Stop>
unsigned WalkOpenChain(const XqAtomBase& first, Stop stop) {
  const XqAtomBase* previous = nullptr;
  const XqAtomBase* at = &first;
  for (unsigned i = 1;; ++i) {
    if (at->GetAtomicNum() != 6 || AtomOnRing(*at)) return 0;
    const XqAtomBase* next = nullptr;
    bool ring = false;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*at)) {
      if (&nbr == previous) continue;
      if (AtomOnRing(nbr)) {
        ring = true;
      } else if (nbr.GetAtomicNum() == 6) {
        if (next) return 0;
        next = &nbr;
      }
    }
    if (stop(i, ring)) return i;
    if (!next) return 0;
    previous = std::exchange(at, next);
  }
}

// Whether carbon `position` of the group's open chain carries a ring: the
// locant restates the ring's place that the group word gives itself
// ("(2-phenethyl)" is 2-phenylethyl).
bool LocantRestatesRingPlace(const XqAtomBase& first, unsigned position) {
  return WalkOpenChain(first, [position](unsigned i, bool ring) { return i == position && ring; });
}

// The carbon of the group's open chain where the group word puts its ring
// (2 for phenethyl, 1 for benzyl); 0 for a group with no ring on such a
// chain.
unsigned ChainGroupRingCarbon(const XqAtomBase& first) {
  return WalkOpenChain(first, [](unsigned, bool ring) { return ring; });
}

// Whether bonding, the first carbon of a chain group written after the
// locant 1, is that of a word that puts its ring on a later carbon
// ("phenethyl": 1-phenylethyl by usage, 2-phenylethyl by the word). Warns
// and returns true then; where says where the locant stands.
bool RingChainGroupAfterLocantOne(const XqAtomBase& bonding, const char* where) {
  if (bonding.GetAtomicNum() != 6 || AtomOnRing(bonding)) return false;
  const unsigned ring = ChainGroupRingCarbon(bonding);
  if (ring < 2) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant 1 %sbefore a group whose word puts its ring on carbon %u "
      "names the ring on carbon 1, which the word does not give: write the group in full "
      "(\"1-phenylethyl\" or \"2-phenylethyl\")\n",
      where, ring);
  return true;
}

// Whether the locant 1 of a lone group names another place than its bonding
// atom: a group bound through a heteroatom that carries a carbon chain
// ("(1-acetamido)", "(1-acetoxy)": 1 is a carbon of the acetyl, where the
// word does not bind the group), or a chain group whose word puts its ring
// on a later carbon ("(1-phenethyl)": 1-phenylethyl by usage, 2-phenylethyl
// by the word). Warns and returns true then.
bool LocantOneNamesOtherPlace(const XqAtomBase& bonding) {
  if (AtomOnRing(bonding)) return false;
  if (bonding.GetAtomicNum() != 6) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(bonding)) {
      if (nbr.GetAtomicNum() != 6) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "The locant 1 inside brackets that hold one group bound through its %s names a "
          "carbon of the group, where the group word does not bind it: write the group "
          "without the locant, or name the group bound at that carbon\n",
          bonding.GetAtomicNum() == 7   ? "nitrogen"
          : bonding.GetAtomicNum() == 8 ? "oxygen"
                                        : "heteroatom");
      return true;
    }
    return false;
  }
  return RingChainGroupAfterLocantOne(bonding, "inside brackets ");
}

}  // namespace

bool LoneBracketGroupLocantUnplaced(const PendingAttachment& group, const NameScope& outer) {
  if (group.next || !IsPlainNumericLocant(group.locant)) return false;
  if (outer.count == 0 && outer.multiplier == 1) return false;
  // Locant 1 names the group's first atom, where it is bound ("N-(1-propanoyl)"):
  // reading it so gives what the name can mean, unless the group is bound
  // elsewhere than at its carbon 1 or its word places its ring elsewhere.
  if (LocantNumber(group.locant) == 1) return LocantOneNamesOtherPlace(*group.atom);
  if (LocantRestatesRingPlace(*group.atom, LocantNumber(group.locant))) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant %u inside brackets that hold one group and no parent names no place of the "
      "group: its place is the locant before the brackets (an acetamide bound at its carbon 2 "
      "is 2-amino-2-oxoethyl, not 2-acetamido)\n",
      static_cast<unsigned>(LocantNumber(group.locant)));
  return true;
}

bool LocantOneMovesRingOfChainGroup(const PendingAttachment& group) {
  if (!group.atom || !IsPlainNumericLocant(group.locant) || LocantNumber(group.locant) != 1)
    return false;
  return RingChainGroupAfterLocantOne(*group.atom, "");
}

}  // namespace XqIUPAC
