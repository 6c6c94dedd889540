// Canonical order with stereo: stereo refinements of the partition and the
// search over alternative orders when equivalent neighbours of a stereo
// centre or stereo double bond must be told apart.
#include <algorithm>

#include "xqchem/xqatompred.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmileswriterstate.h"

namespace XqChem {

namespace {

// Limits the atoms placed while searching one component. It is tested before another start atom
// and between permutations of larger groups, so a walk under way is still finished and the count
// can exceed it.
constexpr unsigned kWorkLimit = 200000;

// Puts the neighbours into an order that depends on classes and not on storage: heavy atoms by
// descending classIndex, then hydrogens. Stereo values of two atoms can be compared only when both
// lists were made this way.
void SortByClassHydrogensLast(XqSmilesWriterState& st, std::vector<XqAtomBase*>& list) {
  std::stable_sort(list.begin(), list.end(), [&st](const XqAtomBase* x, const XqAtomBase* y) {
    bool hx = x->IsHydrogen(), hy = y->IsHydrogen();
    if (hx != hy) return hy;
    return st.Atom(x).classIndex > st.Atom(y).classIndex;
  });
}

// Tetrahedral value seen from a list of heavy neighbours: a hydrogen atom
// neighbour missing from the list is taken last, as an implicit one would be.
unsigned StereoOfList(const XqAtomBase* atom, std::vector<XqAtomBase*> list) {
  if (list.size() == 3 && atom->GetExplicitDegree() == 4) {
    for (XqAtomBase& n : XqNbrsOf(*atom)) {
      if (n.IsHydrogen() && std::find(list.begin(), list.end(), &n) == list.end()) {
        list.push_back(&n);
        break;
      }
    }
  }
  return atom->GetStereo(list, 57);
}

}  // namespace

// Lists the neighbours and returns false when two heavy ones share a class, since their order
// would then be arbitrary. The classSeen array must cover all class indexes and be zero on entry,
// which RefineByStereo arranges; the entries set here are cleared again before returning.
bool XqSmilesWriterState::NeighboursByClass(const XqAtomBase& atom, std::vector<XqAtomBase*>& out) {
  out.clear();
  bool ok = true;
  for (XqAtomBase& n : XqNbrsOf(atom)) {
    out.push_back(&n);
    if (n.IsHydrogen()) continue;
    unsigned char& seen = classSeen[static_cast<unsigned>(Atom(&n).classIndex)];
    if (seen) ok = false;
    seen = 1;
  }
  for (XqAtomBase* n : out) classSeen[static_cast<unsigned>(Atom(n).classIndex)] = 0;
  return ok;
}

// Atoms without specified stereo come first, then value 2 before value 3. When either atom has
// heavy neighbours in one class the result is 0, because its value would depend on how those
// neighbours happen to be listed.
int XqCompareAtomStereo(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  if (int c = XqCompareNeighbourClasses(st, a, b)) return c;
  bool sa = a->HasStereoSpecified(57), sb = b->HasStereoSpecified(57);
  if (sa != sb) return sa ? 1 : -1;
  if (!sa) return 0;
  std::vector<XqAtomBase*> la, lb;
  if (!st.NeighboursByClass(*a, la) || !st.NeighboursByClass(*b, lb)) return 0;
  SortByClassHydrogensLast(st, la);
  SortByClassHydrogensLast(st, lb);
  unsigned va = a->GetStereo(la, 57), vb = b->GetStereo(lb, 57);
  if (va == 2 && vb == 3) return -1;
  if (va == 3 && vb == 2) return 1;
  return 0;
}

// Picks one heavy neighbour at each end of the bond, the one with the higher classIndex, begin
// atom first. It fails when an end has no heavy neighbour or when the choice is tied, as the
// stereo value would then have no fixed reference.
bool XqSmilesWriterState::DoubleBondReferenceAtoms(const XqBondBase& bond,
                                                   std::vector<XqAtomBase*>& out) {
  out.clear();
  XqAtomBase* ends[2] = {bond.GetBeginAtom(), bond.GetEndAtom()};
  for (int side = 0; side < 2; ++side) {
    XqAtomBase* self = ends[side];
    XqAtomBase* other = ends[1 - side];
    XqAtomBase* kept = nullptr;
    for (XqAtomBase& n : XqNbrsOf(*self)) {
      if (&n == other || n.IsHydrogen()) continue;
      if (kept) {
        int kc = Atom(kept).classIndex, nc = Atom(&n).classIndex;
        if (nc == kc) return false;
        if (nc > kc) kept = &n;
      } else {
        kept = &n;
      }
    }
    if (!kept) return false;
    out.push_back(kept);
  }
  return true;
}

namespace {
const XqBondBase* FirstStereoDoubleBond(const XqSmilesWriterState& st, const XqAtomBase* a) {
  for (const XqBondBase& b : XqBondsOf(*a))
    if (st.WritesBondStereo(b)) return &b;
  return nullptr;
}
}  // namespace

// Atoms without a written stereo bond come before those with one; then value 4 comes before value
// 3. If the reference atoms of either bond cannot be chosen, the atoms stay equal.
int XqCompareBondStereo(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  if (int c = XqCompareNeighbourClasses(st, a, b)) return c;
  const XqBondBase* ba = FirstStereoDoubleBond(st, a);
  const XqBondBase* bb = FirstStereoDoubleBond(st, b);
  // The negations turn the pointers into truth values, so this tests whether exactly one of the
  // bonds exists.
  if (!ba != !bb) return ba ? 1 : -1;
  if (!ba) return 0;
  std::vector<XqAtomBase*> la, lb;
  if (!st.DoubleBondReferenceAtoms(*ba, la) || !st.DoubleBondReferenceAtoms(*bb, lb)) return 0;
  unsigned va = ba->GetStereo(la, 64), vb = bb->GetStereo(lb, 64);
  if (va == 4 && vb == 3) return -1;
  if (va == 3 && vb == 4) return 1;
  return 0;
}

// Tells whether written bond stereo still depends on a choice between equivalent atoms. That is so
// when an end has two heavy neighbours of one class, or when two stereo bonds join the same pair
// of classes.
bool XqSmilesWriterState::BondStereoAmbiguous() {
  std::vector<const XqBondBase*> stereoBonds;
  for (const XqBondBase& b : XqBondsOf(*molecule))
    if (WritesBondStereo(b)) stereoBonds.push_back(&b);
  for (const XqBondBase* b : stereoBonds) {
    const XqAtomBase* ends[2] = {b->GetBeginAtom(), b->GetEndAtom()};
    for (int side = 0; side < 2; ++side) {
      const XqAtomBase* self = ends[side];
      // With at most two neighbours, one of them the other end of the bond, no two can share a
      // class here.
      if (self->GetDegree() <= 2) continue;
      std::vector<int> classes;
      for (const XqAtomBase& n : XqNbrsOf(*self)) {
        if (&n == ends[1 - side] || n.IsHydrogen()) continue;
        int c = Atom(&n).classIndex;
        if (std::find(classes.begin(), classes.end(), c) != classes.end()) return true;
        classes.push_back(c);
      }
    }
  }
  for (std::size_t i = 0; i < stereoBonds.size(); ++i) {
    int a1 = Atom(stereoBonds[i]->GetBeginAtom()).classIndex;
    int a2 = Atom(stereoBonds[i]->GetEndAtom()).classIndex;
    for (std::size_t j = i + 1; j < stereoBonds.size(); ++j) {
      int b1 = Atom(stereoBonds[j]->GetBeginAtom()).classIndex;
      int b2 = Atom(stereoBonds[j]->GetEndAtom()).classIndex;
      // The ends are compared both ways round, because begin and end are not ordered by class:
      // bonds between classes 3 and 7 and between 7 and 3 count as equal.
      if ((a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1)) return true;
    }
  }
  return false;
}

// Marks stereo atoms that have two neighbours of one class by setting chirality to 8, and returns
// their number. Prefers and PlaceGroup read the mark during the search.
unsigned XqSmilesWriterState::MarkUnresolvedStereoAtoms() {
  unsigned count = 0;
  std::vector<int> classes;
  for (const XqAtomBase& a : XqAtomsOf(*molecule)) {
    if (!a.HasStereoSpecified(65)) continue;
    classes.clear();
    unsigned hydrogens = 0;
    bool clash = false;
    for (const XqAtomBase& n : XqNbrsOf(a)) {
      int c = Atom(&n).classIndex;
      // InitPartition gives class 0 to atoms outside order too, so such a hydrogen would seem to
      // clash with a heavy neighbour that really is in class 0. These hydrogens are counted apart,
      // and two of them leave the centre unresolved.
      if (n.IsHydrogen() && c == 0) {
        ++hydrogens;
        continue;
      }
      if (std::find(classes.begin(), classes.end(), c) != classes.end()) clash = true;
      classes.push_back(c);
    }
    if (clash || hydrogens >= 2) {
      Atom(&a).chirality = 8;
      ++count;
    }
  }
  return count;
}

// Refines by bond stereo first and atom stereo second, so the atom comparison sees classes already
// split by bonds. Returns false when something is left that only a search over alternative orders
// can settle.
bool XqSmilesWriterState::RefineByStereo(unsigned writeFlags) {
  bool verdict = true;
  if ((writeFlags & XqSmilesWriteFlag::BondStereo) && bondStereoPresent) {
    MarkSplittableClasses();
    RefinePartition(true, XqCompareBondStereo);
    verdict = !BondStereoAmbiguous();
  }
  if ((writeFlags & XqSmilesWriteFlag::AtomStereo) && atomStereoPresent) {
    // XqCompareAtomStereo uses this array through NeighboursByClass, so it must exist for the
    // whole refinement.
    classSeen.assign(atomLimit, 0);
    MarkSplittableClasses();
    RefinePartition(true, XqCompareAtomStereo);
    unsigned n = MarkUnresolvedStereoAtoms();
    classSeen.clear();
    verdict = verdict && n == 0;
  }
  return verdict;
}

// The search over alternative orders of equivalent atoms.
namespace {

using Order = std::vector<const XqAtomBase*>;

// Walks each component depth first from equivalent start atoms, trying the orders of equivalent
// neighbours, and keeps the preferred atom order. The partition is only read here;
// SearchStereoAlternatives stores the result.
class StereoSearch {
 public:
  // Adjacency is kept as a bit matrix with m_words words for each atom, since Bonded is called in
  // the inner loops. Neighbour 70 is bit 6 of word 1 in the atom's row.
  explicit StereoSearch(XqSmilesWriterState& st) : m_st(st), m_words((st.atomLimit + 63) / 64) {
    m_adjacency.assign(static_cast<std::size_t>(st.atomLimit) * m_words, 0);
    for (const XqAtomBase& a : XqAtomsOf(*st.molecule))
      for (const XqAtomBase& n : XqNbrsOf(a)) {
        unsigned i = a.GetIndex(), j = n.GetIndex();
        m_adjacency[i * m_words + j / 64] |= std::uint64_t(1) << (j % 64);
      }
  }

