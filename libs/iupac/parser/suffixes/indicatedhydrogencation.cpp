// The ring nitrogen of an unlocated "-ium" after a mancude ring whose
// indicated hydrogen is on a nitrogen ("1H-1,2,4-triazolium").
#include "suffixes/indicatedhydrogencation.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragment.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool NeutralRingNitrogen(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 7 && atom.GetFormalCharge() == 0 && atom.GetExplicitDegree() == 2;
}

// Whether atom has an aromatic or a double bond.
bool Unsaturated(const XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic() || bond.GetOrder() == 2) return true;
  return false;
}

// A nitrogen of two ring bonds with no hydrogen and a double or aromatic
// bond (pyridine's): the place a hydron goes.
bool FreeRingNitrogen(const XqAtomBase& atom) {
  return NeutralRingNitrogen(atom) && atom.GetImplicitHCount() == 0 && Unsaturated(atom);
}

// The one nitrogen of ring with a hydrogen beside the ring's double or
// aromatic bonds (pyrrole's): the indicated hydrogen the ring was built
// with. Null where none is, or more than one.
const XqAtomBase* IndicatedNitrogen(const std::vector<const XqAtomBase*>& ring) {
  const XqAtomBase* found = nullptr;
  for (const XqAtomBase* atom : ring) {
    if (!NeutralRingNitrogen(*atom) || atom->GetImplicitHCount() != 1) continue;
    bool conjugated = atom->IsAromatic();
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      conjugated = conjugated || Unsaturated(nbr);
    if (!conjugated) continue;
    if (found) return nullptr;
    found = atom;
  }
  return found;
}

// Whether a hydrogen record of scope (a hydro prefix, an added hydrogen)
// or a waiting group of bond order other than one names atom.
bool NamedOtherwise(Fragment& fragment, const NameScope& scope, const XqAtomBase& atom) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if ((r->kind >= 2 || !r->atom) && !IsUnlocatedRole(r->locant) &&
          fragment.GetAtom(r->locant) == &atom)
        return true;
  return false;
}

// Whether a waiting single-bonded group names atom by its locant.
bool GroupNames(Fragment& fragment, const NameScope& scope, const XqAtomBase& atom) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved})
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom && r->kind == 1 && !IsUnlocatedRole(r->locant) &&
          fragment.GetAtom(r->locant) == &atom)
        return true;
  return false;
}

// Whether ring, a mancude ring system, pairs all its atoms in double bonds
// and so takes no hydrogen after the parse: an even count of the atoms but
// the chalcogens of two bonds and the nitrogens of three (furan's oxygen,
// indolizine's fusion nitrogen), which take no double bond. Purine and
// imidazole do not pair; quinazoline and 1,2,4-oxadiazole do.
bool PairsWithoutHydrogen(const std::vector<const XqAtomBase*>& ring) {
  std::size_t pairing = 0;
  for (const XqAtomBase* atom : ring) {
    const unsigned z = atom->GetAtomicNum();
    const unsigned degree = atom->GetExplicitDegree();
    const bool lone =
        (degree == 2 && (z == 8 || z == 16 || z == 34 || z == 52)) || (degree == 3 && z == 7);
    if (!lone) ++pairing;
  }
  return pairing % 2 == 0;
}

void WarnCationNitrogenOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "The ring cation does not say which of its nitrogens without hydrogen takes the added "
      "hydron: write its locant (1H-1,2,4-triazol-4-ium)\n");
}

