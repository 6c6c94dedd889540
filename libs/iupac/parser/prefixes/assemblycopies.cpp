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
// a hydrogen (whose own rules place prefixes first). Open-chain groups the
// rings already carry, a suffix's ("nonachlorobiphenyl-4-ol"), only take
// their places.
bool BareAssemblyRings(const Fragment& fragment, AssemblyRings& rings) {
  if (fragment.PrimedCount() == 0) return false;
  rings.first = ParentRingSystem(fragment);
  if (rings.first.empty()) return false;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i)
    if (fragment.m_atoms[i] && !AtomAmong(rings.first, fragment.m_atoms[i])) return false;
  const XqAtomBase* join = nullptr;
  for (const XqAtomBase* atom : rings.first) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (AtomAmong(rings.first, &nbr) || !AtomOnRing(nbr)) continue;
      if (join || !InAssemblyPartOf(fragment, &nbr)) return false;
      join = &nbr;
    }
  }
  if (!join) return false;
  rings.second = RingSystemOf(*join);
  for (const XqAtomBase* atom : rings.second)
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (!AtomAmong(rings.second, &nbr) && !AtomAmong(rings.first, &nbr) && AtomOnRing(nbr))
        return false;
  for (const std::vector<const XqAtomBase*>* ring : {&rings.first, &rings.second}) {
    for (const XqAtomBase* atom : *ring) {
      if (atom->GetFormalCharge() != 0) return false;
      if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0) return false;
    }
  }
  return true;
}

// Whether atom is a free place of ring: a ring atom with a hydrogen that no
// located record of the list takes.
bool FreePlace(const XqAtomBase* atom, const std::vector<const XqAtomBase*>& taken) {
  return atom->GetImplicitHCount() != 0 &&
         std::find(taken.begin(), taken.end(), atom) == taken.end();
}

unsigned FreePlaceCount(const std::vector<const XqAtomBase*>& ring,
                        const std::vector<const XqAtomBase*>& taken) {
  unsigned count = 0;
  for (const XqAtomBase* atom : ring)
    if (FreePlace(atom, taken)) ++count;
  return count;
}

// The ring places the located single-bonded records of list take (the
// suffix of "nonachlorobiphenyl-4-ol"); false where one names no free place
// of the assembly or another kind of record waits.
bool LocatedPlaces(const Fragment& fragment, const PendingAttachment* list,
                   const AssemblyRings& rings, std::vector<const XqAtomBase*>& taken) {
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (IsUnlocatedRole(r->locant)) continue;
    if (!r->atom || r->kind != 1 || r->alternative) return false;
    const XqAtomBase* atom =
        FindAtomByLocant(r->locant, &const_cast<Fragment&>(fragment), 1, nullptr, 0);
    if (!atom || atom->GetImplicitHCount() == 0 ||
        (!AtomAmong(rings.first, atom) && !AtomAmong(rings.second, atom)))
      return false;
    taken.push_back(atom);
  }
  return true;
}

}  // namespace

AssemblyCopies UnlocatedPrefixesOnRingAssembly(const Fragment& fragment,
                                               const PendingAttachment* list,
                                               const XqAtomBase* link) {
  unsigned count = 0;
  bool located = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!IsUnlocatedRole(r->locant)) {
      located = true;
      continue;
    }
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative) return AssemblyCopies::Kept;
    if (r->atom == link) return AssemblyCopies::Kept;
    ++count;
  }
  if (count == 0) return AssemblyCopies::Kept;
  AssemblyRings rings;
  if (!BareAssemblyRings(fragment, rings)) return AssemblyCopies::Kept;
  std::vector<const XqAtomBase*> taken;
  if (located && !LocatedPlaces(fragment, list, rings, taken)) return AssemblyCopies::Kept;
  const unsigned firstPlaces = FreePlaceCount(rings.first, taken);
  if (count < firstPlaces) return AssemblyCopies::Kept;
  const unsigned places = firstPlaces + FreePlaceCount(rings.second, taken);
  if (count > places) return AssemblyCopies::Kept;
  // Copies of one group: the open-places test reads the unlocated records.
  const PendingAttachment* first = list;
  while (!IsUnlocatedRole(first->locant)) first = first->next;
  const std::vector<unsigned> key = GroupShapeKey(*first->atom);
  for (const PendingAttachment* r = first->next; r; r = r->next)
    if (IsUnlocatedRole(r->locant) && GroupShapeKey(*r->atom) != key) return AssemblyCopies::Open;
  return count < places ? AssemblyCopies::Open : AssemblyCopies::Fill;
}

void FillRingAssemblyPlaces(XqChem::XqMolBase& mol, const Fragment& fragment,
                            PendingAttachment* list) {
  AssemblyRings rings;
  if (!BareAssemblyRings(fragment, rings)) return;
  std::vector<const XqAtomBase*> taken;
  if (!LocatedPlaces(fragment, list, rings, taken)) return;
  PendingAttachment* r = list;
  auto nextUnlocated = [&r] {
    while (r && !IsUnlocatedRole(r->locant)) r = r->next;
  };
  nextUnlocated();
  for (const std::vector<const XqAtomBase*>* ring : {&rings.first, &rings.second}) {
    for (const XqAtomBase* atom : *ring) {
      if (!r) return;
      if (!FreePlace(atom, taken)) continue;
      AddBond(mol, const_cast<XqAtomBase*>(atom), r->atom, 1);
      r->atom = nullptr;  // bonded: the placement passes skip it
      r = r->next;
      nextUnlocated();
    }
  }
}

}  // namespace XqIUPAC