  bool Bonded(const XqAtomBase* a, const XqAtomBase* b) const {
    unsigned i = a->GetIndex(), j = b->GetIndex();
    return (m_adjacency[i * m_words + j / 64] >> (j % 64)) & 1u;
  }

  // True when y is preferred over x.
  bool Prefers(const Order& x, const Order& y) {
    std::size_t n = std::min(x.size(), y.size());
    std::size_t len = 0;
    while (len < n && x[len] && y[len]) ++len;
    bool equal = true;
    for (std::size_t i = 0; i < len; ++i)
      if (x[i] != y[i]) equal = false;
    if (equal) return false;
    for (std::size_t i = 0; i < len; ++i) {
      int cx = m_st.Atom(x[i]).classIndex, cy = m_st.Atom(y[i]).classIndex;
      // At the first difference the lower class index is preferred.
      if (cx != cy) return cy < cx;
    }
    if (m_st.atomStereoPresent) {
      for (std::size_t i = 0; i < len; ++i) {
        // Atoms marked in neither order are skipped, as the search is not needed to settle them.
        if (m_st.Atom(x[i]).chirality != 8 && m_st.Atom(y[i]).chirality != 8) continue;
        unsigned vx = StereoAt(x, i, len), vy = StereoAt(y, i, len);
        if (vx == 3 && vy == 2) return true;
        if (vx == 2 && vy == 3) return false;
      }
    }
    if (m_st.bondStereoPresent) {
      for (std::size_t i = 0; i < len; ++i)
        for (std::size_t j = i + 1; j < len; ++j) {
          const XqBondBase* bx = x[i]->GetBond(x[j]);
          const XqBondBase* by = y[i]->GetBond(y[j]);
          if (!bx || !by || bx->GetOrder() != 2 || by->GetOrder() != 2) continue;
          if (m_st.DropsBondStereo(*bx) || m_st.DropsBondStereo(*by)) continue;
          unsigned vx = BondStereoAt(x, bx, len), vy = BondStereoAt(y, by, len);
          if (vx == 4 && vy == 3) return true;
          if (vx == 3 && vy == 4) return false;
        }
    }
    for (std::size_t i = 0; i < len; ++i) {
      std::vector<std::size_t> px, py;
      for (std::size_t j = 0; j < i; ++j) {
        if (Bonded(x[i], x[j])) px.push_back(j);
        if (Bonded(y[i], y[j])) py.push_back(j);
      }
      // More bonds to earlier atoms are preferred; with equal numbers, the later position at the
      // first difference. At one place, earlier neighbours 0 and 4 win over 4 alone, and 1 and 4
      // win over 0 and 4.
      if (px.size() != py.size()) return py.size() > px.size();
      for (std::size_t k = 0; k < px.size(); ++k)
        if (px[k] != py[k]) return py[k] > px[k];
    }
    return false;
  }

