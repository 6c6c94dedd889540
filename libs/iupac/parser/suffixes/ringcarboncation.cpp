// The ring atom of an unlocated "-ium" on a ring parent whose first atom is
// a carbon ("phenanthridinium", "beta-carbolinium").
#include "suffixes/ringcarboncation.h"

#include <algorithm>
#include <vector>

#include "afterparse/hydrohalidebases.h"
#include "loop/aromaticnoxide.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A neutral N, P or As that takes a hydron: one of two ring bonds without
// hydrogen beside an aromatic or double bond (pyridine's nitrogen), or one
// of single bonds only, an amine's (2-azabicyclo[2.2.2]octane's NH).
bool TakesRingHydron(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if ((z != 7 && z != 15 && z != 33) || atom.GetFormalCharge() != 0) return false;
  bool unsaturated = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    unsaturated = unsaturated || bond.IsAromatic() || bond.GetOrder() != 1;
  const unsigned degree = atom.GetExplicitDegree();
  const unsigned h = atom.GetImplicitHCount();
  return unsaturated ? degree == 2 && h == 0 : degree + h == 3;
}

// A ring heteroatom that a cation ending may mean. A ring of carbon, or of
// carbon and a metal (ferrocenium's iron), keeps the ending's own reading.
bool IsHydronAcceptorAtom(const XqAtomBase* atom) {
  return IsHydronAcceptorElement(atom->GetAtomicNum());
}

}  // namespace

XqAtomBase* RingCarbonCationAtom(XqAtomBase* proposed, const MancudeRings& mancude) {
  // Cheap tests first: most parents begin with their heteroatom.
  if (!proposed || proposed->GetAtomicNum() != 6 || !AtomOnRing(*proposed)) return proposed;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*proposed);
  if (std::none_of(ring.begin(), ring.end(), IsHydronAcceptorAtom)) return proposed;
  std::vector<std::size_t> takers;
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (TakesRingHydron(*ring[i]) && !TakesRingHydrogen(*ring[i], mancude)) takers.push_back(i);
  if (takers.empty()) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "No heteroatom of the ring takes the hydron of an unlocated \"-ium\": a cation on a "
        "ring carbon is not what the ending names (write its locant, or name the cation by "
        "its own ending, as in xanthylium)\n");
    return nullptr;
  }
  if (takers.size() > 1) {
    const std::vector<unsigned> classes = RingPlaceClasses(ring);
    for (const std::size_t i : takers) {
      if (classes[i] == classes[takers.front()]) continue;
      XqSystem::XqGlobalErrorHandler.Warning(
          "The ring cation does not say which of its nitrogens without hydrogen takes the "
          "added hydron: write its locant (1H-1,2,4-triazol-4-ium)\n");
      return nullptr;
    }
  }
  return const_cast<XqAtomBase*>(ring[takers.front()]);
}

}  // namespace XqIUPAC
