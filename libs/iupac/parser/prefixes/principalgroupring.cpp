// One unlocated prefix on a benzene ring with a characteristic group of its
// parent. The parent fixes its own group but not the place of the prefix:
// "chlorobenzoic acid", "nitrophenol", "aminobenzonitrile" and
// "hydroxybenzaldehyde" are each sold as the 2-, 3- and 4-isomers, and
// "methylacetophenone" names the ring isomers (4'-methylacetophenone)
// while the first free place would give propiophenone. Where the free
// places are not alike the name fails; where they are ("nitroterephthalic
// acid") or a multiplier fills them all ("pentachlorophenol") it keeps its
// reading, and so do the rings without such a group, whose unlocated prefix
// takes the lowest free place ("chloro-o-xylene"), and prefixes that go to
// an atom of the group (the nitrogen of "methylaniline").
#include "prefixes/principalgroupring.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "loop/spelledword.h"
#include "prefixes/phenonechaincopies.h"
#include "prefixes/ringchainether.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "prefixes/ringplaceclasses.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether group, bonded to ring atom from (null for a group still waiting),
// begins a characteristic group that a suffix names: OH or SH, an amino
// nitrogen with a hydrogen, a carbon with =O, =S, =N or #N (acid, ester,
// aldehyde, ketone, amide, nitrile), or S, Se or P with =O (sulfonic acid).
// Halogen, nitro, ether and alkyl groups are prefixes only.
bool BeginsSuffixGroup(const XqAtomBase& group, const XqAtomBase* from) {
  const unsigned z = group.GetAtomicNum();
  bool others = false;
  bool multiple = false;
  bool oxo = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(group)) {
    const XqAtomBase* nbr = bond.GetNbr(&group);
    if (nbr == from) continue;
    others = true;
    const unsigned nz = nbr->GetAtomicNum();
    if (bond.GetOrder() >= 2 && (nz == 7 || nz == 8 || nz == 16)) multiple = true;
    if (bond.GetOrder() == 2 && nz == 8) oxo = true;
  }
  switch (z) {
    case 8: return !others && (group.GetImplicitHCount() > 0 || group.GetFormalCharge() < 0);
    case 16:
      return oxo || (!others && (group.GetImplicitHCount() > 0 || group.GetFormalCharge() < 0));
    case 7: return group.GetImplicitHCount() > 0;
    case 6: return multiple;
    case 15:
    case 34: return oxo;
    default: return false;
  }
}

// Whether a carbon of ring bears a characteristic group.
bool RingBearsSuffixGroup(const std::vector<const XqAtomBase*>& ring) {
  for (const XqAtomBase* atom : ring) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(ring.begin(), ring.end(), &nbr) == ring.end() && BeginsSuffixGroup(nbr, atom))
        return true;
    }
  }
  return false;
}