  // Appends an atom to the current order and goes on to its unvisited neighbours, grouped by
  // class. Atoms already visited are ignored, which matters when an earlier group has reached a
  // later one through a ring.
  void Place(const XqAtomBase* a, const XqAtomBase* prev) {
    unsigned ai = a->GetIndex();
    if (m_visited[ai]) return;
    m_current[m_position] = a;
    // The best order grows along with the first walk; places already filled change only in
    // PlaceGroup, when a preferred order is found.
    if (!m_best[m_position]) m_best[m_position] = a;
    ++m_position;
    ++m_work;
    m_visited[ai] = 1;
    if (m_position == m_target) return;

    struct Group {
      int cls;
      std::vector<const XqAtomBase*> members;
    };
    std::vector<Group> groups;
    for (const XqBondBase& b : XqBondsOf(*a)) {
      const XqAtomBase* n = b.GetNbr(a);
      if (m_visited[n->GetIndex()]) continue;
      int cls = m_st.Atom(n).classIndex;
      Group* join = nullptr;
      for (Group& g : groups) {
        if (g.cls != cls) continue;
        // Neighbours of one class are kept apart when their bond orders differ, unless the atom is
        // aromatic. Members of a group are candidates for exchange, so they must be alike.
        if (a->IsAromatic() || a->GetBond(g.members[0])->GetOrder() == b.GetOrder()) join = &g;
        break;
      }
      if (join) join->members.push_back(n);
      else groups.push_back(Group{cls, {n}});
    }
    if (groups.size() >= 2)
      std::stable_sort(groups.begin(), groups.end(), [&](const Group& g1, const Group& g2) {
        return GroupFirst(a, g1.members, g2.members);
      });
    for (Group& g : groups) PlaceGroup(a, prev, g.members);
  }

