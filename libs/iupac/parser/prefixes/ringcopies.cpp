// Dichlorobenzene, benzenediol and cyclohexanedione are each sold as 1,2-,
// 1,3- and 1,4-isomers, and dichlorophenol and dinitrophenol as several: unlocated copies
// of one group on a bare ring parent, or on one with a single characteristic group, give no
// positions while the ring has more places than copies; nor beside a prefix with a
// locant of its own (dibromo-4-hydroxybenzonitrile) on such a ring, or in an aryl group
// (dibromo-4-hydroxyphenyl acetate).
#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether two waiting groups are built alike as far as their first atom and
// its neighbours show: copies of one prefix or suffix are.
bool SameGroup(const XqAtomBase& a, const XqAtomBase& b) {
  return GroupShapeKey(a) == GroupShapeKey(b);
}

// Whether the group that first bonds to ring atom ring is a small
// characteristic group: an OH, COOH, SO3H, the CH=CH-COOH of cinnamic acid
// or the like of five atoms at most with a heteroatom and no carbon that a
// copy could take instead (so not the methyl of toluene, the acetyl of
// acetophenone or the chain of tyrosine).
// The kept carbon of an aldehyde holds its hydrogen: no copy takes it; nor
// does a carbon outside the parent's searched atoms (anisole's methyl).
bool IsSmallCharacteristicGroup(const XqAtomBase& ring, const XqAtomBase& first,
                                const XqAtomBase* kept,
                                const std::vector<const XqAtomBase*>& searched) {
  std::vector<const XqAtomBase*> group{&first};
  bool hetero = false;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const XqAtomBase* atom = group[i];
    if (atom->GetAtomicNum() == 6 && atom->GetImplicitHCount() > 0 && atom != kept &&
        std::find(searched.begin(), searched.end(), atom) != searched.end()) {
      return false;
    }
    if (AtomOnRing(*atom)) return false;
    hetero = hetero || (atom->GetAtomicNum() != 6 && atom->GetAtomicNum() != 1);
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (&nbr == &ring || std::find(group.begin(), group.end(), &nbr) != group.end()) continue;
      if (group.size() == 5) return false;
      group.push_back(&nbr);
    }
  }
  return hetero;
}

// Whether each ring atom takes one copy and no more (benzene's CH, not
// cyclohexane's CH2 for a single bond), all alike.
bool OneCopyEach(const std::vector<const XqAtomBase*>& atoms, unsigned kind) {
  const unsigned h = atoms.front()->GetImplicitHCount();
  if (h < kind || h >= 2 * kind) return false;
  for (const XqAtomBase* atom : atoms)
    if (atom->GetImplicitHCount() != h) return false;
  return true;
}

// Whether the atom is a carbon with single bonds only (an alkyl carbon).
bool IsSaturatedCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
  return true;
}

}  // namespace

bool WarnRingCopiesOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated copies of one group on a ring: their positions on the parent are not "
      "defined\n");
  return false;
}

