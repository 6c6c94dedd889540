// Unlocated halogens of several elements, or on an unsaturated chain: the
// name gives their places only where the chain takes them one way.
#include "prefixes/halogensetsonchains.h"

#include <algorithm>
#include <array>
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
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 2) return false;
  // An unbranched chain, its carbons in slot order; other than its own
  // carbons only halogens bonded already.
  HalogenSetWalk walk;
  walk.copies = copies;
  walk.carried.assign(carbons.size(), HalogenCounts{});
  std::vector<unsigned> orders;
  bool unsaturated = false;
  unsigned total = 0;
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
        const unsigned element = nbr ? HalogenIndexOf(nbr->GetAtomicNum()) : 4;
        if (element == 4 || b.GetOrder() != 1) return false;
        ++walk.carried[i][element];
      }
    }
    if (chainBonds != (i == 0 || i + 1 == carbons.size() ? 1u : 2u)) return false;
    walk.room.push_back(atom->GetImplicitHCount());
    total += walk.room.back();
  }
  if (count > total) return false;
  if (elements < 2 && !unsaturated) {
    // Copies of one halogen on an alkane have their own tests; two
    // fluorines on ethane are 1,1 (the propellant HFC-152a) as well as 1,2.
    if (copies[0] != 2 || carbons.size() != 2) return false;
  }
  if (carbons.size() == 2) {
    // A perhaloethane of two halogens: the even spread of the unlettered
    // refrigerant, as the copies are placed one by one on the carbon with
    // most hydrogens (trichlorotrifluoroethane is CFC-113). A third halogen
    // spreads less evenly there and has no such usage.
    if (elements == 2 && !unsaturated && count == total) return false;
    // Dichloroethylene, as dichloroethane, is the 1,2 compound by usage;
    // cis- or trans-difluoroethylene can only be.
    if (elements == 1 && count == 2 && (copies[0] == 0 || (unsaturated && cisTrans))) return false;
  }
  walk.ownMirror = std::equal(orders.begin(), orders.end(), orders.rbegin());
  return walk.Place(0, 0, copies[0]);
}

}  // namespace XqIUPAC