  // Finds the preferred order of each component and joins them in result. Returns false unless all
  // atoms of order were placed, so the caller can fall back on BreakTies.
  bool Run(Order& result) {
    const XqMolBase& mol = *m_st.molecule;
    std::vector<unsigned> comp(m_st.atomLimit, 0);
    unsigned ncomp = XqLabelComponents(mol, comp.data());
    // Everything counts as visited until the atoms of the current component are released below.
    // Neighbours that are not in order therefore stay closed to the walk.
    m_visited.assign(m_st.atomLimit, 1);
    std::vector<Order> best(ncomp + 1);
    const Order& order = m_st.order;
    unsigned count = m_st.orderCount;
    for (unsigned k = 1; k <= ncomp; ++k) {
      m_work = 0;
      unsigned u = 0;
      while (u < count && comp[order[u]->GetIndex()] != k) ++u;
      if (u == count) continue;
      int c0 = m_st.Atom(order[u]).classIndex;
      // Classes are contiguous in order, so this loop tries the start atoms of the component's
      // first class and stops where that class ends.
      for (unsigned p = u; p < count && m_st.Atom(order[p]).classIndex == c0 && m_work < kWorkLimit;
           ++p) {
        if (comp[order[p]->GetIndex()] != k) continue;
        m_target = 0;
        for (unsigned i = 0; i < count; ++i)
          if (comp[order[i]->GetIndex()] == k) {
            m_visited[order[i]->GetIndex()] = 0;
            ++m_target;
          }
        m_current.assign(count, nullptr);
        m_best.assign(count, nullptr);
        m_position = 0;
        Place(order[p], nullptr);
        unsigned placed = 0;
        while (placed < count && m_best[placed]) ++placed;
        // An incomplete walk is not accepted, since Prefers compares just the common part and
        // could favour it.
        if (placed == m_target && (best[k].empty() || Prefers(best[k], m_best))) best[k] = m_best;
      }
    }
    // Components in preferred order.
    std::vector<Order*> comps;
    for (unsigned k = 1; k <= ncomp; ++k)
      if (!best[k].empty()) comps.push_back(&best[k]);
    for (bool swapped = true; swapped;) {
      swapped = false;
      for (std::size_t i = 0; i + 1 < comps.size(); ++i)
        if (Prefers(*comps[i], *comps[i + 1])) {
          std::swap(comps[i], comps[i + 1]);
          swapped = true;
        }
    }
    result.clear();
    for (Order* o : comps)
      for (const XqAtomBase* a : *o)
        if (a) result.push_back(a);
    return result.size() == count;
  }

