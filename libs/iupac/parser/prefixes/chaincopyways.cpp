// The arrangements of unlocated copies of one group on an open chain,
// counted up to two over the hydrogens of the chain's carbons.
#include "prefixes/chaincopyways.h"

#include <algorithm>
#include <span>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

std::vector<const XqAtomBase*> ChainInOrder(const std::vector<const XqAtomBase*>& carbons) {
  auto chainNeighbours = [&carbons](const XqAtomBase& atom, const XqAtomBase** out) {
    unsigned n = 0;
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
      if (std::find(carbons.begin(), carbons.end(), &nbr) == carbons.end()) continue;
      if (n < 2) out[n] = &nbr;
      ++n;
    }
    return n;
  };
  const XqAtomBase* end = nullptr;
  for (const XqAtomBase* atom : carbons) {
    const XqAtomBase* nbrs[2] = {};
    const unsigned n = chainNeighbours(*atom, nbrs);
    if (n > 2) return {};
    if (n <= 1 && !end) end = atom;
  }
  std::vector<const XqAtomBase*> order;
  const XqAtomBase* previous = nullptr;
  for (const XqAtomBase* atom = end; atom;) {
    order.push_back(atom);
    const XqAtomBase* nbrs[2] = {};
    const unsigned n = chainNeighbours(*atom, nbrs);
    const XqAtomBase* next = nullptr;
    for (unsigned i = 0; i < n; ++i)
      if (nbrs[i] != previous) next = nbrs[i];
    previous = atom;
    atom = next;
    if (order.size() > carbons.size()) return {};  // a ring of the chain's own
  }
  if (order.size() != carbons.size()) order.clear();
  return order;
}

namespace {

// Whether copies taken one by one by a carbon with the most hydrogens left
// can end as taken: every carbon that took one has at most one hydrogen
// fewer left than the carbon with most left.
bool MostHydrogensFirstReach(const std::vector<unsigned>& room,
                             const std::vector<unsigned>& taken) {
  unsigned most = 0;
  for (std::size_t i = 0; i < room.size(); ++i) most = std::max(most, room[i] - taken[i]);
  for (std::size_t i = 0; i < room.size(); ++i)
    if (taken[i] != 0 && room[i] - taken[i] + 1 < most) return false;
  return true;
}

// Counts, up to two, the ways to share the copies left of each group among
// the carbons from position `at` on (carbon at / group), each carbon taking
// at most its hydrogens. taken holds one row of group counts per carbon.
// With a chain that reads alike from both ends, an arrangement and its
// mirror image count once: only arrangements no greater than their mirror
// image are counted.
unsigned CountArrangements(const std::vector<unsigned>& room, std::vector<unsigned>& left,
                           std::vector<unsigned>& taken, std::size_t at, unsigned roomLeft,
                           bool mirrored, CopySpread spread) {
  const std::size_t groups = left.size();
  const std::size_t carbon = at / groups;
  if (carbon == room.size()) {
    if (std::any_of(left.begin(), left.end(), [](unsigned n) { return n != 0; })) return 0;
    if (mirrored) {
      // Compare carbon by carbon with the rows in reverse order.
      for (std::size_t i = 0; i < room.size(); ++i) {
        const auto row = taken.begin() + static_cast<std::ptrdiff_t>(i * groups);
        const auto back =
            taken.begin() + static_cast<std::ptrdiff_t>((room.size() - 1 - i) * groups);
        if (std::equal(row, row + static_cast<std::ptrdiff_t>(groups), back)) continue;
        if (std::lexicographical_compare(back, back + static_cast<std::ptrdiff_t>(groups), row,
                                         row + static_cast<std::ptrdiff_t>(groups))) {
          return 0;
        }
        break;
      }
    }
    if (spread == CopySpread::MostHydrogensFirst) {
      std::vector<unsigned> totals(room.size(), 0);
      for (std::size_t i = 0; i < taken.size(); ++i) totals[i / groups] += taken[i];
      if (!MostHydrogensFirstReach(room, totals)) return 0;
    }
    return 1;
  }
  const std::size_t group = at % groups;
  // A new carbon starts with all its hydrogens.
  if (group == 0) roomLeft = room[carbon];
  unsigned ways = 0;
  for (unsigned k = 0; k <= std::min(roomLeft, left[group]) && ways < 2; ++k) {
    taken[at] = k;
    left[group] -= k;
    ways += CountArrangements(room, left, taken, at + 1, roomLeft - k, mirrored, spread);
    left[group] += k;
  }
  taken[at] = 0;
  return ways;
}

}  // namespace

unsigned CopyArrangementsOnChain(const Fragment& fragment, unsigned copies, CopySpread spread) {
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 2) return 0;
  const std::vector<const XqAtomBase*> chain = ChainInOrder(carbons);
  if (chain.empty()) return 0;
  std::vector<unsigned> room;
  room.reserve(chain.size());
  for (const XqAtomBase* atom : chain) room.push_back(atom->GetImplicitHCount());
  const unsigned counts[] = {copies};
  return CopyArrangements(room, counts, ChainReadsAlikeBothWays(chain, room), spread);
}

bool ChainReadsAlikeBothWays(const std::vector<const XqAtomBase*>& chain,
                             const std::vector<unsigned>& room) {
  bool mirrored = std::equal(room.begin(), room.end(), room.rbegin());
  for (std::size_t i = 0, j = chain.size() - 1; mirrored && i + 1 < j; ++i, --j) {
    const XqChem::XqBondBase* front = chain[i]->GetBond(chain[i + 1]);
    const XqChem::XqBondBase* back = chain[j]->GetBond(chain[j - 1]);
    mirrored = front && back && front->GetOrder() == back->GetOrder();
  }
  return mirrored;
}

unsigned CopyArrangements(const std::vector<unsigned>& room, std::span<const unsigned> copies,
                          bool mirrored, CopySpread spread) {
  if (copies.empty()) return 0;
  std::vector<unsigned> left(copies.begin(), copies.end());
  std::vector<unsigned> taken(room.size() * left.size(), 0);
  return std::min(CountArrangements(room, left, taken, 0, 0, mirrored, spread), 2u);
}

bool WarnChainCopiesOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated copies of one group on the chain: their positions on the parent are not "
      "defined\n");
  return false;
}

}  // namespace XqIUPAC
