// Unlocated prefixes on a ring other than benzene that bears a located
// characteristic group.
#include "prefixes/suffixringplaces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringnhopenplaces.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether ring is one benzene ring: six carbons, no more.
bool IsLoneBenzeneRing(const std::vector<const XqAtomBase*>& ring) {
  return ring.size() == 6 && std::all_of(ring.begin(), ring.end(), [](const XqAtomBase* a) {
           return a->GetAtomicNum() == 6;
         });
}

// Whether the atoms of ring are plain: no charge, no heteroatom with a
// hydrogen but ringNH (those atoms take prefixes first), and every bond off the ring
// single, no saturated carbon (such rings have their own rule); bonded
// groups off the ring are counted in groups.
bool PlainRingWithGroups(const std::vector<const XqAtomBase*>& ring, const XqAtomBase* ringNH,
                         unsigned& groups, bool& assembly) {
  groups = 0;
  assembly = false;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0 && atom != ringNH) return false;
    bool saturated =
        atom->GetAtomicNum() == 6 && atom->GetExplicitDegree() + atom->GetImplicitHCount() >= 4;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (bond.GetOrder() != 1) saturated = false;
      const XqAtomBase* nbr = bond.GetNbr(atom);
      if (AtomAmong(ring, nbr)) continue;
      if (bond.GetOrder() != 1) return false;
      if (AtomOnRing(*nbr)) assembly = true;
      ++groups;
    }
    if (saturated) return false;
  }
  return true;
}

// Whether atom is the carbon of an aldehyde group bonded to ring: a one-word
// parent may number it among the ring's places ("3-furaldehyde").
bool RingAldehydeCarbon(const std::vector<const XqAtomBase*>& ring, const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetImplicitHCount() != 1 || atom.GetExplicitDegree() != 2)
    return false;
  bool onRing = false;
  bool oxo = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = bond.GetNbr(&atom);
    if (AtomAmong(ring, nbr) && bond.GetOrder() == 1) onRing = true;
    if (nbr->GetAtomicNum() == 8 && bond.GetOrder() == 2) oxo = true;
  }
  return onRing && oxo;
}

// The ring system of the parent, where every searched atom lies on it (or
// is the aldehyde carbon of its one-word name).
std::vector<const XqAtomBase*> SearchedRingSystem(const Fragment& fragment) {
  std::vector<const XqAtomBase*> ring = ParentRingSystem(fragment);
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan && !ring.empty(); ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (atom && !AtomAmong(ring, atom) && !RingAldehydeCarbon(ring, *atom)) ring.clear();
  }
  return ring;
}

}  // namespace