 private:
  // Stereo value of an atom with its neighbours listed in the sequence in which the order places
  // them. If one heavy neighbour is missing from the compared part it goes last, where it would be
  // written.
  unsigned StereoAt(const Order& o, std::size_t i, std::size_t len) {
    const XqAtomBase* a = o[i];
    std::vector<XqAtomBase*> list;
    for (std::size_t j = 0; j < len; ++j)
      if (Bonded(a, o[j])) list.push_back(const_cast<XqAtomBase*>(o[j]));
    unsigned heavy = a->GetHeavyDegree();
    unsigned listedHeavy = 0;
    for (XqAtomBase* n : list)
      if (!n->IsHydrogen()) ++listedHeavy;
    if (heavy > 2 && listedHeavy + 1 == heavy) {
      for (XqAtomBase& n : XqNbrsOf(*a))
        if (!n.IsHydrogen() && std::find(list.begin(), list.end(), &n) == list.end())
          list.push_back(&n);
    }
    return StereoOfList(a, list);
  }

  unsigned BondStereoAt(const Order& o, const XqBondBase* b, std::size_t len) {
    const XqAtomBase* p = b->GetBeginAtom();
    const XqAtomBase* q = b->GetEndAtom();
    XqAtomBase* first = nullptr;
    XqAtomBase* second = nullptr;
    for (std::size_t j = 0; j < len; ++j) {
      if (!first && o[j] != q && Bonded(p, o[j])) first = const_cast<XqAtomBase*>(o[j]);
      if (!second && o[j] != p && Bonded(q, o[j])) second = const_cast<XqAtomBase*>(o[j]);
    }
    // A value of 0 matches neither of the values that Prefers tests, so a bond with an end still
    // open decides nothing.
    if (!first || !second) return 0;
    std::vector<XqAtomBase*> list{first, second};
    return b->GetStereo(list, 64);
  }

  // Decides which group is walked first: heavy atoms before hydrogens, higher bond values, then
  // ring bonds. Two single ring neighbours are compared by their bonds to atoms already placed,
  // fewer and earlier first, so the result depends on the walk so far. The higher class index
  // decides last.
  bool GroupFirst(const XqAtomBase* a, const std::vector<const XqAtomBase*>& g1,
                  const std::vector<const XqAtomBase*>& g2) {
    bool h1 = g1[0]->IsHydrogen(), h2 = g2[0]->IsHydrogen();
    if (h1 != h2) return !h1;
    const XqBondBase* b1 = a->GetBond(g1[0]);
    const XqBondBase* b2 = a->GetBond(g2[0]);
    int v1 = XqSmilesBondValue(*b1), v2 = XqSmilesBondValue(*b2);
    if (v1 != v2) return v1 > v2;
    if (b1->IsInRing() != b2->IsInRing()) return b1->IsInRing();
    if (g1.size() == 1 && g2.size() == 1 && b1->IsInRing() && b2->IsInRing()) {
      std::vector<unsigned> p1, p2;
      for (unsigned i = 0; i < m_position; ++i) {
        if (Bonded(g1[0], m_current[i])) p1.push_back(i);
        if (Bonded(g2[0], m_current[i])) p2.push_back(i);
      }
      if (p1.size() != p2.size()) return p1.size() < p2.size();
      for (std::size_t k = 0; k < p1.size(); ++k)
        if (p1[k] != p2[k]) return p1[k] < p2[k];
    }
    return m_st.Atom(g1[0]).classIndex > m_st.Atom(g2[0]).classIndex;
  }

