// Dichlorobenzene, benzenediol and cyclohexanedione are each sold as 1,2-,
// 1,3- and 1,4-isomers, and dichlorophenol and dinitrophenol as several: unlocated copies
// of one group on a bare ring parent, or on one with a single characteristic group, give no
// positions while the ring has more places than copies.
#include <algorithm>
#include <vector>

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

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

}  // namespace

bool IsUnlocatedCopiesOnRing(const Fragment& fragment, const PendingAttachment* list,
                             const XqAtomBase* excluded, const XqAtomBase* kept) {
  if (excluded) return false;  // a substituent (dichlorophenyl) keeps its reading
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
  const bool reachedNitrogen = nitrogen && nitrogen->GetImplicitHCount() > 0 &&
                               isSearched(nitrogen) && (carbonCopies || AtomOnRing(*nitrogen));
  if (!suffixNitrogens && (primed || fragment.m_preferredAtom || reachedNitrogen)) return false;
  const unsigned kind = first->kind;
  // Only ring atoms, and more of them free to take a group than copies.
  std::vector<const XqAtomBase*> atoms;
  bool offRing = false;
  for (const XqAtomBase* atom : searched) {
    if (std::find(atoms.begin(), atoms.end(), atom) != atoms.end()) continue;
    if (!AtomOnRing(*atom)) {
      offRing = true;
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
  if (bearers >= 2) {
    // Two or more groups of the parent on a benzene ring (the cresols,
    // resorcinol, hydroquinone): where no atom off the ring is searched
    // (thymol's isopropyl is), the copies go to the ring, at places the name
    // leaves open unless they fit one way.
    if (waiting || offRing) return false;
    return CopiesBesideRingGroupsFitMoreThanOneWay(atoms, count, kind, carbonCopies);
  }
  if (bearer && (waiting || otherGroup)) return false;
  if (offRing && !bearer) return false;
  auto places = std::count_if(atoms.begin(), atoms.end(), [kind](const XqAtomBase* atom) {
    return atom->GetImplicitHCount() >= kind;
  });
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
