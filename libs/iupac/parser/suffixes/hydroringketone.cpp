// An unlocated -one after hydro prefixes on a ring
// ("3,4-dihydroisoquinolinone", "3,4-dihydronaphthalenone"): the ketone
// takes the lowest locant that can carry it, as its place in a name comes
// before the hydro prefixes': 3,4-dihydroisoquinolin-1(2H)-one, with the
// added hydrogen its ketone needs, not isoquinolin-3(4H)-one, whose ketone
// would take the hydrogens the prefixes add. A benzo ring keeps its own
// double bonds. Where the ketone and the hydrogen beside it could trade
// places, the name fits two molecules and fails: "3,4-dihydronaphthalenone"
// is 1-tetralone (the 1(2H)-one) as much as 2-tetralone (the 2(1H)-one).
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool HasDoubleOrAromaticBond(const XqAtomBase& atom) {
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.IsAromatic() || bond.GetOrder() == 2) return true;
  return false;
}

bool IsAmong(const std::vector<const XqAtomBase*>& atoms, const XqAtomBase* atom) {
  for (const XqAtomBase* a : atoms)
    if (a == atom) return true;
  return false;
}

// Whether atom, a ring oxygen or other chalcogen with its two ring bonds,
// takes no part in the ring's double bonds (furan, thiophene).
bool TwoBondRingChalcogen(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 8 || z == 16 || z == 34 || z == 52) && atom.GetFormalCharge() == 0 &&
         atom.GetExplicitDegree() == 2;
}

// Whether atom is a ring nitrogen, which may carry the ring's own hydrogen
// (indole, isoindole, pyrrole).
bool RingNitrogen(const XqAtomBase& atom) {
  return atom.GetAtomicNum() == 7 && atom.GetFormalCharge() == 0;
}

// Whether the atoms left open pair up along their bonds, each with one
// neighbour: the double bonds of the rest of the ring system.
bool OpenAtomsPair(std::vector<const XqAtomBase*>& open) {
  if (open.empty()) return true;
  const XqAtomBase* first = open.back();
  open.pop_back();
  bool paired = false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*first)) {
    const XqAtomBase* nbr = bond.GetNbr(first);
    for (std::size_t i = 0; i < open.size() && !paired; ++i) {
      if (open[i] != nbr) continue;
      std::vector<const XqAtomBase*> rest = open;
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
      paired = OpenAtomsPair(rest);
    }
    if (paired) break;
  }
  open.push_back(first);
  return paired;
}

// The atoms of the smallest ring through atom within the ring system.
std::vector<const XqAtomBase*> SmallestRingThrough(const XqAtomBase* atom,
                                                   const std::vector<const XqAtomBase*>& system);

