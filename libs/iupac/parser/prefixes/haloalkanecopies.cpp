// Unlocated halogen copies beyond three on a bare alkane chain: the name
// gives their places only where the chain takes them one way.
#include "prefixes/haloalkanecopies.h"

#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Walks the ways of putting copies on the places of room (hydrogens per
// carbon, along the chain) from position i on; stops at the second way that
// is not the mirror image of the first. first holds the first way found.
bool SecondPlacement(const std::vector<unsigned>& room, std::vector<unsigned>& ways,
                     std::vector<unsigned>& first, std::size_t i, unsigned left,
                     unsigned roomAfter) {
  if (i == room.size()) {
    if (left != 0) return false;
    if (first.empty()) {
      first = ways;
      return false;
    }
    return !std::equal(ways.begin(), ways.end(), first.rbegin());
  }
  const unsigned after = roomAfter - room[i];
  for (unsigned take = std::min(room[i], left) + 1; take-- > 0;) {
    if (left - take > after) break;
    ways[i] = take;
    if (SecondPlacement(room, ways, first, i + 1, left - take, after)) return true;
  }
  return false;
}

}  // namespace

bool HalogenCopiesFitMoreThanOneWay(const Fragment& fragment, const PendingAttachment* list,
                                    const XqAtomBase* excluded) {
  if (excluded) return false;  // a substituent (tetrafluoroethyl) keeps its reading
  unsigned count = 0;
  unsigned element = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->locant != Role::MostHydrogens) return false;
    if (!IsHalogenPrefixAtom(*r->atom)) return false;
    if (element != 0 && element != r->atom->GetAtomicNum()) return false;
    element = r->atom->GetAtomicNum();
    ++count;
  }
  if (count < 4) return false;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 2) return false;
  // Tetrachloroethane and tetrabromoethane are the acetylene adducts,
  // 1,1,2,2, by usage; tetrafluoroethane is not one compound in use.
  if (count == 4 && carbons.size() == 2 && element != 9) return false;
  // An unbranched chain of single bonds, its carbons in slot order.
  std::vector<unsigned> room;
  unsigned total = 0;
  for (std::size_t i = 0; i < carbons.size(); ++i) {
    const XqAtomBase* atom = carbons[i];
    unsigned bonds = 0;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      const bool beside =
          (i > 0 && nbr == carbons[i - 1]) || (i + 1 < carbons.size() && nbr == carbons[i + 1]);
      if (b.GetOrder() != 1 || !beside) return false;
      ++bonds;
    }
    if (bonds != (i == 0 || i + 1 == carbons.size() ? 1u : 2u)) return false;
    room.push_back(atom->GetImplicitHCount());
    total += room.back();
  }
  if (count > total) return false;
  std::vector<unsigned> ways(room.size(), 0);
  std::vector<unsigned> first;
  return SecondPlacement(room, ways, first, 0, count, total);
}

}  // namespace XqIUPAC