bool IsUnlocatedCopiesOnRing(const Fragment& fragment, const PendingAttachment* list,
                             const XqAtomBase* excluded, const XqAtomBase* kept, bool esterWord) {
  // The atoms the placement searches for unlocated groups: no other atom
  // takes a copy. Gathered once, when first needed: most lists are no run
  // of copies and stop before.
  std::vector<const XqAtomBase*> searched;
  bool searchedReady = false;
  auto searchedAtoms = [&]() -> const std::vector<const XqAtomBase*>& {
    if (!searchedReady) {
      const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
      for (std::uint32_t i = 0; i < scan; ++i)
        if (const XqAtomBase* atom = fragment.m_atoms[i]) searched.push_back(atom);
      searchedReady = true;
    }
    return searched;
  };
  auto isSearched = [&searched](const XqAtomBase* atom) {
    return std::find(searched.begin(), searched.end(), atom) != searched.end();
  };
  // Nothing but unlocated copies of one group, after at most one waiting
  // characteristic group that takes the first place of a bare ring
  // (benzenesulfonic acid, whose suffix is placed with the prefixes).
  unsigned count = 0;
  const PendingAttachment* first = nullptr;
  const PendingAttachment* waiting = nullptr;
  // Groups with a locant of their own ("4-hydroxy" beside "dibromo") take
  // their places first; on the ring they bear on it like groups of the
  // parent.
  std::vector<const PendingAttachment*> located;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return false;  // hydro prefixes change the ring
      continue;
    }
    if (!first && !waiting && r->next && r->next->atom && r->kind == 1 &&
        r->locant == Role::FirstWithHydrogens && !r->gathered &&
        !SameGroup(*r->atom, *r->next->atom) &&
        IsSmallCharacteristicGroup(*r->atom, *r->atom, nullptr, searchedAtoms())) {
      waiting = r;
      continue;
    }
    const bool unlocated = IsUnlocatedRole(r->locant);
    if (r->kind == 1 && !r->gathered && r->locant > Role::SecondDoubleBond) {
      located.push_back(r);
      continue;
    }
    if (!unlocated || r->gathered || (r->kind != 1 && r->kind != 2)) return false;
    if (first && (r->kind != first->kind || r->locant != first->locant ||
                  !SameGroup(*r->atom, *first->atom))) {
      return false;
    }
    if (!first) first = r;
    ++count;
  }
  if (count < 2) return false;
  searchedAtoms();
  // A parent whose unlocated groups go first to a nitrogen with a hydrogen
  // (aniline, indole) or another preferred atom keeps its reading; a ring
  // nitrogen without one (pyridine) takes no group. The nitrogens of a
  // waiting amine suffix are the copies themselves (benzenediamine) and
  // bring no such preference.
  auto isCopy = [list](const XqAtomBase* atom) {
    for (const PendingAttachment* r = list; r; r = r->next)
      if (r->atom == atom) return true;
    return false;
  };
  const XqAtomBase* nitrogen = fragment.m_nAtom;
  const XqAtomBase* primed = fragment.m_nPrimeAtom;
  const bool suffixNitrogens = nitrogen && isCopy(nitrogen) && (!primed || isCopy(primed)) &&
                               (!fragment.m_preferredAtom || isCopy(fragment.m_preferredAtom));
  // A nitrogen outside the searched atoms (benzamide's) takes a group only
  // where it is preferred. Aniline's nitrogen off the ring takes carbon
  // groups (dimethylaniline, diacetylaniline), not copies of a halogen, nitro
  // or hydroxy group: those go to the ring (dichloroaniline is sold as six
  // isomers, none N,N).
  const bool carbonCopies = first->atom->GetAtomicNum() == 6;
  const bool esterCopies = carbonCopies && esterWord;
  const bool reachedNitrogen = nitrogen && nitrogen->GetImplicitHCount() > 0 &&
                               isSearched(nitrogen) && (carbonCopies || AtomOnRing(*nitrogen));
  const unsigned kind = first->kind;
  // Copies of a doubly bonded group (the oxo groups of "piperazinedione")
  // never take the ring's NH: the nitrogen's preference leaves them to the
  // carbons, where the name may fit several ways (2,3, 2,5 and 2,6).
  const bool nitrogenFirst =
      !suffixNitrogens && (primed || fragment.m_preferredAtom || reachedNitrogen);
  if (nitrogenFirst && kind < 2) return false;
  // Only ring atoms, and more of them free to take a group than copies.
  std::vector<const XqAtomBase*> atoms;
  bool offRing = false;
  bool offRingAlkyl = true;
  for (const XqAtomBase* atom : searched) {
    if (std::find(atoms.begin(), atoms.end(), atom) != atoms.end()) continue;
    // Aniline's nitrogen, which these copies do not reach, is no place for
    // them.
    if (atom == nitrogen && !reachedNitrogen && !AtomOnRing(*atom)) continue;
    if (!AtomOnRing(*atom)) {
      offRing = true;
      offRingAlkyl = offRingAlkyl && IsSaturatedCarbon(*atom);
      continue;
    }
    atoms.push_back(atom);
  }
  // The fusion atoms a fused parent numbers apart (4a, 8a of naphthalene)
  // belong to its rings too.
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atoms[i])) {
      const XqAtomBase* nbr = b.GetNbr(atoms[i]);
      if (LiesOnRing(b) && std::find(atoms.begin(), atoms.end(), nbr) == atoms.end())
        atoms.push_back(nbr);
    }
  }
  std::vector<LocatedRingGroup> onRing;
  for (const PendingAttachment* r : located) {
    const XqAtomBase* place =
        FindAtomByLocant(r->locant, &const_cast<Fragment&>(fragment), r->kind, nullptr, 0);
    if (!place || place == r->atom) return false;
    // A group on a group of the parent (the N of N-methylaniline) leaves
    // the ring's places as they are.
    if (std::find(atoms.begin(), atoms.end(), place) == atoms.end()) continue;
    for (const LocatedRingGroup& l : onRing)
      if (l.place == place) return false;
    onRing.push_back({place, r->atom, r->kind});
  }
  auto isLocatedPlace = [&onRing](const XqAtomBase* atom) {
    return std::any_of(onRing.begin(), onRing.end(),
                       [atom](const LocatedRingGroup& l) { return l.place == atom; });
  };
  // A bare ring, or a ring with one characteristic group (phenol, benzoic
  // acid, benzaldehyde); other groups already on it (toluene, the esters of phthalate,
  // acetophenone, tyrosine) bring their own rules for where the copies go.
  const XqAtomBase* bearer = nullptr;
  unsigned bearers = 0;
  bool otherGroup = false;
  for (const XqAtomBase* atom : atoms) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom)) {
      if (std::find(atoms.begin(), atoms.end(), &nbr) != atoms.end()) continue;
      otherGroup = otherGroup || !IsSmallCharacteristicGroup(*atom, nbr, kept, searched);
      bearer = atom;
      ++bearers;
    }
  }
  // A substituent ring (dichlorophenyl, dichlorobenzyl) keeps its reading
  // but beside another group on the ring, located or placed before the
  // copies: the bond to the rest of the name holds place 1 and the copies
  // get no locants from the numbering ("dibromo-4-hydroxyphenyl" fits 2,3,
  // 2,5, 2,6 and 3,5).
  if (excluded) {
    const bool attachedOnRing = std::find(atoms.begin(), atoms.end(), excluded) != atoms.end();
    if (waiting || bearers + onRing.size() + (attachedOnRing ? 1 : 0) < 2) return false;
    return CopiesBesideRingGroupsFitMoreThanOneWay(atoms, count, kind, esterCopies, onRing,
                                                   attachedOnRing ? excluded : nullptr);
  }
  // On a ring with no group of its own and all places alike (benzene), the
  // located groups' locants are numbered with the copies and may leave
  // only the lowest free places for them ("dichloro-4-nitrobenzene" is
  // 1,2-dichloro-4-nitrobenzene): such names keep their reading. Not where
  // a located group holds place 1: the numbering then starts with it and
  // gives the copies nothing ("dichloro-1,4-dimethoxybenzene" fits 2,3, 2,5
  // and 2,6).
  const unsigned parentBearers = bearers;
  const bool locatedHoldsOne =
      std::any_of(located.begin(), located.end(),
                  [](const PendingAttachment* r) { return r->locant == NumericLocant(1); });
  if (!onRing.empty() && parentBearers == 0 && !waiting && !locatedHoldsOne &&
      AllPositionsAlike(atoms))
    return false;
  for (const LocatedRingGroup& l : onRing) {
    bearer = l.place;
    ++bearers;
  }
  // The free places: ring atoms that can take a copy, but for those the
  // located groups take.
  auto places = std::count_if(atoms.begin(), atoms.end(), [&](const XqAtomBase* atom) {
    return atom->GetImplicitHCount() >= kind && !isLocatedPlace(atom);
  });
  if (bearers >= 2) {
    // Two or more groups of the parent on a benzene ring (the cresols,
    // resorcinol, hydroquinone): the copies go to the ring, at places the
    // name leaves open unless they fit one way.
    if (waiting) return false;
    if (offRing) {
      // A parent numbered whole with its alkyl groups (thymol, carvacrol,
      // p-cymene): the placement would put the copies on the alkyl carbons,
      // where a chemist writing "dibromothymol" means the ring, at places
      // the name leaves open.
      if (!offRingAlkyl || parentBearers < 2 || atoms.size() != 6 || places == 0) return false;
      std::vector<const XqAtomBase*> free;
      for (const XqAtomBase* atom : atoms)
        if (atom->GetImplicitHCount() != 0 && !isLocatedPlace(atom)) free.push_back(atom);
      if (!OneCopyEach(free, kind)) return false;
      return places <= static_cast<long>(count) ||
             CopiesBesideRingGroupsFitMoreThanOneWay(atoms, count, kind, esterCopies, onRing);
    }
    // Beside located groups on a ring other than benzene's, copies that
    // leave two or more places free fit more than one way.
    if (!onRing.empty() && atoms.size() != 6) return places > static_cast<long>(count) + 1;
    return CopiesBesideRingGroupsFitMoreThanOneWay(atoms, count, kind, esterCopies, onRing);
  }
  // A waiting group beside a located one is a second group on the ring,
  // and two groups leave no place of four or more free that is like
  // every other.
  if (bearer && ((waiting && onRing.empty()) || otherGroup)) return false;
  if (nitrogenFirst) {
    // The carbon between two ring heteroatoms is the first place of the
    // diones of these rings by usage (hydantoin is imidazolidine-2,4-dione,
    // the glitazones' ring thiazolidine-2,4-dione): such names keep their
    // reading. One place left free of places that sit alike beside the
    // ring's heteroatoms leaves one molecule ("piperazinetrione"). A group
    // of the parent, or one located on a carbon, brings its own rules; one
    // located on a nitrogen ("1-methyl") leaves the carbons as they are.
    const bool onCarbon = std::any_of(onRing.begin(), onRing.end(), [](const LocatedRingGroup& l) {
      return l.place->GetAtomicNum() == 6;
    });
    if (parentBearers != 0 || waiting || onCarbon || offRing) return false;
    int heteroNeighbours = -1;
    bool alike = true;
    for (const XqAtomBase* atom : atoms) {
      if (atom->GetAtomicNum() != 6 || atom->GetImplicitHCount() < kind) continue;
      int hetero = 0;
      for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
        if (nbr.GetAtomicNum() != 6 && AtomOnRing(nbr)) ++hetero;
      if (hetero >= 2) return false;
      alike = alike && (heteroNeighbours < 0 || hetero == heteroNeighbours);
      heteroNeighbours = hetero;
    }
    if (alike && places == static_cast<long>(count) + 1) return false;
  }
  if (offRing && !bearer) return false;
  // The waiting group takes one place and bears on the ring like one there.
  if (waiting) {
    --places;
    bearer = atoms.front();
  }
  // Copies on every place but one of a ring of like positions leave one
  // molecule whichever place stays free (pentafluorobenzene).
  if (!bearer && places == static_cast<long>(count) + 1 && AllPositionsAlike(atoms) &&
      OneCopyEach(atoms, kind)) {
    return false;
  }
  return places > static_cast<long>(count);
}

}  // namespace XqIUPAC
