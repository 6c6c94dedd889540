// Unlocated prefixes on a bare ring whose free places are not all alike.
#include "prefixes/unlikeringplaces.h"

#include <algorithm>
#include <vector>

#include "prefixes/heldringplaces.h"
#include "prefixes/locatedringplaces.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether atom is a ring atom of the parent itself beyond its searched
// slots: the other ring of an assembly ("methylbiphenyl" names the first
// ring's places, beside the bond to the second).
bool RingOfSameAssembly(const Fragment& fragment, const XqAtomBase& atom) {
  if (!AtomOnRing(atom)) return false;
  const std::uint32_t slots = fragment.SlotCount();
  for (std::uint32_t i = std::min(fragment.m_searchCount, slots); i < slots; ++i)
    if (fragment.m_atoms[i] == &atom) return true;
  return std::find(fragment.m_primedAtoms.begin(), fragment.m_primedAtoms.end(), &atom) !=
         fragment.m_primedAtoms.end();
}

// Whether atom is a carbon with four single bonds, counting its hydrogens.
bool SaturatedCarbon(const XqAtomBase* atom) {
  if (atom->GetAtomicNum() != 6 || atom->GetExplicitDegree() + atom->GetImplicitHCount() != 4)
    return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
  return true;
}

// Whether every atom of ring is such a carbon: the rings of bornane and
// decalin, not those of toluene.
bool SaturatedCarbonRing(const std::vector<const XqAtomBase*>& ring) {
  return std::all_of(ring.begin(), ring.end(), SaturatedCarbon);
}

// Whether the unlocated prefixes of list (count of them) beside located ones
// on ring, the parent's one ring system, fit more than one way. A ring of
// like places numbered from a free place gives it to the unlocated group
// ("chloro-2-methylcyclohexane" is 1-chloro-2-methylcyclohexane, as
// "chloro-4-nitrobenzene" is 1-chloro-4-nitrobenzene); a located group on
// place 1, or a ring numbered by its own atoms, leaves the others' places
// open ("chloro-1-methylcyclohexane", "chloro-1-methylcyclohexene").
// Rings of other kinds (naphthalene, pyridine) and a ring NH keep the
// suffix-ring rule; a ring with its own oxo group (coumarin), which that
// rule does not reach, is weighed here ("hydroxy-4-methylcoumarin": 3-, 6-,
// 7- or 8-hydroxy).
bool UnlocatedBesideLocatedOpen(const Fragment& fragment, const PendingAttachment* list,
                                unsigned count, const std::vector<const XqAtomBase*>& ring,
                                const XqAtomBase* ringNH, bool ownOxo) {
  if (ringNH || count == 0) return false;
  if (!ownOxo && std::none_of(ring.begin(), ring.end(), SaturatedCarbon) &&
      !UnsaturatedSixCarbonRing(ring))
    return false;
  Fragment& parent = const_cast<Fragment&>(fragment);
  std::vector<LocatedRingGroup> places;
  if (!LocatedPrefixPlacesOnRing(parent, list, ring, places)) return false;
  bool holdsOne = false;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (LocatedSinglePrefix(*r) && r->locant == NumericLocant(1)) holdsOne = true;
  const XqAtomBase* one = FindAtomByLocant(NumericLocant(1), &parent, 1, nullptr, 0);
  if (!holdsOne && one && one->GetImplicitHCount() != 0 &&
      FreeRingPlacesOf(ring, RingPlaceClasses(ring)).alike)
    return false;
  return UnlocatedBesideLocatedFitMoreThanOneWay(ring, list, count, places, nullptr);
}

// Whether nbr, bonded to the ring atom atom, is an oxo or thioxo group of
// the parent itself (anthraquinone, coumarin, penam, a "-dione" suffix):
// a double-bonded chalcogen with no other bond. The ring's classes weigh it
// as they weigh any group off the ring.
bool ParentRingOxo(const XqAtomBase& atom, const XqAtomBase& nbr) {
  const unsigned z = nbr.GetAtomicNum();
  if ((z != 8 && z != 16 && z != 34) || nbr.GetExplicitDegree() != 1 ||
      nbr.GetImplicitHCount() != 0 || nbr.GetFormalCharge() != 0)
    return false;
  const XqChem::XqBondBase* bond = atom.GetBond(&nbr);
  return bond && bond->GetOrder() == 2;
}

// Whether ring is all carbon with single ring bonds (the ring of
// cyclohexanone): its ketone has the saturated ring's own rule.
bool SaturatedCarbocycle(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() != 6) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (AtomAmong(ring, bond.GetNbr(atom)) && (bond.GetOrder() != 1 || bond.IsAromatic()))
        return false;
  }
  return true;
}

// Whether atom is a saturated carbon of ring beside a ring oxygen: C3 of
// phthalide, the place one group takes by usage (3-butylphthalide, the
// drug "butylphthalide").
bool LactoneRingCarbon(const XqAtomBase& atom, const std::vector<const XqAtomBase*>& ring) {
  if (!SaturatedCarbon(&atom)) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 8 && AtomAmong(ring, &nbr)) return true;
  return false;
}

}  // namespace