// Whether a carbon of ring bears the open side chain of a trivially named
// parent that reaches a characteristic group or a second benzene ring within
// a few carbons (or the N=N of azobenzene): the CH=CH-COOH of cinnamic acid,
// the CH(OH)COOH of mandelic acid, the CH=CH-CO-C6H5 of chalcone, the
// CH=CH-C6H5 of stilbene, and the CF3 or CCl3 of benzotrifluoride and
// benzotrichloride. Their rings' free places are as unlike as benzoic
// acid's, and "chlorocinnamic acid", "methoxychalcone" and
// "chlorobenzotrifluoride" are sold as the 2-, 3- and 4-isomers. The
// oxirane of styrene oxide and stilbene oxide counts too: a prefix may go
// to the ring's 2-, 3- or 4-place or to the oxirane. The plain alkyl or
// vinyl of toluene, cumene and styrene reaches neither.
bool RingBearsGroupSideChain(const std::vector<const XqAtomBase*>& ring) {
  constexpr std::size_t kChainAtoms = 4;
  auto onRing = [&ring](const XqAtomBase& atom) {
    return std::find(ring.begin(), ring.end(), &atom) != ring.end();
  };
  // Whether carbon lies on an oxirane: bonded to an O and to a carbon
  // that is bonded to that O too.
  auto onOxirane = [](const XqAtomBase& carbon) {
    for (const XqAtomBase& oxygen : XqChem::XqNbrsOf(carbon)) {
      if (oxygen.GetAtomicNum() != 8) continue;
      for (const XqAtomBase& other : XqChem::XqNbrsOf(carbon)) {
        if (other.GetAtomicNum() != 6) continue;
        for (const XqAtomBase& nbr : XqChem::XqNbrsOf(other))
          if (&nbr == &oxygen) return true;
      }
    }
    return false;
  };
  for (const XqAtomBase* ringAtom : ring) {
    for (const XqAtomBase& first : XqChem::XqNbrsOf(*ringAtom)) {
      if (onRing(first)) continue;
      if (AtomOnRing(first)) {
        if (first.GetAtomicNum() == 6 && onOxirane(first)) return true;
        continue;
      }
      if (first.GetAtomicNum() != 6 && first.GetAtomicNum() != 7) continue;
      unsigned halogens = 0;
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(first)) {
        const unsigned z = nbr.GetAtomicNum();
        if (z == 9 || z == 17 || z == 35 || z == 53) ++halogens;
      }
      if (halogens == 3) return true;
      std::array<const XqAtomBase*, kChainAtoms> chain{&first};
      std::size_t count = 1;
      for (std::size_t i = 0; i < count; ++i) {
        const XqAtomBase& atom = *chain[i];
        if (atom.GetAtomicNum() == 6 && BeginsSuffixGroup(atom, nullptr)) return true;
        for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
          if (onRing(nbr) ||
              std::find(chain.begin(), chain.begin() + count, &nbr) != chain.begin() + count) {
            continue;
          }
          if (AtomOnRing(nbr)) {
            if (nbr.GetAtomicNum() == 6 && RingSystemOf(nbr).size() == 6) return true;
            continue;
          }
          if (BeginsSuffixGroup(nbr, &atom)) return true;
          const unsigned z = nbr.GetAtomicNum();
          if ((z == 6 || z == 7) && count < kChainAtoms) chain[count++] = &nbr;
        }
      }
    }
  }
  return false;
}

// Whether a carbon of ring between two ring carbons has a double bond to an
// O, S or N built after the ring: the ketone, oxime or hydrazone of a
// suffix placed with the parent ("Cyclohexan-1-one, methyl-"). The =O of a
// trivially named ring ("bromocamphor") and that of a lactone
// ("butylphthalide", the 3-butyl compound by usage) keep their readings.
bool RingBearsKetone(const std::vector<const XqAtomBase*>& ring) {
  unsigned lastRingAtom = 0;
  for (const XqAtomBase* atom : ring) lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() != 6) continue;
    bool heteroBeside = false;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (nbr.GetAtomicNum() != 6 && std::find(ring.begin(), ring.end(), &nbr) != ring.end())
        heteroBeside = true;
    if (heteroBeside) continue;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = bond.GetNbr(atom);
      const unsigned z = nbr->GetAtomicNum();
      if (bond.GetOrder() == 2 && (z == 7 || z == 8 || z == 16) && nbr->GetIndex() > lastRingAtom) {
        return true;
      }
    }
  }
  return false;
}

// Whether group, waiting for a ring carbon's two bonds, is a ketone's =O or
// =S, or the =N of its oxime, hydrazone or imine (a nitrogen bonded to
// nothing but O or N): "methylcyclohexanone oxime".
bool IsKetoneGroup(const XqAtomBase& group) {
  const unsigned z = group.GetAtomicNum();
  if (z == 8 || z == 16) return group.GetExplicitDegree() == 0;
  if (z != 7 || group.GetExplicitDegree() > 1) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(group))
    if (nbr.GetAtomicNum() != 7 && nbr.GetAtomicNum() != 8) return false;
  return true;
}

