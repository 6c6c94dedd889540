// An unlocated -one after hydro prefixes on a ring
// ("3,4-dihydroisoquinolinone", "3,4-dihydronaphthalenone"): the ketone
// takes the lowest locant that can carry it, as its place in a name comes
// before the hydro prefixes': 3,4-dihydroisoquinolin-1(2H)-one, with the
// added hydrogen its ketone needs, not isoquinolin-3(4H)-one, whose ketone
// would take the hydrogens the prefixes add. A benzo ring keeps its own
// double bonds. Where the ketone and the hydrogen beside it could trade
// places, the name fits two molecules and fails: "3,4-dihydronaphthalenone"
// is 1-tetralone (the 1(2H)-one) as much as 2-tetralone (the 2(1H)-one).
// A thione or selone takes the ketone's place ("1,3-dihydroimidazolethione");
// two ketones take the one pair of places that fits (hydroringdione.cpp);
// where no place fits the hydrogens the prefixes add, the name fails
// ("2,3-dihydroquinoxalinone").
#include <vector>

#include "suffixes/hydroringdione.h"
#include "suffixes/hydroringfit.h"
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

// Whether atom, a ring oxygen or other chalcogen with its two ring bonds,
// takes no part in the ring's double bonds (furan, thiophene).
bool TwoBondRingChalcogen(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 8 || z == 16 || z == 34 || z == 52) && atom.GetFormalCharge() == 0 &&
         atom.GetExplicitDegree() == 2;
}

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
bool KetoneFits(const HydroRingAtoms& system, const HydroRingAtoms& mancude,
                const HydroRingAtoms& saturated, const XqAtomBase* ketone,
                HydroRingAtoms* addedHydrogen = nullptr) {
  HydroRingAtoms open = HydroRingOpenAtoms(system, mancude, saturated, {ketone});
  const bool onSaturated = AtomAmong(saturated, ketone);
  return OpenAtomsPairWithAddedHydrogens(open, onSaturated ? 0 : 1, onSaturated ? 1 : 0,
                                         addedHydrogen, nullptr);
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
  if (!AtomAmong(saturated, ketone)) {
    for (const XqAtomBase& other : XqChem::XqNbrsOf(*ketone)) {
      std::vector<const XqAtomBase*> back;
      if (AtomAmong(added, &other) && mayCarry(&other) &&
          KetoneFits(system, mancude, saturated, &other, &back) && AtomAmong(back, ketone))
        return true;
    }
    return false;
  }
  for (const XqAtomBase& other : XqChem::XqNbrsOf(*ketone))
    if (AtomAmong(saturated, &other) && mayCarry(&other) &&
        KetoneFits(system, mancude, saturated, &other))
      return true;
  return false;
}

void WarnNoKetonePlace() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Hydro prefixes with locants and a ketone without one on a ring: no place of the ring "
      "takes the ketone beside the hydrogens the prefixes add (2,3-dihydroquinoxalinone); "
      "write the locants (3,4-dihydroquinoxalin-2(1H)-one)\n");
}

}  // namespace

bool NameParser::QueueHydroRingKetoneLocant(Fragment& ring) {
  const NameScope& scope = *Scope();
  const TokenCode next = m_lexer.PeekToken();
  if (scope.count != 0 || scope.multiplier > 2) return true;
  if (next != Word::ONE && next != Word::THIONE && next != Word::SELONE && next != Word::TELLONE)
    return true;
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
      if (!AtomAmong(system, nbr)) system.push_back(nbr);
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
      if (!AtomAmong(hydroRings, member)) hydroRings.push_back(member);
  // A carbon with a hydrogen to give up, never a fusion atom.
  auto mayCarry = [&](const XqAtomBase* atom) {
    return atom && atom->GetAtomicNum() == 6 && !AtomAmong(taken, atom) &&
           AtomAmong(hydroRings, atom) && atom->GetExplicitDegree() <= 2 &&
           atom->GetImplicitHCount() != 0;
  };
  if (scope.multiplier == 2) {
    std::vector<std::uint32_t> carriers;
    for (std::uint32_t n = 1; n <= ring.SlotCount(); ++n)
      if (mayCarry(ring.Slot(n))) carriers.push_back(n);
    HydroRingDionePlaces places;
    switch (FitHydroRingDione(ring, system, mancude, saturated, hydroRings, carriers, places)) {
      case HydroRingDioneFit::Leave: return true;
      case HydroRingDioneFit::Read:
        QueueLocant(NumericLocant(places.ketones[0]));
        QueueLocant(NumericLocant(places.ketones[1]));
        for (std::uint32_t n : places.added) AddIndicatedHydrogen(NumericLocant(n));
        return true;
      case HydroRingDioneFit::Open:
        XqSystem::XqGlobalErrorHandler.Warning(
            "Hydro prefixes with locants and two ketones without them on a ring: the ketones "
            "fit more than one pair of places (1,3-dihydroindenedione: "
            "1H-indene-1,2(3H)-dione or 1H-indene-1,3(2H)-dione); write their locants\n");
        return false;
      case HydroRingDioneFit::None: break;
    }
    WarnNoKetonePlace();
    return false;
  }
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
  WarnNoKetonePlace();
  return false;
}
}  // namespace XqIUPAC
