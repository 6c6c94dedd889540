// Unlocated halogens of several elements, or on an unsaturated chain, and
// unlocated ring groups (and, on ethylene, alkyls) on a bare chain or one
// with a hydroxy or mercapto group: the name gives their places only where
// the chain takes them one way.
#include "prefixes/halogensetsonchains.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Halogens per carbon, F, Cl, Br and I in that order.
using HalogenCounts = std::array<unsigned, 4>;

unsigned HalogenIndexOf(unsigned atomicNumber) {
  switch (atomicNumber) {
    case 9: return 0;
    case 17: return 1;
    case 35: return 2;
    case 53: return 3;
    default: return 4;
  }
}

// The ways of putting the copies of each halogen on the hydrogens of the
// chain's carbons, walked one element at a time and stopped at the second
// way that gives another molecule than the first.
struct HalogenSetWalk {
  std::vector<unsigned> room;          // hydrogens left per carbon
  std::vector<HalogenCounts> carried;  // halogens per carbon, bonded or placed
  HalogenCounts copies{};              // copies still to place, per element
  bool ownMirror = false;              // the chain read backwards is the same chain
  std::vector<HalogenCounts> first;

  bool SameMolecule() const {
    if (std::equal(carried.begin(), carried.end(), first.begin())) return true;
    return ownMirror && std::equal(carried.begin(), carried.end(), first.rbegin());
  }

  // Places the copies of element from carbon i on; true once a second
  // molecule is found.
  bool Place(unsigned element, std::size_t i, unsigned left) {
    while (left == 0 && element < 4) {
      if (++element < 4) left = copies[element];
      i = 0;
    }
    if (element == 4) {
      if (first.empty()) {
        first = carried;
        return false;
      }
      return !SameMolecule();
    }
    unsigned after = 0;
    for (std::size_t j = i; j < room.size(); ++j) after += room[j];
    if (after < left) return false;
    after -= room[i];
    for (unsigned take = std::min(room[i], left) + 1; take-- > 0;) {
      if (left - take > after) break;
      room[i] -= take;
      carried[i][element] += take;
      const bool second = Place(element, i + 1, left - take);
      room[i] += take;
      carried[i][element] -= take;
      if (second) return true;
    }
    return false;
  }
};

// Reads the parent as an unbranched chain of carbons alone, in slot order,
// into the walk: the hydrogens left per carbon, the halogens bonded already,
// and whether the chain reads the same backwards. False for any other parent.
// With fixed, a chain carbon may also carry an O or S group by a single bond
// (the hydroxy of ethanol): it stays where it is, and the chain reads the
// same backwards only where those groups do too.
bool ReadBareChain(const Fragment& fragment, HalogenSetWalk& walk, bool& unsaturated,
                   unsigned& total, std::vector<unsigned>* fixed = nullptr) {
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons, fixed != nullptr) || carbons.size() < 2)
    return false;
  walk.carried.assign(carbons.size(), HalogenCounts{});
  if (fixed) fixed->assign(carbons.size(), 0);
  std::vector<unsigned> orders;
  for (std::size_t i = 0; i < carbons.size(); ++i) {
    const XqAtomBase* atom = carbons[i];
    unsigned chainBonds = 0;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (i + 1 < carbons.size() && nbr == carbons[i + 1]) {
        orders.push_back(b.GetOrder());
        unsaturated = unsaturated || b.GetOrder() != 1;
        ++chainBonds;
      } else if (i > 0 && nbr == carbons[i - 1]) {
        ++chainBonds;
      } else {
        const unsigned z = nbr ? nbr->GetAtomicNum() : 0;
        const unsigned element = HalogenIndexOf(z);
        if (element == 4 && fixed && (z == 8 || z == 16) && b.GetOrder() == 1) {
          (*fixed)[i] += z;
          continue;
        }
        if (element == 4 || b.GetOrder() != 1) return false;
        ++walk.carried[i][element];
      }
    }
    if (chainBonds != (i == 0 || i + 1 == carbons.size() ? 1u : 2u)) return false;
    walk.room.push_back(atom->GetImplicitHCount());
    total += walk.room.back();
  }
  walk.ownMirror = std::equal(orders.begin(), orders.end(), orders.rbegin());
  return true;
}