// The benzene ring of a ring ketone whose side-chain carbon is target (the
// methyl of acetophenone; a carbon off any ring), where that ring has a free
// place; else null.
const XqAtomBase* KetoneRingBeside(const XqAtomBase& target) {
  for (const XqAtomBase& carbonyl : XqChem::XqNbrsOf(target)) {
    if (carbonyl.GetAtomicNum() != 6 || !BeginsSuffixGroup(carbonyl, nullptr)) continue;
    for (const XqAtomBase& ringAtom : XqChem::XqNbrsOf(carbonyl)) {
      if (ringAtom.GetAtomicNum() != 6 || !AtomOnRing(ringAtom)) continue;
      const std::vector<const XqAtomBase*> ring = RingSystemOf(ringAtom);
      if (ring.size() == 6 && std::any_of(ring.begin(), ring.end(), [](const XqAtomBase* a) {
            return a->GetImplicitHCount() > 0;
          })) {
        return &ringAtom;
      }
    }
  }
  return nullptr;
}

constexpr const char* kSaturatedRingMessage =
    "Unlocated prefix on a saturated ring with a characteristic group: its place on the ring is "
    "not named (write 1-methylcyclohexan-1-ol or 2-methylcyclohexan-1-ol)\n";

constexpr const char* kSaturatedRingSuffixesMessage =
    "Suffixes without locants on a saturated ring: their places on the ring are not named "
    "(write cyclobutane-1,2,3,4-tetracarboxylic acid)\n";

// Whether the unlocated records of list are all groups of a suffix, built
// after ring ("cyclobutanetetracarboxylic acid"), with no prefix among them.
bool OnlySuffixGroups(const PendingAttachment* list, const std::vector<const XqAtomBase*>& ring) {
  unsigned lastRingAtom = 0;
  for (const XqAtomBase* atom : ring) lastRingAtom = std::max(lastRingAtom, atom->GetIndex());
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || !IsUnlocatedRole(r->locant) || r->kind == 2) continue;
    if (r->atom->GetIndex() <= lastRingAtom || !BeginsSuffixGroup(*r->atom, nullptr)) return false;
  }
  return true;
}

// Whether a carbon of ring is saturated: four single bonds, counting its
// hydrogens (cyclohexanol, cyclohexenone). The carbons of benzene have a
// double bond, or a bond short while the ring waits for its mancude bonds.
bool HasSaturatedRingCarbon(const std::vector<const XqAtomBase*>& ring) {
  return std::any_of(ring.begin(), ring.end(), [](const XqAtomBase* atom) {
    if (atom->GetAtomicNum() != 6 || atom->GetExplicitDegree() + atom->GetImplicitHCount() < 4)
      return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom))
      if (bond.GetOrder() != 1) return false;
    return true;
  });
}

// Whether the free places of a saturated ring (its atoms with a hydrogen to
// give) are not all alike by the classes of the ring and its bonded groups:
// cyclohexanol's 1, 2, 3 and 4. Rings with an NH (whose nitrogen takes
// prefixes first) keep their reading, and where bridgeheadKeeps so do rings
// with a bridgehead hydrogen: the trivially named ketone of "bromocamphor"
// is 3-bromocamphor by usage, while a suffix on the parent hydride leaves
// the bridgehead one more free place ("methylbicyclo[2.2.1]heptan-2-ol":
// 1-, 3- or 7-methyl).
bool SaturatedRingPlacesUnlike(const std::vector<const XqAtomBase*>& ring, bool bridgeheadKeeps) {
  for (const XqAtomBase* atom : ring)
    if (atom->GetAtomicNum() != 6 && atom->GetImplicitHCount() != 0) return false;
  const FreeRingPlaces free = FreeRingPlacesOf(ring, RingPlaceClasses(ring));
  return !(bridgeheadKeeps && free.bridgehead) && !free.alike;
}

