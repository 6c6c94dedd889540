// Unlocated prefixes on a ring group whose free places are not all alike.
#include "prefixes/arylgroupplaces.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/locatedringplaces.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "prefixes/unlikeringplaces.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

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

// The open chain between a group's attachment off its ring and the ring:
// the C=O of benzoyl, the central carbon of benzhydryl and trityl, the NH of
// anilino, NH-C(=O) of benzamido, CH2-C(=O) of phenacyl, CH=CH of styryl,
// C(=O)-CH=CH of cinnamoyl. Each atom is a neutral carbon or nitrogen that
// bears nothing but the next atom and a terminal =O or =S; the last is
// bonded to the ring (or, bare ones, the rings) by a single bond.
struct ChainToRing {
  static constexpr std::size_t kMostAtoms = 3;
  std::array<const XqAtomBase*, kMostAtoms> atoms{};
  std::size_t count = 0;
  const XqAtomBase* ringAtom = nullptr;
  // Whether a chain carbon or nitrogen keeps a hydrogen a prefix could take.
  bool carbonWithH = false;
  bool nitrogenWithH = false;

  bool Holds(const XqAtomBase* atom) const {
    return std::find(atoms.begin(), atoms.begin() + count, atom) != atoms.begin() + count;
  }
};

// Whether carbon bears a terminal =O or =S (the C=O of an acyl group).
bool TerminalOxoCarbon(const XqAtomBase& carbon) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(carbon)) {
    if (IsTerminalChalcogenDoubleBond(bond, *bond.GetNbr(&carbon))) return true;
  }
  return false;
}

bool ChainFromAttachmentToRing(const XqAtomBase& attachment, ChainToRing& chain) {
  // The oxygen or sulfur of phenoxy and phenylthio, bonded to the ring
  // alone, is a chain of one atom with no hydrogen a prefix could take.
  const unsigned first = attachment.GetAtomicNum();
  if ((first == 8 || first == 16) && attachment.GetExplicitDegree() == 1 &&
      attachment.GetFormalCharge() == 0) {
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(attachment)) {
      const XqAtomBase* nbr = bond.GetNbr(&attachment);
      if (!AtomOnRing(*nbr) || nbr->GetAtomicNum() != 6 || bond.GetOrder() != 1) return false;
      chain.atoms[chain.count++] = &attachment;
      chain.ringAtom = nbr;
    }
    return true;
  }
  // The sulfur of phenylsulfonyl and phenylsulfinyl bears its =O groups and
  // the ring alone (its one hydrogen, if any, is the bond's): a chain of one
  // atom, as the oxygen of phenoxy is.
  if (first == 16 && attachment.GetFormalCharge() == 0 && attachment.GetImplicitHCount() <= 1) {
    bool oxo = false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(attachment)) {
      const XqAtomBase* nbr = bond.GetNbr(&attachment);
      if (nbr->GetAtomicNum() == 8 && bond.GetOrder() == 2 && nbr->GetExplicitDegree() == 1) {
        oxo = true;
      } else if (AtomOnRing(*nbr) && nbr->GetAtomicNum() == 6 && bond.GetOrder() == 1 &&
                 !chain.ringAtom) {
        chain.ringAtom = nbr;
      } else {
        return false;
      }
    }
    if (!oxo || !chain.ringAtom) return false;
    chain.atoms[chain.count++] = &attachment;
    return true;
  }
  const XqAtomBase* atom = &attachment;
  const XqAtomBase* previous = nullptr;
  while (atom) {
    const unsigned z = atom->GetAtomicNum();
    if ((z != 6 && z != 7) || atom->GetFormalCharge() != 0 || AtomOnRing(*atom) ||
        chain.count == ChainToRing::kMostAtoms)
      return false;
    chain.atoms[chain.count++] = atom;
    // The one hydrogen of an acyl carbon at the attachment is the bond's
    // ("chloro-4-methylbenzoyl" before its parent): no prefix takes it.
    const bool bondHydrogen =
        atom == &attachment && z == 6 && atom->GetImplicitHCount() == 1 && TerminalOxoCarbon(*atom);
    if (atom->GetImplicitHCount() != 0 && !bondHydrogen)
      (z == 6 ? chain.carbonWithH : chain.nitrogenWithH) = true;
    const XqAtomBase* next = nullptr;
    unsigned ringNbrs = 0;
    bool chalcogen = false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = bond.GetNbr(atom);
      const unsigned nz = nbr->GetAtomicNum();
      if (nbr == previous) continue;
      if (AtomOnRing(*nbr)) {
        if (nz != 6 || bond.GetOrder() != 1) return false;
        chain.ringAtom = nbr;
        ++ringNbrs;
      } else if (IsTerminalChalcogenDoubleBond(bond, *nbr)) {
        chalcogen = true;
      } else if (!next) {
        next = nbr;
      } else {
        return false;
      }
    }
    // A lone CH2 or CH beside one ring is benzyl's, which has its own rule
    // ("[(2-ethoxyphenyl)oxy]-phenylmethyl" names the CH's group).
    if (ringNbrs == 1 && chain.count == 1 && z == 6 && !chalcogen) return false;
    if (ringNbrs != 0) return !next;
    previous = atom;
    atom = next;
  }
  return false;
}

}  // namespace