// Whether the ring's open atoms pair once the ketone's carbon and the
// hydro prefixes' atoms are saturated, with at most one added hydrogen on
// an atom that is left over. A ketone on an atom the prefixes saturate
// leaves no atom over but a ring nitrogen, for the ring's own NH
// ("2,3-dihydroindolone"): "1,3-dihydroindenone" has its
// ketone on C2, not on C1 with an added hydrogen on C2 beside it, and
// "2,3-dihydrochromenone" on C4, not on C2. A six-membered ring whose atoms all stay open
// keeps its own three double bonds: a ketone that would pair them across
// to the next ring (a quinoid benzo ring) does not fit. Where given,
// addedHydrogen gets the atoms that may take the added hydrogen.
bool KetoneFits(const std::vector<const XqAtomBase*>& system,
                const std::vector<const XqAtomBase*>& mancude,
                const std::vector<const XqAtomBase*>& saturated, const XqAtomBase* ketone,
                std::vector<const XqAtomBase*>* addedHydrogen = nullptr) {
  std::vector<const XqAtomBase*> open;
  for (const XqAtomBase* atom : mancude)
    if (atom != ketone && !IsAmong(saturated, atom)) open.push_back(atom);
  std::vector<const XqAtomBase*> benzenoid;
  for (const XqAtomBase* atom : open) {
    if (IsAmong(benzenoid, atom)) continue;
    const std::vector<const XqAtomBase*> ring = SmallestRingThrough(atom, system);
    bool allOpen = ring.size() == 6;
    for (const XqAtomBase* member : ring) allOpen = allOpen && IsAmong(open, member);
    if (allOpen) benzenoid.insert(benzenoid.end(), ring.begin(), ring.end());
  }
  std::vector<const XqAtomBase*> rest;
  for (const XqAtomBase* atom : open)
    if (!IsAmong(benzenoid, atom)) rest.push_back(atom);
  if (rest.size() % 2 == 0) return OpenAtomsPair(rest);
  bool fits = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    // No added hydrogen on a fusion atom.
    if (rest[i]->GetExplicitDegree() > 2) continue;
    if (IsAmong(saturated, ketone) && !RingNitrogen(*rest[i])) continue;
    std::vector<const XqAtomBase*> left = rest;
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
    if (!OpenAtomsPair(left)) continue;
    fits = true;
    if (!addedHydrogen) break;
    addedHydrogen->push_back(rest[i]);
  }
  return fits;
}

// The atoms of the smallest ring through atom within the ring system.
std::vector<const XqAtomBase*> SmallestRingThrough(const XqAtomBase* atom,
                                                   const std::vector<const XqAtomBase*>& system) {
  std::vector<const XqAtomBase*> best;
  for (const XqChem::XqBondBase& first : XqChem::XqBondsOf(*atom)) {
    // Shortest path back to atom that starts along this bond.
    const XqAtomBase* start = first.GetNbr(atom);
    if (!IsAmong(system, start)) continue;
    std::vector<const XqAtomBase*> seen{start};
    std::vector<std::size_t> from{0};
    std::size_t end = 0;
    bool closed = false;
    for (std::size_t i = 0; i < seen.size() && !closed; ++i) {
      for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*seen[i])) {
        const XqAtomBase* nbr = bond.GetNbr(seen[i]);
        if (nbr == atom && i != 0) {
          end = i;
          closed = true;
          break;
        }
        if (nbr == atom || !IsAmong(system, nbr) || IsAmong(seen, nbr)) continue;
        seen.push_back(nbr);
        from.push_back(i);
      }
    }
    if (!closed) continue;
    std::vector<const XqAtomBase*> ring{atom};
    for (std::size_t i = end;; i = from[i]) {
      ring.push_back(seen[i]);
      if (i == 0) break;
    }
    if (best.empty() || ring.size() < best.size()) best = std::move(ring);
  }
  return best;
}

// Whether the ketone at ketone could as well sit on a neighbour that takes
// its hydrogen: on the bonded atom its added hydrogen goes to, that atom's
// ketone then leaving the added hydrogen on ketone ("3,4-dihydronaphthalenone":
// the 1(2H)-one or the 2(1H)-one), or, for a ketone on an atom the hydro
// prefixes saturate, on the other saturated atom bonded to it
// ("1,2-dihydronaphthalenone": the 1(2H)-one or the 2(1H)-one). A
// nitrogen keeps its hydrogen ("3,4-dihydroquinolinone").
template <typename MayCarry>
bool KetoneMayTradePlaces(const std::vector<const XqAtomBase*>& system,
                          const std::vector<const XqAtomBase*>& mancude,
                          const std::vector<const XqAtomBase*>& saturated, const XqAtomBase* ketone,
                          const std::vector<const XqAtomBase*>& added, MayCarry mayCarry) {
  if (!IsAmong(saturated, ketone)) {
    for (const XqAtomBase& other : XqChem::XqNbrsOf(*ketone)) {
      std::vector<const XqAtomBase*> back;
      if (IsAmong(added, &other) && mayCarry(&other) &&
          KetoneFits(system, mancude, saturated, &other, &back) && IsAmong(back, ketone))
        return true;
    }
    return false;
  }
  for (const XqAtomBase& other : XqChem::XqNbrsOf(*ketone))
    if (IsAmong(saturated, &other) && mayCarry(&other) &&
        KetoneFits(system, mancude, saturated, &other))
      return true;
  return false;
}

}  // namespace