// Whether saturated ring has an NH, and no other heteroatom with a
// hydrogen, whose free places, the NH among them, are not all alike: a
// group that goes to a ring carbon before the NH ("methylthiazolidine-4-
// carboxylic acid": C2 comes before N3) has the NH and the other carbons
// as places too.
bool PlacesUnlikeBesideRingNH(const std::vector<const XqAtomBase*>& ring) {
  bool ringNH = false;
  for (const XqAtomBase* atom : ring) {
    if (atom->GetAtomicNum() == 6 || atom->GetImplicitHCount() == 0) continue;
    if (atom->GetAtomicNum() != 7 || atom->GetFormalCharge() != 0) return false;
    ringNH = true;
  }
  return ringNH && !FreeRingPlacesOf(ring, RingPlaceClasses(ring)).alike;
}

// Whether the free places of a saturated ring are unlike once the located
// records of list, and place where not null (the suffix's group waiting in
// the list, taking kind bonds), have taken their hydrogens: the suffix's
// locant of "methylcyclohexan-1-ol" leaves 1, 2, 3 and 4 open to the methyl.
// unlocated groups that fill every hydrogen left leave one molecule
// ("undecafluorocyclohexan-1-ol"); a located record with no place on the
// parent is left to its own rule.
bool PlacesUnlikeBesideLocated(Fragment& fragment, const PendingAttachment* list,
                               const std::vector<const XqAtomBase*>& ring, XqAtomBase* place,
                               unsigned kind, unsigned unlocated, const XqAtomBase* excluded,
                               unsigned reserved, bool bridgeheadKeeps) {
  constexpr std::size_t kMostTaken = 8;
  std::array<XqAtomBase*, kMostTaken> atoms{};
  std::array<unsigned, kMostTaken> taken{};
  std::size_t count = 0;
  auto take = [&](XqAtomBase* atom, unsigned bonds) {
    if (count == kMostTaken || atom->GetImplicitHCount() < bonds) return false;
    atom->SetImplicitHCount(atom->GetImplicitHCount() - bonds);
    atoms[count] = atom;
    taken[count++] = bonds;
    return true;
  };
  bool placed = !place || take(place, kind);
  for (const PendingAttachment* r = list; r && placed; r = r->next) {
    if (!r->atom || IsUnlocatedRole(r->locant)) continue;
    XqAtomBase* at = FindAtomByLocant(r->locant, &fragment, r->kind, excluded, reserved);
    if (!at) placed = false;
    else if (std::find(ring.begin(), ring.end(), at) != ring.end()) placed = take(at, r->kind);
  }
  unsigned hydrogens = 0;
  for (const XqAtomBase* atom : ring)
    if (atom->GetAtomicNum() == 6) hydrogens += atom->GetImplicitHCount();
  const bool unlike =
      placed && unlocated < hydrogens &&
      (SaturatedRingPlacesUnlike(ring, bridgeheadKeeps) || PlacesUnlikeBesideRingNH(ring));
  while (count-- > 0)
    atoms[count]->SetImplicitHCount(atoms[count]->GetImplicitHCount() + taken[count]);
  return unlike;
}

// Whether a carbonyl carbon on ring joins it to a second benzene ring,
// straight or through one more carbonyl carbon or an NH: the C=O of
// benzophenone, the CO-CO of benzil, the CO-NH of benzanilide. Copies on
// such a ring may go to either ring ("dichlorobenzophenone" is sold as the
// 4,4'-, 2,4'- and 3,4-isomers), as on stilbene's.
bool AcylLinksSecondBenzene(const std::vector<const XqAtomBase*>& ring) {
  auto otherBenzene = [&ring](const XqAtomBase& atom) {
    return atom.GetAtomicNum() == 6 && AtomOnRing(atom) && !AtomAmong(ring, &atom) &&
           RingSystemOf(atom).size() == 6;
  };
  auto carbonyl = [](const XqAtomBase& atom) {
    if (atom.GetAtomicNum() != 6) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
      if (bond.GetOrder() == 2 && bond.GetNbr(&atom)->GetAtomicNum() == 8) return true;
    return false;
  };
  for (const XqAtomBase* ringAtom : ring) {
    for (const XqAtomBase& acyl : XqChem::XqNbrsOf(*ringAtom)) {
      if (AtomAmong(ring, &acyl) || AtomOnRing(acyl) || !carbonyl(acyl)) continue;
      for (const XqAtomBase& next : XqChem::XqNbrsOf(acyl)) {
        if (&next == ringAtom) continue;
        if (otherBenzene(next)) return true;
        const bool link =
            carbonyl(next) || (next.GetAtomicNum() == 7 && next.GetImplicitHCount() == 1);
        if (!link || AtomOnRing(next)) continue;
        for (const XqAtomBase& last : XqChem::XqNbrsOf(next))
          if (&last != &acyl && otherBenzene(last)) return true;
      }
    }
  }
  return false;
}