bool UnlocatedPrefixesOnUnlikeGroupRingPlaces(const Fragment& fragment,
                                              const PendingAttachment* list,
                                              const XqAtomBase* attachment, const XqAtomBase* link,
                                              bool esterWord,
                                              std::span<const XqAtomBase* const> placedUnlocated) {
  if (!attachment) return false;
  // A group bonded through a short chain off its ring ("chlorobenzoyl",
  // "methoxytrityl", "chloroanilino", "chlorophenacyl") gives its unlocated
  // prefixes to its rings: chemists do not mean them on the chain.
  const bool onRingAttachment = AtomOnRing(*attachment);
  ChainToRing chain;
  if (onRingAttachment) chain.ringAtom = attachment;
  else if (!ChainFromAttachmentToRing(*attachment, chain)) return false;
  const XqAtomBase* ringAtom = chain.ringAtom;
  // An atom the prefixes go to first keeps that rule; the NH of an aromatic
  // ring is one of the places ("(methyl-1H-indol-3-yl)acetic acid"). The NH
  // of the chain is left to the records below.
  const XqAtomBase* ringNH = nullptr;
  for (const XqAtomBase* first :
       {fragment.m_nAtom, fragment.m_nPrimeAtom, fragment.m_preferredAtom}) {
    if (!first || first->GetImplicitHCount() == 0 || first == ringNH || chain.Holds(first))
      continue;
    if (ringNH || !AromaticRingNH(*first)) return false;
    ringNH = first;
  }
  // The records: unlocated single-bonded groups, and nothing else. A
  // hyphen that ends them stands before the group's own locant
  // ("chloro-1-naphthyl"): the stretch names no place either.
  unsigned count = 0;
  bool located = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    // Located groups ("chloro-4-methylphenyl") name their own places only.
    if (r->atom != link && LocatedSinglePrefix(*r)) {
      located = true;
      continue;
    }
    if (!r->atom || r->kind != 1 || r->gathered || r->alternative || !IsUnlocatedRole(r->locant) ||
        r->atom == link)
      return false;
    if (esterWord && r->atom->GetAtomicNum() == 6) return false;
    // A carbon group on the NH of the chain is read there ("methylanilino",
    // the N-methyl group); a heteroatom there ("N-chloro") is not what a
    // bare prefix means.
    if (chain.nitrogenWithH && r->atom->GetAtomicNum() == 6) return false;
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
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*ringAtom);
  auto onRing = [&ring](const XqAtomBase* atom) {
    return std::find(ring.begin(), ring.end(), atom) != ring.end();
  };
  // The chain, its =O or =S and the other rings of benzhydryl and trityl,
  // each bare, belong to the group as well.
  std::vector<const XqAtomBase*> otherRings;
  const XqAtomBase* chainEnd = chain.count ? chain.atoms[chain.count - 1] : nullptr;
  if (chainEnd) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*chainEnd)) {
      if (&nbr == ringAtom || !AtomOnRing(nbr)) continue;
      const std::vector<const XqAtomBase*> other = RingSystemOf(nbr);
      for (const XqAtomBase* atom : other) {
        if (atom->GetFormalCharge() != 0 || atom->GetAtomicNum() != 6) return false;
        for (const XqAtomBase& next : XqChem::XqNbrsOf(*atom))
          if (&next != chainEnd && !AtomOnRing(next)) return false;
      }
      otherRings.insert(otherRings.end(), other.begin(), other.end());
    }
  }
  // The groups a lettered ring word brings on its ring (the methyl of
  // p-tolyl, the methoxy of p-anisyl, the isopropyl of cumenyl): open-chain
  // atoms off the ring, built right after it, weighed with its places
  // ("chloro-p-tolyl" may be 2-chloro-4-methylphenyl or 3-chloro-4-
  // methylphenyl). Groups placed on the ring before ("(3-carboxyphenyl)")
  // were built before it and keep the rule below.
  const bool stretch = !located && UnlocatedStretchOnly(list);
  bool bonded = false;
  constexpr std::size_t kMostBuiltAtoms = 8;
  std::array<const XqAtomBase*, kMostBuiltAtoms> built{};
  std::size_t builtCount = 0;
  unsigned lastRingAtom = 0;
  unsigned firstRingAtom = ring.front()->GetIndex();
  for (const XqAtomBase* atom : ring) {
    lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
    firstRingAtom = std::min(firstRingAtom, atom->GetIndex());
  }
  auto isBuilt = [&](const XqAtomBase* atom) {
    return std::find(built.begin(), built.begin() + builtCount, atom) != built.begin() + builtCount;
  };
  auto builtWithRing = [lastRingAtom](const XqAtomBase& atom) {
    return atom.GetIndex() > lastRingAtom && atom.GetIndex() <= lastRingAtom + kMostBuiltAtoms &&
           atom.GetFormalCharge() == 0 && !AtomOnRing(atom);
  };
  auto assemblyRing = [&fragment](const XqAtomBase& atom) {
    auto holds = [&atom](const std::vector<XqAtomBase*>& atoms) {
      return std::find(atoms.begin(), atoms.end(), &atom) != atoms.end();
    };
    return AtomOnRing(atom) && (holds(fragment.m_atoms) || holds(fragment.m_primedAtoms));
  };
  for (const XqAtomBase* atom : ring) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (onRing(&nbr) || assemblyRing(nbr) || chain.Holds(&nbr) || isBuilt(&nbr)) continue;
      // The groups a located stretch after the hyphen has bonded already
      // ("chloro-4-methylphenyl": the methyl is bonded before the chloro).
      // So too beside located groups still waiting, where the stretch ran on
      // into them ("chloro-2-methyl-6-nitrophenyl": the nitro is bonded,
      // the methyl waits).
      if ((stretch || located) && nbr.GetIndex() < firstRingAtom && &nbr != attachment &&
          std::find(placedUnlocated.begin(), placedUnlocated.end(), &nbr) ==
              placedUnlocated.end()) {
        bonded = true;
        continue;
      }
      if (!builtWithRing(nbr) || builtCount == kMostBuiltAtoms) return false;
      const std::size_t start = builtCount;
      built[builtCount++] = &nbr;
      for (std::size_t i = start; i < builtCount; ++i) {
        for (const XqAtomBase& next : XqChem::XqNbrsOf(*built[i])) {
          if (onRing(&next) || isBuilt(&next)) continue;
          if (!builtWithRing(next) || builtCount == kMostBuiltAtoms) return false;
          built[builtCount++] = &next;
        }
      }
    }
  }
  auto inGroup = [&](const XqAtomBase* atom) {
    if (onRing(atom) || isBuilt(atom)) return true;
    if (onRingAttachment) return false;
    if (chain.Holds(atom) ||
        std::find(otherRings.begin(), otherRings.end(), atom) != otherRings.end())
      return true;
    if (atom->GetExplicitDegree() != 1) return false;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (!chain.Holds(&nbr)) return false;
    return true;
  };
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i)
    if (fragment.m_atoms[i] && !inGroup(fragment.m_atoms[i])) return false;
  // The other ring of an assembly ("biphenyl-4-yl"), one of the group's
  // own atoms, is a group on this ring, as are the word's own groups.
  for (const XqAtomBase* atom : ring) {
    if (atom->GetFormalCharge() != 0) return false;
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0 && atom != ringNH) {
      if (ringNH || !AromaticRingNH(*atom)) return false;
      ringNH = atom;
    }
  }
  // The free places beside the attachment and their classes; beside a
  // chain its ring atom is bonded already and is no free place.
  const XqAtomBase* marked = onRingAttachment ? attachment : nullptr;
  // Beside a chain ("chloro-4-methylanilino") the chain's bond sets its
  // ring atom apart as a group does; a chain carbon with a hydrogen may be
  // a chain group's, whose located ring group is bonded already
  // ("2-phenylacetamido-2-(3-carboxyphenyl)ethyl").
  if (bonded) {
    if (ringNH || builtCount != 0 || (!onRingAttachment && chain.carbonWithH)) return false;
    if (located) {
      // One group on a benzene ring beside bonded and located groups alike.
      std::vector<LocatedRingGroup> places;
      return count == 1 && UnsaturatedSixCarbonRing(ring) &&
             LocatedPrefixPlacesOnRing(const_cast<Fragment&>(fragment), list, ring, places) &&
             OneGroupOnRingFitsMoreThanOneWay(ring, 1, places, marked);
    }
    return StretchBesideBondedGroupsFitsMoreThanOneWay(ring, list, count, marked, nullptr);
  }
  if (located) {
    std::vector<LocatedRingGroup> places;
    return LocatedPrefixPlacesOnRing(const_cast<Fragment&>(fragment), list, ring, places) &&
           UnlocatedBesideLocatedFitMoreThanOneWay(ring, list, count, places, marked);
  }
  // Beside the word's own groups the chain's ring atom is set apart from
  // theirs too: a methyl and the C=O of p-toluoyl are no like groups.
  const XqAtomBase* chainRingAtom = !onRingAttachment && builtCount != 0 ? ringAtom : nullptr;
  const FreeRingPlaces free =
      FreeRingPlacesOf(ring, RingPlaceClasses(ring, marked ? marked : chainRingAtom), marked);
  if (free.fusedBridgehead || free.alike || count > free.count) return false;
  return UnlocatedGroupsLeavePlacesOpen(list, count, free.count);
}

bool WarnRingGroupPlaceOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a ring group: its place on the ring is not named (2-, 3- or "
      "4-chlorophenyl)\n");
  return false;
}

}  // namespace XqIUPAC