  // Places the equivalent neighbours of a. Pairs are settled directly where stereo or aromaticity
  // allows it; other groups of two or more go through their permutations.
  void PlaceGroup(const XqAtomBase* a, const XqAtomBase* prev,
                  std::vector<const XqAtomBase*>& g) {
    if (g.size() == 1) {
      Place(g[0], a);
      return;
    }
    if (g.size() == 2) {
      if (prev) {
        const XqBondBase* pb = prev->GetBond(a);
        if (pb && pb->HasStereoSpecified(64) && !m_st.DropsBondStereo(*pb) &&
            prev->GetExplicitDegree() == 2) {
          bool countH = XqBondStereoNeedsHydrogen(*prev);
          XqAtomBase* x = nullptr;
          for (XqAtomBase& n : XqNbrsOf(*prev))
            if (&n != a && (countH || !n.IsHydrogen())) x = &n;
          std::vector<XqAtomBase*> l0{x, const_cast<XqAtomBase*>(g[0])};
          std::vector<XqAtomBase*> l1{x, const_cast<XqAtomBase*>(g[1])};
          // If a reference atom exists, the member that gives value 3 against it goes first.
          // Without one, x is null and the stereo calls are not reached.
          if (x && pb->GetStereo(l0, 64) == 3 && pb->GetStereo(l1, 64) == 4) {
            Place(g[0], a);
            Place(g[1], a);
          } else {
            Place(g[1], a);
            Place(g[0], a);
          }
          return;
        }
      }
      if (a->IsAromatic() && !a->HasStereoSpecified(65) && g[0]->IsAromatic() &&
          g[1]->IsAromatic()) {
        unsigned ringBonds = 0;
        for (const XqBondBase& b : XqBondsOf(*a))
          if (b.IsInRing()) ++ringBonds;
        // Such a pair is placed as it comes, which avoids doubling the walks at each aromatic
        // atom. Atoms with three or more ring bonds go on to the checks below.
        if (ringBonds < 3) {
          Place(g[0], a);
          Place(g[1], a);
          return;
        }
      }
      if (a->HasStereoSpecified(57)) {
        std::vector<XqAtomBase*> l1, l2;
        for (unsigned i = 0; i < m_position; ++i)
          if (Bonded(a, m_current[i])) l1.push_back(const_cast<XqAtomBase*>(m_current[i]));
        for (const XqAtomBase* o : m_st.order)
          if (!m_visited[o->GetIndex()] && o != g[0] && o != g[1] && Bonded(a, o))
            l2.push_back(const_cast<XqAtomBase*>(o));
        // The remaining neighbours in l2 must have a definite order themselves, so two of them are
        // accepted only with different classes. With no other neighbour at all there is nothing to
        // compare the pair against.
        if (!(l1.empty() && l2.empty()) &&
            (l2.size() < 2 ||
             (l2.size() == 2 && m_st.Atom(l2[0]).classIndex != m_st.Atom(l2[1]).classIndex))) {
          std::vector<XqAtomBase*> v = l1, w = l1;
          v.push_back(const_cast<XqAtomBase*>(g[0]));
          v.push_back(const_cast<XqAtomBase*>(g[1]));
          w.push_back(const_cast<XqAtomBase*>(g[1]));
          w.push_back(const_cast<XqAtomBase*>(g[0]));
          v.insert(v.end(), l2.begin(), l2.end());
          w.insert(w.end(), l2.begin(), l2.end());
          unsigned sv = StereoOfList(a, v), sw = StereoOfList(a, w);
          // Both sequences of the pair are tried in the full neighbour list, and the one giving
          // value 2 is used. If the two values are not 2 and 3, the pair falls through to the
          // permutations.
          if (sv == 2 && sw == 3) {
            Place(g[0], a);
            Place(g[1], a);
            return;
          }
          if (sv == 3 && sw == 2) {
            Place(g[1], a);
            Place(g[0], a);
            return;
          }
        }
      }
    }
    bool unresolved = m_st.Atom(a).chirality == 8;
    if (!unresolved && !XqHasDoubleBond(*a)) {
      // Members with no neighbour but `a` and hydrogens that end there (a
      // hydrogen bridging to another atom leads on) are placed as they come.
      bool terminal = true;
      for (const XqAtomBase* m : g)
        for (const XqAtomBase& n : XqNbrsOf(*m))
          if (&n != a && !(n.IsHydrogen() && n.GetExplicitDegree() == 1)) terminal = false;
      if (terminal) {
        for (const XqAtomBase* m : g) Place(m, a);
        return;
      }
    }
    // Every order of the group (bounded), keeping the preferred result.
    std::sort(g.begin(), g.end(), [](const XqAtomBase* x, const XqAtomBase* y) {
      return x->GetIndex() < y->GetIndex();
    });
    // Each permutation must start from the same state. The best order and the work count are not
    // restored, because they span all attempts.
    std::vector<unsigned char> savedVisited = m_visited;
    Order savedCurrent = m_current;
    unsigned savedPosition = m_position;
    std::vector<unsigned char> keepVisited;
    Order keepCurrent;
    unsigned keepPosition = 0;
    bool kept = false;
    bool allButOne = g.size() + 1 == a->GetHeavyDegree();
    do {
      if (unresolved && allButOne) {
        std::vector<XqAtomBase*> list;
        for (const XqAtomBase* m : g) list.push_back(const_cast<XqAtomBase*>(m));
        unsigned v = StereoOfList(a, list);
        // With all heavy neighbours but one in the group, the value can be tested before walking,
        // and orders giving anything but 2 or 0 are skipped. The continue still evaluates the loop
        // condition, so the next permutation follows.
        if (v != 2 && v != 0) continue;
      }
      m_visited = savedVisited;
      m_current = savedCurrent;
      m_position = savedPosition;
      for (const XqAtomBase* m : g) Place(m, a);
      if (Prefers(m_best, m_current)) m_best = m_current;
      // The overall best may come from another branch of an outer group, so the preferred result
      // of this group is remembered separately for the walk to continue from.
      if (!kept || Prefers(keepCurrent, m_current)) {
        keepVisited = m_visited;
        keepCurrent = m_current;
        keepPosition = m_position;
        kept = true;
      }
      // Six members would already mean 720 orders, so the first one walked is taken. Groups of
      // four or five stop at the work limit, while two or three members are tried in full.
      if (g.size() >= 6) break;
      if (g.size() >= 4 && m_work >= kWorkLimit) break;
    } while (std::next_permutation(g.begin(), g.end(), [](const XqAtomBase* x, const XqAtomBase* y) {
      return x->GetIndex() < y->GetIndex();
    }));
    // Nothing was walked if all permutations were skipped; the state is then still the one on
    // entry.
    if (kept) {
      // Go on from the preferred order of this group.
      m_visited = std::move(keepVisited);
      m_current = std::move(keepCurrent);
      m_position = keepPosition;
    }
  }

  XqSmilesWriterState& m_st;
  unsigned m_words;
  std::vector<std::uint64_t> m_adjacency;
  std::vector<unsigned char> m_visited;
  // The order being built holds m_position atoms so far; its later entries are null or left from
  // an earlier attempt only until they are overwritten.
  Order m_current;
  Order m_best;
  unsigned m_position = 0;
  // Number of atoms the current component has in order; Place stops when m_position reaches it.
  unsigned m_target = 0;
  unsigned m_work = 0;
};

}  // namespace

// Stores a complete search result as a discrete partition, each atom being a class at its own
// position, and drops the temporary marks. On failure it returns before changing anything, so
// BreakTies can still work on the old partition.
bool XqSmilesWriterState::SearchStereoAlternatives() {
  StereoSearch search(*this);
  Order result;
  if (!search.Run(result)) return false;
  for (unsigned i = 0; i < orderCount; ++i) {
    order[i] = result[i];
    XqSmilesAtomRecord& r = Atom(result[i]);
    r.classSize = 1;
    r.classIndex = static_cast<int>(i);
    if (r.chirality == 8) r.chirality = 0;
  }
  return true;
}

}  // namespace XqChem