// What a waiting group bonded through a carbon is, as far as the placement
// of its copies goes: a group with a ring (phenyl, benzyl, tolyl), a plain
// alkyl (carbons alone, single bonds, no ring), or another group.
enum class CopyGroup { Other, Ring, Alkyl };

CopyGroup CopyGroupOf(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6) return CopyGroup::Other;
  std::vector<const XqAtomBase*> seen{&atom};
  unsigned bondEnds = 0;
  bool plain = true;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen.size() > 64) return CopyGroup::Other;
    plain = plain && seen[i]->GetAtomicNum() == 6;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = b.GetNbr(seen[i]);
      ++bondEnds;
      plain = plain && b.GetOrder() == 1 && !b.IsAromatic();
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  // A connected group has a ring where it has as many bonds as atoms.
  if (bondEnds / 2 >= seen.size()) return CopyGroup::Ring;
  return plain ? CopyGroup::Alkyl : CopyGroup::Other;
}

}  // namespace

bool HalogenSetFitsMoreThanOneWay(const Fragment& fragment, const PendingAttachment* list,
                                  const XqAtomBase* excluded, bool cisTrans) {
  if (excluded) return false;  // a substituent (tetrafluoropropenyl) keeps its reading
  HalogenCounts copies{};
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (r->kind == 1 && !r->atom) continue;  // bonded already (the CF3 of a trifluoro name)
    // A lone copy of one halogen waits for the first free carbon, copies of
    // a multiplied one for the carbon with most hydrogens.
    if (!r->atom || r->kind != 1 ||
        (r->locant != Role::MostHydrogens && r->locant != Role::FirstWithHydrogens))
      return false;
    const unsigned element = HalogenIndexOf(r->atom->GetAtomicNum());
    if (element == 4 || !IsHalogenPrefixAtom(*r->atom)) return false;
    ++copies[element];
    ++count;
  }
  if (count < 2) return false;
  const auto elements = std::count_if(copies.begin(), copies.end(), [](unsigned n) { return n; });
  HalogenSetWalk walk;
  walk.copies = copies;
  bool unsaturated = false;
  unsigned total = 0;
  if (!ReadBareChain(fragment, walk, unsaturated, total)) return false;
  const std::size_t carbonCount = walk.room.size();
  if (count > total) return false;
  if (elements < 2 && !unsaturated) {
    // Copies of one halogen on an alkane have their own tests; two
    // fluorines on ethane are 1,1 (the propellant HFC-152a) as well as 1,2.
    if (copies[0] != 2 || carbonCount != 2) return false;
  }
  if (carbonCount == 2) {
    // A perhaloethane of two halogens: the even spread of the unlettered
    // refrigerant, as the copies are placed one by one on the carbon with
    // most hydrogens (trichlorotrifluoroethane is CFC-113). A third halogen
    // spreads less evenly there and has no such usage.
    if (elements == 2 && !unsaturated && count == total) return false;
    // Dichloroethylene, as dichloroethane, is the 1,2 compound by usage;
    // cis- or trans-difluoroethylene can only be.
    if (elements == 1 && count == 2 && (copies[0] == 0 || (unsaturated && cisTrans))) return false;
  }
  return walk.Place(0, 0, copies[0]);
}

