// Hydro prefixes that leave the ring atoms still short of a double bond
// unable to pair up.
#include "loop/hydropairing.h"

#include <algorithm>
#include <vector>

#include "rings/aromaticpairing.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The largest system searched, and the most steps a search takes: beyond
// either the ring's settling has the last word.
constexpr std::size_t kLargestHydroSystem = 40;
constexpr unsigned kMostPairingSteps = 20000;

// The ring positions of the fragment that have aromatic bonds, in locant
// order (1, 2, 3, 3a, 4, ...).
bool CollectRingPositions(const Fragment& fragment, std::vector<XqAtomBase*>& positions) {
  auto add = [&](XqAtomBase* atom) {
    if (!atom || std::find(positions.begin(), positions.end(), atom) != positions.end()) return;
    for (const XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (!bond.IsAromatic()) continue;
      positions.push_back(atom);
      return;
    }
  };
  for (std::uint32_t i = 1; i <= fragment.SlotCount(); ++i) {
    add(fragment.Slot(i));
    for (std::uint32_t letter = 1; letter <= 15; ++letter) {
      XqAtomBase* lettered = fragment.GetAtom(NumericLocant(i, letter));
      if (!lettered) break;
      add(lettered);
    }
    if (positions.size() > kLargestHydroSystem) return false;
  }
  return true;
}

// The bonds that the located groups of the list will take on the atom.
unsigned LocatedBondsOn(Fragment& fragment, const PendingAttachment* list, const XqAtomBase* atom) {
  unsigned bonds = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind < 1 || r->kind > 3 || IsRoleKey(r->locant)) continue;
    if (FindAtomByLocant(r->locant, &fragment, 0, nullptr, 0) == atom) bonds += r->kind;
  }
  return bonds;
}

// Whether an open position has another open position beside it.
bool HasOpenNeighbour(const std::vector<XqAtomBase*>& positions, const std::vector<bool>& open,
                      std::size_t i) {
  for (std::size_t j = 0; j < positions.size(); ++j) {
    if (j == i || !open[j]) continue;
    const XqBondBase* bond = positions[i]->GetBond(positions[j]);
    if (bond && bond->IsAromatic()) return true;
  }
  return false;
}

}  // namespace

bool SettleHydroPairing(Fragment& fragment, const PendingAttachment* list,
                        std::span<XqAtomBase* const> located,
                        std::span<XqAtomBase* const> unlocated, const MancudeRings& mancude,
                        const XqAtomBase* excluded, unsigned reserved) {
  const XqAtomBase* hydrogenated = located.empty() ? unlocated.front() : located.front();
  // A located group on an atom that an unlocated prefix reached takes the
  // hydrogen given there ("octahydro-4a(2H)-naphthalenol"): one more atom
  // is left over for each.
  unsigned spare = 1;
  for (const PendingAttachment* r = list; r && located.empty(); r = r->next) {
    if (!r->atom || r->kind < 1 || r->kind > 3 || IsRoleKey(r->locant)) continue;
    XqAtomBase* atom = FindAtomByLocant(r->locant, &fragment, 0, nullptr, 0);
    if (std::find(unlocated.begin(), unlocated.end(), atom) != unlocated.end()) ++spare;
  }
  std::vector<XqAtomBase*> positions;
  if (!CollectRingPositions(fragment, positions)) return true;
  std::vector<bool> open(positions.size(), false);
  for (std::size_t i = 0; i < positions.size(); ++i) {
    XqAtomBase* atom = positions[i];
    // A ring ion pairs as its ending makes it; the settling of the ring
    // decides it.
    if (atom->GetFormalCharge() != 0) return true;
    open[i] =
        IsShortOfOneBond(atom) && LocatedBondsOn(fragment, list, atom) <= atom->GetImplicitHCount();
  }
  if (excluded) {
    // A substituent's other lists may still take its open atoms
    // ("10,13-dimethyl-...-tetradecahydro-1H-cyclopenta[a]phenanthren-17-yl"):
    // only its own atom, bonded by a single bond and left between atoms
    // that have no double bond to give, is checked here.
    const auto at = std::find(positions.begin(), positions.end(), excluded);
    if (at == positions.end() || reserved != 1) return true;
    const std::size_t i = static_cast<std::size_t>(at - positions.begin());
    if (!open[i] || HasOpenNeighbour(positions, open, i)) return true;
  }
  unsigned steps = kMostPairingSteps;
  if (PairsAlongAromaticBonds(positions, open, 0, steps)) return true;
  steps = kMostPairingSteps;
  if (!PairsAlongAromaticBonds(positions, open, spare, steps)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        !located.empty()
            ? "The hydro locants leave ring atoms without a partner for their double bonds: "
              "no molecule has hydrogens at these positions\n"
            : "Unlocated hydro prefixes leave a ring atom without a partner for its double "
              "bond: which double bond stays is not defined; write the hydro locants\n");
    return false;
  }
  // More than one left over (groups on the atoms the prefixes reached take
  // their hydrogens) stays with the ring's settling, and so does a
  // substituent's.
  if (excluded) return true;
  steps = kMostPairingSteps;
  if (!PairsAlongAromaticBonds(positions, open, 1, steps)) return true;
  // An open position with no open neighbour takes the hydrogen in the
  // ring's settling; so does the default position of the ring's indicated
  // hydrogen.
  const XqAtomBase* byDefault = nullptr;
  for (const MancudeRing& ring : mancude.rings) {
    if (std::find(ring.atoms.begin(), ring.atoms.end(), hydrogenated) == ring.atoms.end()) continue;
    // A ring of a name without a default position takes the lowest one
    // that serves there already.
    if (!ring.byDefault && ring.placement != MancudePlacement::AddedHydrogen) return true;
    byDefault = ring.byDefault;
  }
  std::vector<std::size_t> serving;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!open[i]) continue;
    if (!HasOpenNeighbour(positions, open, i)) return true;
    open[i] = false;
    steps = kMostPairingSteps;
    if (PairsAlongAromaticBonds(positions, open, 0, steps)) serving.push_back(i);
    open[i] = true;
  }
  if (serving.empty()) return true;
  for (std::size_t i : serving)
    if (positions[i] == byDefault) return true;
  // Unlocated hydro prefixes and the hydrogen they leave out take the
  // lowest locants. Beside located ones a group of another list of the name
  // may still take an open atom (an oxo prefix before an ester's ring):
  // that hydrogen stays with the ring's settling.
  if (!located.empty()) return true;
  XqAtomBase* atom = positions[serving.front()];
  atom->SetImplicitHCount(atom->GetImplicitHCount() + 1);
  return true;
}

}  // namespace XqIUPAC