// Whether the unlocated records of list, two or more copies of the group
// of first, go to benzene ring, whose side chain reaches a second benzene
// ring or an oxirane (stilbene, chalcone, styrene oxide), at places the
// name leaves open: "dimethoxystilbene" may put its two groups on one ring
// or on both, at any of their places, as "dimethoxycinnamic acid" may on
// its ring. Copies that fill the ring's free places ("pentafluorostilbene")
// keep their reading.
bool CopiesOpenOnSideChainRing(const PendingAttachment* list, const PendingAttachment& first,
                               const std::vector<const XqAtomBase*>& ring, unsigned taken) {
  if (ring.size() != 6 || !RingBearsGroupSideChain(ring)) return false;
  if (RingBearsSuffixGroup(ring) && !AcylLinksSecondBenzene(ring)) return false;
  const std::vector<unsigned> key = GroupShapeKey(*first.atom);
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || !IsUnlocatedRole(r->locant)) continue;
    if (r->kind != 1 || r->locant != first.locant || GroupShapeKey(*r->atom) != key) return false;
    ++count;
  }
  const auto free = std::count_if(ring.begin(), ring.end(), [](const XqAtomBase* atom) {
    return atom->GetAtomicNum() == 6 && atom->GetImplicitHCount() > 0;
  });
  return count >= 2 && count + taken < static_cast<unsigned>(free);
}

// The located records of list whose places lie on ring, each as the group
// that will take its place; where the waiting group is given, it takes
// target, the first free place, before the prefixes.
std::vector<LocatedRingGroup> LocatedGroupsOnRing(Fragment& fragment, const PendingAttachment* list,
                                                  const std::vector<const XqAtomBase*>& ring,
                                                  const XqAtomBase* target,
                                                  const PendingAttachment* waiting,
                                                  const XqAtomBase* excluded, unsigned reserved) {
  std::vector<LocatedRingGroup> onRing;
  if (waiting) onRing.push_back({target, waiting->atom, 1});
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || IsUnlocatedRole(r->locant)) continue;
    const XqAtomBase* place = FindAtomByLocant(r->locant, &fragment, 1, excluded, reserved);
    if (place && std::find(ring.begin(), ring.end(), place) != ring.end())
      onRing.push_back({place, r->atom, 1});
  }
  return onRing;
}

constexpr const char* kGroupRingMessage =
    "Unlocated prefix on a benzene ring with a characteristic group: its place on the ring "
    "(2-, 3- or 4-; o-, m- or p-) is not named\n";

}  // namespace

