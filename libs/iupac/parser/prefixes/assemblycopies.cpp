// Unlocated copies of one group on both rings of an assembly.
#include "prefixes/assemblycopies.h"

#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The two ring systems of a bare assembly parent: first holds the searched
// slots, second the ring bonded to it.
struct AssemblyRings {
  std::vector<const XqAtomBase*> first;
  std::vector<const XqAtomBase*> second;
};

bool InRingList(const std::vector<const XqAtomBase*>& ring, const XqAtomBase* atom) {
  return std::find(ring.begin(), ring.end(), atom) != ring.end();
}

// Whether atom belongs to fragment's slots beyond the searched ones or to its
// primed slots: a ring of the parent itself, not a group bonded to it.
bool InAssemblyPartOf(const Fragment& fragment, const XqAtomBase* atom) {
  const std::uint32_t slots = fragment.SlotCount();
  for (std::uint32_t i = std::min(fragment.m_searchCount, slots); i < slots; ++i)
    if (fragment.m_atoms[i] == atom) return true;
  return std::find(fragment.m_primedAtoms.begin(), fragment.m_primedAtoms.end(), atom) !=
         fragment.m_primedAtoms.end();
}

// The assembly's rings, or false where fragment is no bare assembly of two
// uncharged ring systems joined by one bond, without a heteroatom that has
// a hydrogen (whose own rules place prefixes first).
bool BareAssemblyRings(const Fragment& fragment, AssemblyRings& rings) {
  if (fragment.PrimedCount() == 0) return false;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  const XqAtomBase* start = nullptr;
  for (std::uint32_t i = 0; i < scan && !start; ++i) start = fragment.m_atoms[i];
  if (!start || !AtomOnRing(*start)) return false;
  rings.first = RingSystemOf(*start);
  for (std::uint32_t i = 0; i < scan; ++i)
    if (fragment.m_atoms[i] && !InRingList(rings.first, fragment.m_atoms[i])) return false;
  const XqAtomBase* join = nullptr;
  for (const XqAtomBase* atom : rings.first) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (InRingList(rings.first, &nbr)) continue;
      if (join || !AtomOnRing(nbr) || !InAssemblyPartOf(fragment, &nbr)) return false;
      join = &nbr;
    }
  }
  if (!join) return false;
  rings.second = RingSystemOf(*join);
  for (const XqAtomBase* atom : rings.second)
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (!InRingList(rings.second, &nbr) && !InRingList(rings.first, &nbr)) return false;
  for (const std::vector<const XqAtomBase*>* ring : {&rings.first, &rings.second}) {
    for (const XqAtomBase* atom : *ring) {
      if (atom->GetFormalCharge() != 0) return false;
      if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0) return false;
    }
  }
  return true;
}

unsigned FreePlaceCount(const std::vector<const XqAtomBase*>& ring) {
  unsigned count = 0;
  for (const XqAtomBase* atom : ring)
    if (atom->GetImplicitHCount() != 0) ++count;
  return count;
}

}  // namespace

AssemblyCopies UnlocatedPrefixesOnRingAssembly(const Fragment& fragment,
                                               const PendingAttachment* list,
                                               const XqAtomBase* link) {
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || !IsUnlocatedRole(r->locant))
      return AssemblyCopies::Kept;
    if (r->atom == link) return AssemblyCopies::Kept;
    ++count;
  }
  if (count == 0) return AssemblyCopies::Kept;
  AssemblyRings rings;
  if (!BareAssemblyRings(fragment, rings)) return AssemblyCopies::Kept;
  const unsigned firstPlaces = FreePlaceCount(rings.first);
  if (count < firstPlaces) return AssemblyCopies::Kept;
  const unsigned places = firstPlaces + FreePlaceCount(rings.second);
  if (count > places) return AssemblyCopies::Kept;
  return UnlocatedGroupsLeavePlacesOpen(list, count, places) ? AssemblyCopies::Open
                                                             : AssemblyCopies::Fill;
}

void FillRingAssemblyPlaces(XqChem::XqMolBase& mol, const Fragment& fragment,
                            PendingAttachment* list) {
  AssemblyRings rings;
  if (!BareAssemblyRings(fragment, rings)) return;
  PendingAttachment* r = list;
  for (const std::vector<const XqAtomBase*>* ring : {&rings.first, &rings.second}) {
    for (const XqAtomBase* atom : *ring) {
      if (!r) return;
      if (atom->GetImplicitHCount() == 0) continue;
      AddBond(mol, const_cast<XqAtomBase*>(atom), r->atom, 1);
      r->atom = nullptr;  // bonded: the placement passes skip it
      r = r->next;
    }
  }
}

}  // namespace XqIUPAC