bool PendingSuffixOxo(const PendingAttachment& r) {
  if (!r.atom || r.kind != 2 || IsUnlocatedRole(r.locant) || r.locant <= Role::SecondDoubleBond)
    return false;
  const unsigned z = r.atom->GetAtomicNum();
  return (z == 8 || z == 16 || z == 34) && r.atom->GetExplicitDegree() == 0 &&
         r.atom->GetFormalCharge() == 0;
}

bool UnlocatedQuinoneOxo(const PendingAttachment& r) {
  if (!r.atom || r.kind != 2 || !IsUnlocatedRole(r.locant) || r.atom->GetAtomicNum() != 8)
    return false;
  return r.atom->GetExplicitDegree() == 0 && r.atom->GetFormalCharge() == 0;
}

bool AromaticRingNH(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetImplicitHCount() != 1 || atom.GetFormalCharge() != 0)
    return false;
  unsigned aromatic = 0;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (!bond.IsAromatic()) return false;
    ++aromatic;
  }
  return aromatic == 2;
}

bool UnlocatedPrefixesOnUnlikeRingPlaces(const Fragment& fragment, const PendingAttachment* list,
                                         const XqAtomBase* link,
                                         std::span<const XqAtomBase* const> placedUnlocated) {
  // An atom the prefixes go to first, where it has a hydrogen to give (the
  // NH of piperidine), keeps that rule; pyridine's nitrogen has none. The
  // NH of an aromatic ring named with its indicated hydrogen ("1H-pyrrole",
  // "1H-indole") is one of the ring's free places: "methyl-1H-pyrrole" is
  // no more 1-methylpyrrole than 2- or 3-.
  const XqAtomBase* ringNH = nullptr;
  for (const XqAtomBase* first :
       {fragment.m_nAtom, fragment.m_nPrimeAtom, fragment.m_preferredAtom}) {
    if (!first || first->GetImplicitHCount() == 0 || first == ringNH) continue;
    if (ringNH || !AromaticRingNH(*first)) return false;
    ringNH = first;
  }
  // The records: unlocated single-bonded groups, and nothing else.
  unsigned count = 0;
  bool located = false;
  bool pendingOxo = false;
  const PendingAttachment* firstUnlocated = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->atom && r->atom == link)
      return false;  // the link of multiplied parents has its own rule
    if (PendingSuffixOxo(*r) || UnlocatedQuinoneOxo(*r)) {
      pendingOxo = true;
      continue;
    }
    // Located groups ("chloro-1-methylcyclohexane") are weighed below.
    if (LocatedSinglePrefix(*r)) {
      located = true;
      continue;
    }
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || !IsUnlocatedRole(r->locant))
      return false;
    if (!firstUnlocated) firstUnlocated = r;
    ++count;
  }
  if (count == 0) return false;
  // The parent: the searched atoms all lie on one ring system that bears
  // no group but the other rings of its own assembly (biphenyl).
  const std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  if (ring.empty()) return false;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  // A saturated ring may carry carbons of the parent's own name (the
  // methyls of bornane); its places are weighed with them in the classes.
  const bool saturated = SaturatedCarbonRing(ring);
  auto ownAtom = [&fragment, scan](const XqAtomBase& atom) {
    for (std::uint32_t i = 0; i < scan; ++i)
      if (fragment.m_atoms[i] == &atom) return true;
    return false;
  };
  // A stretch a hyphen ends is placed after the located groups written
  // after it ("chloro-1-methylcyclohexane"), which bear on its places.
  const bool stretch = !located && UnlocatedStretchOnly(list);
  bool bonded = false;
  bool oxo = false;
  unsigned firstRingAtom = ring.front()->GetIndex();
  for (const XqAtomBase* atom : ring) firstRingAtom = std::min(firstRingAtom, atom->GetIndex());
  unsigned lastRingAtom = 0;
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    if (!AtomAmong(ring, atom) && (!saturated || atom->GetAtomicNum() != 6)) return false;
    lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
  }
  for (const XqAtomBase* atom : ring) {
    // A charged ring atom that can take the group (the NH of pyridinium) or
    // whose charge is shared by the whole ring (tropylium), or a heteroatom
    // with a hydrogen (the NH of pyrrole), has rules of its own for where
    // prefixes go. The O of pyrylium and flavylium takes none, and leaves
    // the ring's places as they are.
    if (atom->GetFormalCharge() != 0 &&
        (atom->GetAtomicNum() == 6 || atom->GetImplicitHCount() != 0))
      return false;
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0 && atom != ringNH) {
      if (ringNH || !AromaticRingNH(*atom)) return false;
      ringNH = atom;
    }
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (AtomAmong(ring, &nbr) || RingOfSameAssembly(fragment, nbr) || (saturated && ownAtom(nbr)))
        continue;
      if (ParentRingOxo(*atom, nbr)) {
        oxo = true;
        continue;
      }
      // The groups a located stretch after the hyphen has bonded already,
      // built before the ring; those of the ring's word ("chloro-o-xylene")
      // are built after it.
      if (!stretch || ownAtom(nbr) || nbr.GetIndex() > firstRingAtom ||
          std::find(placedUnlocated.begin(), placedUnlocated.end(), &nbr) != placedUnlocated.end())
        return false;
      bonded = true;
    }
    lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
  }
  // A group built after the ring came with its suffix, not as a prefix; an
  // unlocated oxo built before it is a prefix ("oxo"), no quinone's.
  for (const PendingAttachment* r = list; r; r = r->next) {
    const bool afterRing = r->atom->GetIndex() > lastRingAtom;
    if (afterRing ? !PendingSuffixOxo(*r) && !UnlocatedQuinoneOxo(*r) : UnlocatedQuinoneOxo(*r))
      return false;
  }
  // The places of the suffix's oxo groups are taken while the free places
  // are weighed, as those of the oxo groups bonded already.
  // An unlocated quinone takes the places its records find, CH2 by CH2
  // (acenaphthenequinone: 1 and 2).
  HeldRingPlaces oxoPlaces;
  bool ketoneOnMethylene = false;
  for (const PendingAttachment* r = list; pendingOxo && r; r = r->next) {
    const bool unlocated = UnlocatedQuinoneOxo(*r);
    if (!unlocated && !PendingSuffixOxo(*r)) continue;
    XqAtomBase* place = FindAtomByLocant(r->locant, &const_cast<Fragment&>(fragment),
                                         unlocated ? 2 : 1, nullptr, 0);
    if (!place || !AtomAmong(ring, place) || place->GetImplicitHCount() == 0) return false;
    ketoneOnMethylene =
        ketoneOnMethylene || (place->GetImplicitHCount() > 1 && CarbonOnlyRing(ring));
    while (place->GetImplicitHCount() != 0)
      if (!oxoPlaces.Hold(place)) return false;
    oxo = true;
  }
  // A ketone on a CH2 of an all-carbon ring that leaves a CH2 or CH of the
  // ring saturated (cyclohex-2-en-1-one, indane-1,3-dione) keeps the rule
  // for a ketone on a saturated ring; one that leaves the ring's free places
  // all aromatic (9H-fluoren-9-one, acenaphthene-1,2-dione) is weighed here.
  // Four neighbours and hydrogens make a carbon saturated here whatever the
  // ring template's bond flags say (adamantan-2-one's cage).
  auto fourConnected = [](const XqAtomBase* atom) {
    return atom->GetAtomicNum() == 6 && atom->GetExplicitDegree() + atom->GetImplicitHCount() == 4;
  };
  if (ketoneOnMethylene && std::any_of(ring.begin(), ring.end(), fourConnected)) return false;
  if (oxo && SaturatedCarbocycle(ring)) return false;
  if (located) return UnlocatedBesideLocatedOpen(fragment, list, count, ring, ringNH, oxo);
  if (bonded) {
    if (ringNH) return false;
    const XqAtomBase* one =
        FindAtomByLocant(NumericLocant(1), &const_cast<Fragment&>(fragment), 1, nullptr, 0);
    return StretchBesideBondedGroupsFitsMoreThanOneWay(ring, list, count, nullptr, one);
  }
  // The free places and their classes: one class alone, or copies of one
  // group that fill them all, leave one molecule. The bridgehead of a
  // bridged ring is one more unlike place: "methyladamantane" and
  // "methylnorbornane" name no more one of their isomers than
  // "methylnaphthalene" does, and so is the fusion atom of a saturated
  // ortho-fused ring ("methyldecalin": the 1-, 2- or 4a-isomer).
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring));
  if (free.alike || count > free.count) return false;
  // One group on the carbon between two ring heteroatoms, the first free
  // place, is the isomer the name means by usage (2-aminothiazole,
  // 2-mercaptobenzothiazole, 2-chloropyrimidine); beside a ring NH, itself
  // a free place, it is not ("bromo-1H-imidazole").
  if (count == 1 && !ringNH) {
    const XqAtomBase* target =
        FindAtomByLocant(firstUnlocated->locant, &const_cast<Fragment&>(fragment), 1, nullptr, 0);
    if (target &&
        (BetweenTwoRingHeteroatoms(*target, ring) || (oxo && LactoneRingCarbon(*target, ring))))
      return false;
  }
  if (!pendingOxo) return UnlocatedGroupsLeavePlacesOpen(list, count, free.count);
  // The suffix's oxo groups are no prefixes: copies of one group that fill
  // the places name one molecule ("octachloroanthraquinone").
  if (count < free.count) return true;
  const std::vector<unsigned> key = GroupShapeKey(*firstUnlocated->atom);
  for (const PendingAttachment* r = firstUnlocated->next; r; r = r->next)
    if (!PendingSuffixOxo(*r) && GroupShapeKey(*r->atom) != key) return true;
  return false;
}

}  // namespace XqIUPAC