bool UnlocatedPrefixesBesideRingSuffixOpen(Fragment& fragment, const PendingAttachment* list,
                                           const XqAtomBase* link, bool esterWord,
                                           bool hydrogenOpen) {
  // An atom the prefixes go to first keeps that rule; the nitrogen of a
  // located amine suffix, waiting in the list, is not such an atom
  // ("chloronaphthalen-1-amine" puts the prefix on the ring).
  auto waiting = [list](const XqAtomBase* atom) {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom == atom && !IsUnlocatedRole(r->locant)) return true;
    return false;
  };
  // A ring NH ("1H-indol-5-ol") takes carbon, acyl and nitro groups first;
  // a halogen, oxygen or amino group names no place on it, and the NH is
  // one of the free places.
  const XqAtomBase* ringNH = nullptr;
  const XqAtomBase* locatedNH = nullptr;
  for (const XqAtomBase* first :
       {fragment.m_nAtom, fragment.m_nPrimeAtom, fragment.m_preferredAtom}) {
    if (!first || first->GetImplicitHCount() == 0) continue;
    if (waiting(first)) {
      locatedNH = first;
      continue;
    }
    if (first->GetAtomicNum() != 7 || !AtomOnRing(*first) || (ringNH && ringNH != first))
      return false;
    ringNH = first;
  }
  // The records: unlocated single-bonded groups, and located ones (the
  // suffix's group placed with the prefixes, located prefixes).
  unsigned count = 0;
  unsigned located = 0;
  bool takesRingNH = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || r->atom == link) return false;
    if (!IsUnlocatedRole(r->locant)) {
      if (r->locant <= Role::SecondDoubleBond) return false;
      ++located;
      continue;
    }
    if (esterWord && r->atom->GetAtomicNum() == 6) return false;
    if (ringNH && !GroupPlaceOpenOnRingNH(*r->atom)) takesRingNH = true;
    ++count;
  }
  if (count == 0) return false;
  const std::vector<const XqAtomBase*> ring = SearchedRingSystem(fragment);
  if (ring.empty()) return false;
  unsigned groups = 0;
  bool assembly = false;
  if (!PlainRingWithGroups(ring, ringNH ? ringNH : locatedNH, groups, assembly)) return false;
  if (IsLoneBenzeneRing(ring) && !assembly) return false;
  unsigned lastRingAtom = 0;
  for (const XqAtomBase* atom : ring) lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
  // The located records' places, on the ring; a group built after the ring
  // came with its suffix. An unlocated one so built is no prefix.
  constexpr std::size_t kMostLocated = 8;
  if (located > kMostLocated) return false;
  std::array<XqAtomBase*, kMostLocated> places{};
  std::size_t placed = 0;
  bool namesHydrogenPlace = false;
  bool suffix = groups > (assembly ? 1u : 0u);
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (IsUnlocatedRole(r->locant)) {
      if (r->atom->GetIndex() > lastRingAtom) return false;
      continue;
    }
    XqAtomBase* place = FindAtomByLocant(r->locant, &fragment, 1, nullptr, 0);
    if (!place || !AtomAmong(ring, place)) return false;
    if (place->GetImplicitHCount() == 0) {
      // The nitrogen that would hold the ring's indicated hydrogen.
      if (!hydrogenOpen || place->GetAtomicNum() != 7 || place->GetExplicitDegree() != 2 ||
          place->GetFormalCharge() != 0)
        return false;
      namesHydrogenPlace = true;
    }
    if (std::find(places.begin(), places.begin() + placed, place) != places.begin() + placed)
      return false;
    places[placed++] = place;
    if (r->atom->GetIndex() > lastRingAtom) suffix = true;
  }
  // Located prefixes alone leave the unlocated ones as open as a suffix
  // does ("chloro-2-methylquinoline"); with a suffix a ring NH takes the
  // groups it takes first, without one it is one more unlike place
  // ("methyl-2-phenyl-1H-indole").
  if (!suffix && placed == 0) return false;
  if (hydrogenOpen && !namesHydrogenPlace) return false;
  if (suffix && takesRingNH) return false;
  // The located places count as taken while the free places are weighed.
  for (std::size_t i = 0; i < placed; ++i)
    if (places[i]->GetImplicitHCount() != 0)
      places[i]->SetImplicitHCount(places[i]->GetImplicitHCount() - 1);
    else places[i] = nullptr;
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring));
  const PendingAttachment* lone = nullptr;
  for (const PendingAttachment* r = list; r && !lone; r = r->next)
    if (IsUnlocatedRole(r->locant)) lone = r;
  const XqAtomBase* target =
      count == 1 ? FindAtomByLocant(lone->locant, &fragment, 1, nullptr, 0) : nullptr;
  for (std::size_t i = 0; i < placed; ++i)
    if (places[i]) places[i]->SetImplicitHCount(places[i]->GetImplicitHCount() + 1);
  if (free.fusedBridgehead || free.alike || count > free.count) return false;
  if (target && BetweenTwoRingHeteroatoms(*target, ring)) return false;
  // Groups of one shape that fill the places leave one molecule.
  if (count < free.count) return true;
  const std::vector<unsigned> key = GroupShapeKey(*lone->atom);
  for (const PendingAttachment* r = lone->next; r; r = r->next)
    if (IsUnlocatedRole(r->locant) && GroupShapeKey(*r->atom) != key) return true;
  return false;
}

bool UnlocatedHeteroPrefixBeforeRingAmine(const Fragment& fragment, const PendingAttachment* list,
                                          const XqAtomBase* link) {
  // The parent: the bare nitrogen of "amine", nothing bonded yet.
  const XqAtomBase* nitrogen = fragment.m_nAtom;
  if (!nitrogen || nitrogen->GetAtomicNum() != 7 || nitrogen->GetExplicitDegree() != 0 ||
      nitrogen->GetImplicitHCount() < 2 || nitrogen->GetFormalCharge() != 0)
    return false;
  // The records: the ring group's atom, and one group that is not carbon
  // in a stretch a hyphen ends before the group's locant ("chloro-").
  if (!list || !list->next || list->next->next) return false;
  const PendingAttachment* ringGroup = nullptr;
  const PendingAttachment* stretch = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || r->atom == link ||
        !IsUnlocatedRole(r->locant))
      return false;
    if (r->atom->GetAtomicNum() == 6 && AtomOnRing(*r->atom) && r->segment == 0) ringGroup = r;
    else if (r->atom->GetAtomicNum() != 6 && r->segment != 0) stretch = r;
  }
  if (!ringGroup || !stretch) return false;
  const XqAtomBase* attachment = ringGroup->atom;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*attachment);
  for (const XqAtomBase* atom : ring)
    if (atom->GetFormalCharge() != 0 || (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount()))
      return false;
  const FreeRingPlaces free =
      FreeRingPlacesOf(ring, RingPlaceClasses(ring, attachment), attachment);
  return !free.bridgehead && !free.alike && free.count >= 2;
}

}  // namespace XqIUPAC