CarbonGroupCopies CarbonGroupCopiesFitMoreThanOneWay(const Fragment& fragment,
                                                     const PendingAttachment* list,
                                                     const XqAtomBase* excluded, bool alkylsToo) {
  // A substituent (diphenylethyl) keeps its reading.
  if (excluded) return CarbonGroupCopies::OneWay;
  unsigned count = 0;
  bool alkyls = false;
  // The chain slots an O or S group waits for: its locant's (ethan-1-ol),
  // or, unlocated and ahead of the copies (the hydroxy of ethanol, the two
  // of ethanediol), the first carbons in turn, as the placement gives them.
  // They keep their place and take one hydrogen each.
  std::vector<std::pair<std::uint32_t, unsigned>> held;  // slot, element
  unsigned unlocatedHeld = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) return CarbonGroupCopies::OneWay;
    const unsigned z = r->atom->GetAtomicNum();
    if (r->kind == 1 && (z == 8 || z == 16)) {
      if (IsPlainNumericLocant(r->locant)) {
        held.emplace_back(LocantNumber(r->locant), z);
      } else if (r->locant == Role::FirstWithHydrogens && count == 0 && unlocatedHeld < 2) {
        held.emplace_back(++unlocatedHeld, z);
      } else {
        return CarbonGroupCopies::OneWay;
      }
      continue;
    }
    if (r->kind != 1 ||
        (r->locant != Role::MostHydrogens && r->locant != Role::FirstWithHydrogens)) {
      return CarbonGroupCopies::OneWay;
    }
    const CopyGroup group = CopyGroupOf(*r->atom);
    if (group == CopyGroup::Other || (group == CopyGroup::Alkyl && !alkylsToo))
      return CarbonGroupCopies::OneWay;
    alkyls = alkyls || group == CopyGroup::Alkyl;
    ++count;
  }
  if (count < 2) return CarbonGroupCopies::OneWay;
  // Copies of different groups spread more ways than copies of one:
  // counted as one group, a second way is a second way still.
  HalogenSetWalk walk;
  walk.copies = {count, 0, 0, 0};
  bool unsaturated = false;
  unsigned total = 0;
  std::vector<unsigned> fixed;
  if (!ReadBareChain(fragment, walk, unsaturated, total, &fixed)) return CarbonGroupCopies::OneWay;
  std::vector<const XqAtomBase*> carbons;
  ParentCarbonsOffRing(fragment, carbons, true);
  for (const auto& [slot, element] : held) {
    const XqAtomBase* carbon =
        slot >= 1 && slot <= fragment.SlotCount() ? fragment.Slot(slot) : nullptr;
    const auto at = std::find(carbons.begin(), carbons.end(), carbon);
    if (at == carbons.end()) return CarbonGroupCopies::OneWay;
    const std::size_t i = static_cast<std::size_t>(at - carbons.begin());
    if (walk.room[i] == 0) return CarbonGroupCopies::OneWay;
    --walk.room[i];
    --total;
    fixed[i] += element;
  }
  // Alkyls beside an O or S group (on glycerol) may be its ethers as well.
  if (alkyls && std::any_of(fixed.begin(), fixed.end(), [](unsigned key) { return key != 0; }))
    return CarbonGroupCopies::OneWay;
  walk.ownMirror = walk.ownMirror && std::equal(fixed.begin(), fixed.end(), fixed.rbegin());
  if (count > total || !walk.Place(0, 0, count)) return CarbonGroupCopies::OneWay;
  return alkyls ? CarbonGroupCopies::AlkylWays : CarbonGroupCopies::RingWays;
}

bool SpreadCisTransPairOnEthylene(const Fragment& fragment, PendingAttachment* list,
                                  const XqAtomBase* excluded) {
  if (excluded || !list || !list->next || list->next->next) return false;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 ||
        (r->locant != Role::MostHydrogens && r->locant != Role::FirstWithHydrogens) ||
        CopyGroupOf(*r->atom) == CopyGroup::Other) {
      return false;
    }
  }
  HalogenSetWalk walk;
  bool unsaturated = false;
  unsigned total = 0;
  // Two CH2 carbons joined by a double bond.
  if (!ReadBareChain(fragment, walk, unsaturated, total) || walk.room.size() != 2 ||
      walk.room[0] != 2 || walk.room[1] != 2 || !unsaturated) {
    return false;
  }
  list->locant = Role::FirstWithHydrogens;
  list->next->locant = Role::LastWithHydrogens;
  return true;
}

}  // namespace XqIUPAC