// The ring nitrogen of an unlocated "-ium" when no nitrogen of ring has its
// hydrogen yet: proposed (the parent's first atom, a nitrogen free to take
// the hydron) where every free nitrogen is alike to it (pyrimidinium,
// imidazolium); where they are not ("quinazolinium": N1 or N3), the one free
// nitrogen that a waiting group names ("3-methylquinazolinium"), unless the
// ring takes a hydrogen after the parse, which that group may replace
// ("9-methylpurinium"); groups on two or more free nitrogens keep proposed.
// Null, with a message, otherwise.
XqAtomBase* UnlikeFreeNitrogenCation(Fragment& fragment, const NameScope& scope,
                                     XqAtomBase* proposed,
                                     const std::vector<const XqAtomBase*>& ring) {
  // A nitrogen the rule for rings that begin with a carbon chose
  // (beta-carbolinium's N2) stays.
  const XqAtomBase* first = FirstAtom(fragment);
  if ((first && first != proposed && first->GetAtomicNum() == 6) || !FreeRingNitrogen(*proposed))
    return proposed;
  std::vector<const XqAtomBase*> free;
  for (const XqAtomBase* atom : ring)
    if (FreeRingNitrogen(*atom) && !NamedOtherwise(fragment, scope, *atom)) free.push_back(atom);
  if (free.size() < 2) return proposed;
  const std::vector<unsigned> classes = RingPlaceClasses(ring);
  auto classOf = [&](const XqAtomBase* atom) {
    return classes[static_cast<std::size_t>(std::find(ring.begin(), ring.end(), atom) -
                                            ring.begin())];
  };
  if (std::all_of(free.begin(), free.end(),
                  [&](const XqAtomBase* atom) { return classOf(atom) == classOf(proposed); }))
    return proposed;
  const bool pairs = PairsWithoutHydrogen(ring);
  // A lone azole ring keeps the hydron on its first free nitrogen and its
  // own hydrogen beside it ("1,2,4-triazolium", "tetrazolium").
  if (!pairs && !FusedRingSystem(ring)) return proposed;
  const XqAtomBase* named = nullptr;
  unsigned count = 0;
  for (const XqAtomBase* atom : free)
    if (GroupNames(fragment, scope, *atom)) {
      named = atom;
      ++count;
    }
  // The hydron, and the ring's hydrogen where it takes one, go to free
  // nitrogens without a group: where groups and hydrogens fill every free
  // nitrogen, one cation is left whichever nitrogen shows the charge
  // ("2,3,5-triphenyltetrazolium", "indazolium", "2-methylindazolium").
  const unsigned needed = pairs ? 1 : 2;
  if (count == 1 && needed == 1) return const_cast<XqAtomBase*>(named);
  if (count >= needed || free.size() - count == needed - count) return proposed;
  WarnCationNitrogenOpen();
  return nullptr;
}

}  // namespace

XqAtomBase* IndicatedHydrogenCationNitrogen(Fragment& fragment, const NameScope& scope,
                                            XqAtomBase* proposed) {
  // Cheap test first: the ending's default place is a ring nitrogen.
  if (!proposed || proposed->GetAtomicNum() != 7 || !AtomOnRing(*proposed)) return proposed;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*proposed);
  const XqAtomBase* indicated = IndicatedNitrogen(ring);
  if (!indicated) return UnlikeFreeNitrogenCation(fragment, scope, proposed, ring);

  // The nitrogens free to take the hydron, but those a hydro prefix, an
  // added hydrogen or a double-bonded group names.
  std::vector<const XqAtomBase*> free;
  for (const XqAtomBase* atom : ring)
    if (FreeRingNitrogen(*atom) && !NamedOtherwise(fragment, scope, *atom)) free.push_back(atom);
  if (free.empty()) return proposed;

  std::vector<const XqAtomBase*> named;
  for (const XqAtomBase* atom : free)
    if (GroupNames(fragment, scope, *atom)) named.push_back(atom);
  if (named.size() == 1) return const_cast<XqAtomBase*>(named.front());
  if (named.empty()) {
    const std::vector<unsigned> classes = RingPlaceClasses(ring, indicated);
    auto classOf = [&](const XqAtomBase* atom) {
      return classes[static_cast<std::size_t>(std::find(ring.begin(), ring.end(), atom) -
                                              ring.begin())];
    };
    if (std::all_of(free.begin(), free.end(),
                    [&](const XqAtomBase* atom) { return classOf(atom) == classOf(free[0]); }))
      return const_cast<XqAtomBase*>(free.front());
  }
  WarnCationNitrogenOpen();
  return nullptr;
}

}  // namespace XqIUPAC
