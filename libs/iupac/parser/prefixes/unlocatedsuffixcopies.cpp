// Unlocated copies of a multiplied suffix group on an open chain
// ("ethanedicarboxylic acid", "propanetricarbonitrile"): taken one after
// another by the first free hydrogens they would all pile onto the first
// carbon, a compound the name does not name. Where the chain's hydrogens
// take the copies in one arrangement only (methanetricarboxylic acid,
// ethanehexacarboxylic acid, ethenetetracarbonitrile) the name is whole;
// where they take them in more ("ethanetetracarboxylic acid": 1,1,1,2 or
// 1,1,2,2) the name gives no positions. Copies beside prefixes are left to
// the placement of the prefixes.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The chain's carbons in order from one end, or empty where they do not
// form one unbranched chain.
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

// Counts, up to two, the ways to share `left` copies among the carbons from
// `at` on, each taking at most its hydrogens. With a chain that reads alike
// from both ends, an arrangement and its mirror image count once: only
// arrangements no greater than their mirror image are counted.
unsigned CountArrangements(const std::vector<unsigned>& room, std::vector<unsigned>& taken,
                           std::size_t at, unsigned left, bool mirrored) {
  if (at == room.size()) {
    if (left != 0) return 0;
    if (mirrored && std::lexicographical_compare(taken.rbegin(), taken.rend(), taken.begin(),
                                                 taken.end())) {
      return 0;
    }
    return 1;
  }
  unsigned ways = 0;
  for (unsigned k = 0; k <= std::min(room[at], left) && ways < 2; ++k) {
    taken[at] = k;
    ways += CountArrangements(room, taken, at + 1, left - k, mirrored);
  }
  return ways;
}

}  // namespace

bool UnlocatedSuffixCopiesFitMoreThanOneWay(const Fragment& fragment,
                                            const PendingAttachment* list,
                                            const XqAtomBase* excluded) {
  if (excluded) return false;
  unsigned copies = 0;
  const XqAtomBase* group = nullptr;
  // The copies alone: prefixes beside them keep the placement they have
  // ("1-hydroxyethanediphosphonic acid", etidronic acid, reads 1,1).
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) continue;
    if (!r->suffixCopy || r->locant != Role::FirstWithHydrogens) return false;
    ++copies;
    group = r->atom;
  }
  if (copies < 2) return false;
  // An OH, SH or NH2 has its own rules (ethanediol, glycerol), and two groups
  // bonded through O, N or S take one carbon each of ethane
  // (ethanedisulfonic acid).
  if (group->GetExplicitDegree() == 0) return false;
  const unsigned z = group->GetAtomicNum();
  if (copies == 2 && (z == 7 || z == 8 || z == 16)) return false;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons) || carbons.size() < 2) return false;
  const std::vector<const XqAtomBase*> chain = ChainInOrder(carbons);
  if (chain.empty()) return false;
  std::vector<unsigned> room;
  room.reserve(chain.size());
  for (const XqAtomBase* atom : chain) room.push_back(atom->GetImplicitHCount());
  // Alike from both ends: the hydrogens and the bonds between the carbons.
  bool mirrored = std::equal(room.begin(), room.end(), room.rbegin());
  for (std::size_t i = 0, j = chain.size() - 1; mirrored && i + 1 < j; ++i, --j) {
    const XqChem::XqBondBase* front = chain[i]->GetBond(chain[i + 1]);
    const XqChem::XqBondBase* back = chain[j]->GetBond(chain[j - 1]);
    mirrored = front && back && front->GetOrder() == back->GetOrder();
  }
  std::vector<unsigned> taken(chain.size(), 0);
  return CountArrangements(room, taken, 0, copies, mirrored) > 1;
}

}  // namespace XqIUPAC