bool LonePrefixOnGroupRingPlaced(Fragment& fragment, const PendingAttachment* list,
                                 const XqAtomBase* excluded, unsigned reserved,
                                 const XqAtomBase* link, const char* loneWord, bool leadingEne) {
  // The one unlocated prefix, after at most one waiting group of a suffix
  // placed with the prefixes (benzenesulfonic acid), and the located ones.
  const PendingAttachment* lone = nullptr;
  const PendingAttachment* waiting = nullptr;
  bool anyLocated = false;
  bool segmented = false;
  bool several = false;
  bool segmentedRun = false;
  const PendingAttachment* oxo = nullptr;
  const PendingAttachment* suffixGroup = nullptr;
  bool locatedGroup = false;
  bool locatedPrefix = false;
  unsigned unlocated = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return true;  // hydro prefixes change the ring
      continue;
    }
    // The link of multiplied parents has a rule of its own.
    if (r->gathered || r->atom == link) return true;
    // The =O or =S of a ring ketone's suffix, placed with the prefixes.
    // A located one ("cyclohexan-1-one") is the parent's group as well.
    if (r->kind == 2 && !oxo && IsKetoneGroup(*r->atom)) {
      if (!IsUnlocatedRole(r->locant)) {
        if (r->locant <= Role::SecondDoubleBond) return true;
        anyLocated = true;
        locatedGroup = true;
      }
      oxo = r;
      continue;
    }
    if (r->kind != 1) return true;
    if (!IsUnlocatedRole(r->locant)) {
      if (r->locant <= Role::SecondDoubleBond) return true;
      anyLocated = true;
      if (BeginsSuffixGroup(*r->atom, nullptr)) locatedGroup = true;
      else locatedPrefix = true;
      continue;
    }
    ++unlocated;
    if (!lone && !waiting && r == list && r->next && BeginsSuffixGroup(*r->atom, nullptr)) {
      waiting = r;
      --unlocated;
      continue;
    }
    if (r->segment != 0 || r->alternative) segmentedRun = true;
    if (lone) {
      several = true;
      // The group of a suffix comes last ("methylcyclohexanol").
      if (BeginsSuffixGroup(*r->atom, nullptr)) suffixGroup = r;
      if (!r->next && suffixGroup == r) --unlocated;
      continue;
    }
    // A stretch a hyphen ends may take its number from the located group
    // after it ("2-furfurylamino-4-chloro..."): the hyphen rule places it.
    segmented = r->segment != 0;
    lone = r;
  }
  if (!lone) return true;
  // An unlocated stretch a hyphen ends before a located prefix or group
  // ("chloro-4-methoxybenzoic acid", "dichloro-4'-methoxystilbene",
  // "chloro-4-hydroxycinnamic acid") names no number of its own: on a
  // benzene ring it is weighed below. A located group in the stretch itself
  // takes it ("2-furfurylamino-4-chloro..."): the hyphen rule places it.
  // A bare atom group (chloro, methyl) is no compound group whose own
  // locant was spent inside it: a hyphen before the parent or after an
  // inverted parent ("chloro-4-methyl-phenol", "Phenol, chloro-4-methyl-")
  // names no more than the name without it, and is weighed below too.
  // Beside a located suffix alone, the stretch has no number to take
  // ("Cyclohexan-1-ol, methyl-"): only a saturated ring weighs it.
  const bool segmentedBesideGroup = segmented && anyLocated;
  const bool compoundLone = lone->atom->GetExplicitDegree() != 0;
  bool stretchTaken = false;
  if (segmentedBesideGroup) {
    for (const PendingAttachment* r = list; r && !stretchTaken; r = r->next) {
      stretchTaken = r->alternative || (compoundLone && r->atom && r != lone &&
                                        r->segment == lone->segment && !IsUnlocatedRole(r->locant));
    }
  }
  // A carbon group before an anion written as one word is the ester's
  // group ("methylbenzoate", "benzylbenzoate"): the one-word ester reading
  // decides. An ester class word after a space names the alcohol's ester
  // ("methylcyclohexanol acetate") and leaves the prefix to the ring.
  if (loneWord && lone->atom->GetAtomicNum() == 6 && !std::strchr(loneWord, ' ') &&
      EndsWithLower(loneWord, std::strlen(loneWord), "ate")) {
    return true;
  }
  const XqAtomBase* target = FindAtomByLocant(lone->locant, &fragment, 1, excluded, reserved);
  if (!target) return true;
  if (target->GetAtomicNum() != 6) return true;
  const bool targetOnRing = AtomOnRing(*target);
  const std::vector<const XqAtomBase*> ring =
      targetOnRing ? RingSystemOf(*target) : std::vector<const XqAtomBase*>{};
  // The waiting group of a suffix takes the first free place before the
  // stretch ("chloro-4-methylbenzenesulfonic acid").
  if (segmentedBesideGroup && !stretchTaken && targetOnRing && !oxo &&
      (!waiting || (!several && !compoundLone)) && ring.size() == 6 &&
      !HasSaturatedRingCarbon(ring)) {
    const std::vector<LocatedRingGroup> onRing =
        LocatedGroupsOnRing(fragment, list, ring, target, waiting, excluded, reserved);
    if (several) {
      if (!CopiesOpenOnSideChainRing(list, *lone, ring, static_cast<unsigned>(onRing.size())))
        return true;
      return WarnRingCopiesOpen();
    }
    if (!waiting && !RingBearsSuffixGroup(ring) && !RingBearsGroupSideChain(ring) &&
        !RingBearsChainEther(ring))
      return true;
    if (!OneGroupOnRingFitsMoreThanOneWay(ring, 1, onRing)) return true;
    XqSystem::XqGlobalErrorHandler.Warning("%s", kGroupRingMessage);
    return false;
  }
  if (segmented && locatedPrefix) return true;
  if ((several || oxo || segmentedBesideGroup) && !targetOnRing) return true;
  if (!waiting && !targetOnRing && KetoneRingBeside(*target)) return WarnRingKetoneGroupOpen();
  if (!targetOnRing) return true;
  if (HasSaturatedRingCarbon(ring)) {
    // A saturated ring fixes its group but no place of the prefixes:
    // "methylcyclohexanol" and "methylcyclohexanone" are sold as the 1-
    // (or 2-), 3- and 4-isomers, "isopropylmethylcyclohexanol" names
    // menthol among others. A suffix's group placed with the prefixes
    // counts with the hydrogens it will take from its place.
    // Stretches a hyphen ends, and a locant before an alkenyl group, have
    // rules and messages of their own ("2-chloro-ethylcyclohexanone",
    // "2-propenylcyclohexanol"); located prefixes and a located suffix
    // take their places first ("methylcyclohexan-1-ol" leaves 1, 2, 3
    // and 4 open).
    // A stretch alone after an inverted parent ("Cyclohexan-1-ol, methyl-",
    // "Cyclohexanone, methyl-", "Cubanol, chloro-"), with at most the
    // suffix's group before it, is weighed like one without the hyphen.
    const bool loneStretch = !lone->next && unlocated == 1 && !locatedPrefix;
    if ((segmentedRun && (locatedPrefix || !(locatedGroup || loneStretch))) || leadingEne)
      return true;
    if (anyLocated && !locatedGroup) return true;
    const PendingAttachment* group = oxo && IsUnlocatedRole(oxo->locant) ? oxo
                                     : waiting                           ? waiting
                                                                         : suffixGroup;
    XqAtomBase* place =
        group ? FindAtomByLocant(group->locant, &fragment, group->kind, excluded, reserved)
              : nullptr;
    if (group && (!place || std::find(ring.begin(), ring.end(), place) == ring.end())) return true;
    // A heteroatom group beside the OH, NH2 or SH of the suffix has its own
    // message once placed ("chlorocyclohexanol"), where the suffix's place
    // keeps a hydrogen for it; on a cage CH it goes elsewhere and is
    // weighed here ("chlorocubanol").
    if (group && group->kind == 1 && group->atom->GetAtomicNum() != 6 &&
        lone->atom->GetAtomicNum() != 6 && place->GetImplicitHCount() > group->kind) {
      return true;
    }
    if (!group && !locatedGroup && !RingBearsSuffixGroup(ring) && !RingBearsKetone(ring))
      return true;
    // A trivially named ketone keeps the places its names have by usage
    // ("bromocamphor" is 3-bromocamphor); a suffix on the parent hydride
    // leaves the bridgehead one more free place ("methylbicyclo[2.2.1]-
    // heptan-2-ol": 1-, 3- or 7-methyl; "methylcubanecarboxylic acid").
    const bool trivialGroup = !group && !locatedGroup;
    if (!PlacesUnlikeBesideLocated(fragment, list, ring, place, group ? group->kind : 0, unlocated,
                                   excluded, reserved, trivialGroup)) {
      return true;
    }
    XqSystem::XqGlobalErrorHandler.Warning(
        "%s", OnlySuffixGroups(list, ring) ? kSaturatedRingSuffixesMessage : kSaturatedRingMessage);
    return false;
  }
  if (segmentedBesideGroup) return true;
  // Located prefixes on the ring take their places first
  // ("dichloro-4'-methoxystilbene" leaves the copies' places open,
  // "tetrachloro-4-methoxystilbene" fills the ring).
  // The waiting group takes the first free place, before the prefix.
  const std::vector<LocatedRingGroup> onRing =
      LocatedGroupsOnRing(fragment, list, ring, target, waiting, excluded, reserved);
  if ((several || waiting) && !oxo && !segmentedRun &&
      CopiesOpenOnSideChainRing(list, *lone, ring,
                                static_cast<unsigned>(onRing.size()) - (waiting ? 1 : 0))) {
    return WarnRingCopiesOpen();
  }
  if (several || oxo) return true;  // several groups on benzene have their own rules
  // An ether's O or S counts as such a group: "chloroanisole" and
  // "bromophenetole" are sold as each ring isomer.
  if (!waiting && !RingBearsSuffixGroup(ring) && !RingBearsGroupSideChain(ring) &&
      !RingBearsChainEther(ring)) {
    return true;
  }
  if (!OneGroupOnRingFitsMoreThanOneWay(ring, 1, onRing)) return true;
  XqSystem::XqGlobalErrorHandler.Warning("%s", kGroupRingMessage);
  return false;
}

