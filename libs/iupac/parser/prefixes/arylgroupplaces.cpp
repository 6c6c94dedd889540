// Unlocated prefixes on a ring group whose free places are not all alike.
#include "prefixes/arylgroupplaces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "prefixes/unlikeringplaces.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the open-chain carbon group that starts at first is one the ring
// takes as it stands: an acyclic hydrocarbon group (methyl, tert-butyl), one
// that ends in a ring (benzyl, cyclohexylmethyl) or a halomethyl. Longer
// chains with other atoms ("chloroethyl") have the chain-end rules.
bool PlainCarbonGroupForArylRing(const XqAtomBase& first) {
  bool carbonNbr = false;
  bool otherNbr = false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(first)) {
    if (nbr.GetAtomicNum() == 6) carbonNbr = true;
    else if (!nbr.IsHalogen()) otherNbr = true;
  }
  if (!carbonNbr) return !otherNbr;
  // A small walk over the group: every atom an open-chain carbon.
  constexpr std::size_t kMostAtoms = 16;
  std::array<const XqAtomBase*, kMostAtoms> seen{};
  std::size_t count = 0;
  seen[count++] = &first;
  for (std::size_t i = 0; i < count; ++i) {
    const XqAtomBase* atom = seen[i];
    if (atom->GetAtomicNum() != 6) return false;
    // A ring the chain leads to (benzyl, cyclohexylmethyl, phenethyl) is
    // part of the group as written; its atoms are not walked.
    if (AtomOnRing(*atom)) continue;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(seen.begin(), seen.begin() + count, &nbr) != seen.begin() + count) continue;
      if (count == kMostAtoms) return false;
      seen[count++] = &nbr;
    }
  }
  return true;
}

}  // namespace

bool UnlocatedPrefixesOnUnlikeGroupRingPlaces(const Fragment& fragment,
                                              const PendingAttachment* list,
                                              const XqAtomBase* attachment, const XqAtomBase* link,
                                              bool esterWord) {
  if (!attachment || !AtomOnRing(*attachment)) return false;
  // An atom the prefixes go to first keeps that rule; the NH of an aromatic
  // ring is one of the places ("(methyl-1H-indol-3-yl)acetic acid").
  const XqAtomBase* ringNH = nullptr;
  for (const XqAtomBase* first :
       {fragment.m_nAtom, fragment.m_nPrimeAtom, fragment.m_preferredAtom}) {
    if (!first || first->GetImplicitHCount() == 0 || first == ringNH) continue;
    if (ringNH || !AromaticRingNH(*first)) return false;
    ringNH = first;
  }
  // The records: unlocated single-bonded groups, and nothing else. A
  // hyphen that ends them stands before the group's own locant
  // ("chloro-1-naphthyl"): the stretch names no place either.
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || !IsUnlocatedRole(r->locant) ||
        r->atom == link)
      return false;
    if (esterWord && r->atom->GetAtomicNum() == 6) return false;
    // An open-chain carbon group with other atoms may be another atom's,
    // which rules read later decide ("chloroethylcyclohexylnitrosourea").
    if (r->atom->GetAtomicNum() == 6 && !AtomOnRing(*r->atom) &&
        !PlainCarbonGroupForArylRing(*r->atom))
      return false;
    ++count;
  }
  if (count == 0) return false;
  // The group: the searched atoms all lie on the attachment's ring system,
  // which bears nothing yet.
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*attachment);
  auto onRing = [&ring](const XqAtomBase* atom) {
    return std::find(ring.begin(), ring.end(), atom) != ring.end();
  };
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i)
    if (fragment.m_atoms[i] && !onRing(fragment.m_atoms[i])) return false;
  // The other ring of an assembly ("biphenyl-4-yl"), one of the group's
  // own atoms, is a group on this ring.
  auto assemblyRing = [&fragment](const XqAtomBase& atom) {
    auto holds = [&atom](const std::vector<XqAtomBase*>& atoms) {
      return std::find(atoms.begin(), atoms.end(), &atom) != atoms.end();
    };
    return AtomOnRing(atom) && (holds(fragment.m_atoms) || holds(fragment.m_primedAtoms));
  };
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0 && atom != ringNH) {
      if (ringNH || !AromaticRingNH(*atom)) return false;
      ringNH = atom;
    }
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (!onRing(&nbr) && !assemblyRing(nbr)) return false;
  }
  // The free places beside the attachment and their classes.
  const FreeRingPlaces free =
      FreeRingPlacesOf(ring, RingPlaceClasses(ring, attachment), attachment);
  if (free.fusedBridgehead || free.alike || count > free.count) return false;
  return UnlocatedGroupsLeavePlacesOpen(list, count, free.count);
}

}  // namespace XqIUPAC