bool NameParser::QueueHydroRingKetoneLocant(Fragment& ring) {
  const NameScope& scope = *Scope();
  if (scope.count != 0 || scope.multiplier != 1 || m_lexer.PeekToken() != Word::ONE) return true;
  // The atoms of the located hydro prefixes, and those that other located
  // groups take; an unlocated hydro prefix leaves the ring open as before.
  std::vector<const XqAtomBase*> saturated;
  std::vector<const XqAtomBase*> taken;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      const bool hydro = r->hydroPrefix && r->kind == 5;
      if (!IsPlainNumericLocant(r->locant)) {
        if (hydro) return true;
        continue;
      }
      const XqAtomBase* atom = ring.Slot(LocantNumber(r->locant));
      if (!atom) return true;
      (hydro ? saturated : taken).push_back(atom);
    }
  }
  if (saturated.empty()) return true;
  // The mancude atoms of the ring system, which take part in its double
  // bonds (not its ring oxygen or sulfur): its groups wait unbonded, so the
  // atoms joined to its first one are the ring system's.
  if (!ring.Slot(1)) return true;
  std::vector<const XqAtomBase*> system{ring.Slot(1)};
  for (std::size_t i = 0; i < system.size(); ++i) {
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*system[i])) {
      const XqAtomBase* nbr = bond.GetNbr(system[i]);
      if (!IsAmong(system, nbr)) system.push_back(nbr);
    }
  }
  std::vector<const XqAtomBase*> mancude;
  for (const XqAtomBase* atom : system)
    if (HasDoubleOrAromaticBond(*atom) && !TwoBondRingChalcogen(*atom)) mancude.push_back(atom);
  // The ketone sits in a ring that the prefixes saturate in part, at the
  // lowest locant that fits: on a carbon they saturate
  // (1,2-dihydroquinolin-2-one), or on one they leave, with an added
  // hydrogen of its own (3,4-dihydroisoquinolin-1(2H)-one).
  std::vector<const XqAtomBase*> hydroRings;
  for (const XqAtomBase* atom : saturated)
    for (const XqAtomBase* member : SmallestRingThrough(atom, system))
      if (!IsAmong(hydroRings, member)) hydroRings.push_back(member);
  // A carbon with a hydrogen to give up, never a fusion atom.
  auto mayCarry = [&](const XqAtomBase* atom) {
    return atom && atom->GetAtomicNum() == 6 && !IsAmong(taken, atom) &&
           IsAmong(hydroRings, atom) && atom->GetExplicitDegree() <= 2 &&
           atom->GetImplicitHCount() != 0;
  };
  for (std::uint32_t n = 1; n <= ring.SlotCount(); ++n) {
    const XqAtomBase* atom = ring.Slot(n);
    std::vector<const XqAtomBase*> added;
    if (!mayCarry(atom) || !KetoneFits(system, mancude, saturated, atom, &added)) continue;
    if (KetoneMayTradePlaces(system, mancude, saturated, atom, added, mayCarry)) {
      XqSystem::XqGlobalErrorHandler.Warning(
          "Hydro prefixes with locants and a ketone without one on a ring: the ketone fits "
          "two places (3,4-dihydronaphthalenone: 3,4-dihydronaphthalen-1(2H)-one or "
          "3,4-dihydronaphthalen-2(1H)-one); write its locant\n");
      return false;
    }
    QueueLocant(NumericLocant(n));
    return true;
  }
  return true;
}
}  // namespace XqIUPAC