bool PrefixesBeforeSaturatedRingSuffixPlaced(Fragment& fragment, const PendingAttachment* list,
                                             XqAtomBase* target, unsigned kind,
                                             const XqAtomBase* link, const char* loneWord) {
  if (!target || !AtomOnRing(*target) || target->GetImplicitHCount() < kind) return true;
  const PendingAttachment* first = nullptr;
  bool anyLocated = false;
  bool segmented = false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return true;  // hydro prefixes change the ring
      continue;
    }
    if (r->kind != 1 || r->gathered || r->atom == link) return true;
    if (!IsUnlocatedRole(r->locant)) {
      if (r->locant <= Role::SecondDoubleBond) return true;
      anyLocated = true;
      continue;
    }
    if (r->segment != 0 || r->alternative) segmented = true;
    if (!first) first = r;
  }
  // Located prefixes and stretches a hyphen ends have rules of their own
  // ("2-chloro-ethylcyclohexanone").
  if (!first || segmented || anyLocated) return true;
  if (loneWord && first->atom->GetAtomicNum() == 6 &&
      EndsWithLower(loneWord, std::strlen(loneWord), "ate")) {
    return true;
  }
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*target);
  if (!HasSaturatedRingCarbon(ring)) return true;
  const XqAtomBase* place = FindAtomByLocant(first->locant, &fragment, 1, target, kind);
  if (!place || place->GetAtomicNum() != 6 ||
      std::find(ring.begin(), ring.end(), place) == ring.end()) {
    return true;
  }
  // The suffix's place counts with the hydrogens its group leaves it.
  const unsigned h = target->GetImplicitHCount();
  target->SetImplicitHCount(h - kind);
  const bool unlike = SaturatedRingPlacesUnlike(ring, false) || PlacesUnlikeBesideRingNH(ring);
  target->SetImplicitHCount(h);
  if (!unlike) return true;
  XqSystem::XqGlobalErrorHandler.Warning("%s", kSaturatedRingMessage);
  return false;
}

}  // namespace XqIUPAC
