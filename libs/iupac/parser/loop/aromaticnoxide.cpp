// Where an N-oxide without a position number goes on an aromatic ring system
// whose N nitrogen is an NH or bears a group.
#include "loop/aromaticnoxide.h"

#include <algorithm>
#include <cstdint>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// An atom of an aromatic ring: flagged so, or of a mancude ring whose double
// bonds are placed after the parse.
bool InAromaticRing(const XqChem::XqAtomBase& atom, const MancudeRings& mancude) {
  if (atom.IsAromatic()) return true;
  for (const MancudeRing& ring : mancude.rings)
    if (std::find(ring.atoms.begin(), ring.atoms.end(), &atom) != ring.atoms.end()) return true;
  return false;
}

// Whether a carbon of the mancude ring system that holds n has no double
// bond left to take: a hydro prefix or a ketone saturated it ("indoline",
// "2,3-dihydro-1H-indole", "pyridin-2(1H)-one"), and n may be an amine's
// nitrogen outside the aromatic rings.
bool SaturatedCarbonBeside(const XqChem::XqAtomBase& n, const MancudeRings& mancude) {
  for (const MancudeRing& ring : mancude.rings) {
    if (std::find(ring.atoms.begin(), ring.atoms.end(), &n) == ring.atoms.end()) continue;
    for (const XqChem::XqAtomBase* atom : ring.atoms) {
      if (!atom || atom->GetAtomicNum() != 6 || atom->IsAromatic()) continue;
      unsigned bonds = atom->GetImplicitHCount();
      for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) bonds += bond.GetOrder();
      if (bonds >= 4) return true;
    }
  }
  return false;
}

bool IsPyrroleLikeNitrogen(const XqChem::XqAtomBase& n, const MancudeRings& mancude) {
  return n.GetAtomicNum() == 7 && n.GetFormalCharge() == 0 && InAromaticRing(n, mancude) &&
         (n.GetImplicitHCount() > 0 || n.GetExplicitDegree() >= 3 || TakesRingHydrogen(n, mancude));
}

bool IsPyridineLikeNitrogen(const XqChem::XqAtomBase& n, const MancudeRings& mancude) {
  return n.GetAtomicNum() == 7 && n.GetFormalCharge() == 0 && n.GetImplicitHCount() == 0 &&
         n.GetExplicitDegree() == 2 && InAromaticRing(n, mancude) && !TakesRingHydrogen(n, mancude);
}

// Whether the ring's hydrogen on target is the one the name leaves unplaced
// and some group on the ring, off the atom between target and other, tells
// the two nitrogens apart ("5-chlorobenzimidazole N-oxide": the 5-chloro
// 3-oxide or the 6-chloro 3-oxide).
bool GroupsTellNitrogensApart(const Fragment& parent, const XqChem::XqAtomBase& target,
                              const XqChem::XqAtomBase& other, const MancudeRings& mancude) {
  bool unplaced = false;
  for (const MancudeRing& ring : mancude.rings)
    if (ring.byDefault == &target ||
        (!ring.byDefault &&
         std::find(ring.atoms.begin(), ring.atoms.end(), &target) != ring.atoms.end()))
      unplaced = true;
  if (!unplaced || target.GetExplicitDegree() >= 3) return false;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqChem::XqAtomBase* atom = parent.m_atoms[i];
    if (!atom || atom == &target || atom == &other || atom->GetExplicitDegree() < 3) continue;
    if (!atom->IsConnected(&target) || !atom->IsConnected(&other)) return true;
  }
  return false;
}

// Whether a nitrogen of n's ring system other than n could take the oxide
// as well and is not alike to n ("quinazoline oxide": the 1- or the
// 3-oxide; "2-methylpyrazine N-oxide": the 1- or the 4-oxide). Alike
// nitrogens (pyrimidine's, pyrazine's) give one compound.
bool UnlikeNitrogenTakesOxide(const XqChem::XqAtomBase& n, const MancudeRings& mancude) {
  const std::vector<const XqChem::XqAtomBase*> ring = RingSystemOf(n);
  std::vector<unsigned> classes;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    if (ring[i] == &n || !IsPyridineLikeNitrogen(*ring[i], mancude)) continue;
    if (classes.empty()) classes = RingPlaceClasses(ring);
    const auto self = std::find(ring.begin(), ring.end(), &n) - ring.begin();
    if (classes[i] != classes[static_cast<std::size_t>(self)]) return true;
  }
  return false;
}

}  // namespace

bool TakesRingHydrogen(const XqChem::XqAtomBase& atom, const MancudeRings& mancude) {
  for (const MancudeRing& ring : mancude.rings)
    if (ring.byDefault == &atom) return true;
  return false;
}

XqChem::XqAtomBase* AromaticNOxideNitrogen(const Fragment& parent, XqChem::XqAtomBase* target,
                                           const MancudeRings& mancude) {
  if (target && IsPyridineLikeNitrogen(*target, mancude) && AtomOnRing(*target) &&
      UnlikeNitrogenTakesOxide(*target, mancude)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Which ring nitrogen takes the oxide word is not named: give its locant (as in "
        "\"1H-1,2,4-triazole 4-oxide\")\n");
    return nullptr;
  }
  if (!target || !IsPyrroleLikeNitrogen(*target, mancude)) return target;
  XqChem::XqAtomBase* found = nullptr;
  bool several = false;
  const std::uint32_t scan = std::min(parent.m_searchCount, parent.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqChem::XqAtomBase* atom = parent.m_atoms[i];
    if (!atom || atom == found || !IsPyridineLikeNitrogen(*atom, mancude)) continue;
    several = found != nullptr;
    if (several) break;
    found = atom;
  }
  // An amine's nitrogen on the ring ("N,N-dimethylaniline oxide") or one
  // of a ring that hydro prefixes saturated ("indoline N-oxide") is no
  // aromatic ring's.
  if (!found && (!AtomOnRing(*target) || SaturatedCarbonBeside(*target, mancude))) return target;
  if (!found) {
    // "indole N-oxide", "1-methylpyrrole N-oxide": no nitrogen of the ring
    // can take the oxide and keep the aromatic ring; the numbered oxide of
    // the ring with its indicated hydrogen ("1H-indole 1-oxide") still reads.
    XqSystem::XqGlobalErrorHandler.Warning(
        "An N-oxide of an aromatic ring whose nitrogen is an NH or bears a group is not "
        "defined: N+ beside O- there leaves the ring no aromatic sextet (name the N-hydroxy "
        "compound, as in 1-hydroxyindole, or number the oxide, as in 1H-indole 1-oxide)\n");
    return nullptr;
  }
  if (several || GroupsTellNitrogensApart(parent, *target, *found, mancude)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Which ring nitrogen takes the oxide word is not named: give its locant (as in "
        "\"1H-1,2,4-triazole 4-oxide\")\n");
    return nullptr;
  }
  return found;
}

}  // namespace XqIUPAC
