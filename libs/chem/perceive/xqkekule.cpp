// Kekule assignment: exhaustive backtracking with forced-move propagation,
// double before single, in ascending bond index.
#include "xqchem/xqkekule.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"

namespace XqChem {
namespace {

// The bonds of the atoms the search visits, by index, in each atom's order:
// listed as the valences are summed, or on an atom's first visit.
class KekuleLinks {
 public:
  // One bond as seen from one atom: the bond's index, the index of the atom at its far end, and
  // the bond itself for reading its order.
  struct Link {
    unsigned bond;
    unsigned nbr;
    XqBondBase* ptr;
  };
  // A slice of m_links. In m_ends the same struct holds a begin atom index in `first` and an end
  // atom index in `count`.
  struct Span {
    unsigned first;
    unsigned count;
  };

  // The limits are index limits, not counts, because the arrays are addressed directly by atom and
  // bond index. The link array has room for two entries per bond, one for each end.
  KekuleLinks(unsigned atomLimit, unsigned bondLimit)
      : m_atomAt(atomLimit, nullptr),
        m_spans(atomLimit, Span{kUnlisted, 0}),
        m_links(2 * static_cast<std::size_t>(bondLimit), Link{0, 0, nullptr}),
        m_ends(bondLimit, Span{0, 0}) {}

  // Notes the atoms of candidate bond j.
  void SetEnds(unsigned j, XqAtomBase* begin, XqAtomBase* end) {
    const unsigned bi = begin->GetIndex(), ei = end->GetIndex();
    m_atomAt[bi] = begin;
    m_atomAt[ei] = end;
    m_ends[j] = Span{bi, ei};
  }
  // Null entries are bonds outside the candidate set; their ends keep the default 0 and must not
  // be asked for.
  void SetEnds(XqBondBase* const* cand, unsigned bondLimit) {
    for (unsigned j = 0; j < bondLimit; ++j)
      if (cand[j]) SetEnds(j, cand[j]->GetBeginAtom(), cand[j]->GetEndAtom());
  }
  unsigned BeginOf(unsigned bond) const { return m_ends[bond].first; }
  unsigned EndOf(unsigned bond) const { return m_ends[bond].count; }

  const Link& operator[](unsigned k) const { return m_links[k]; }
  // Lists the atom's bonds on first use. The atom must already be known, either as the end of a
  // candidate or as a neighbour met while listing another atom.
  Span Of(unsigned atom) {
    Span& span = m_spans[atom];
    if (span.first == kUnlisted) List(*m_atomAt[atom], atom);
    return span;
  }
  // Lists the atom's bonds; returns the sum of their orders.
  unsigned List(const XqAtomBase& a, unsigned atom) {
    Span& span = m_spans[atom];
    // Entries are appended, so an atom must be listed just once; a second call would use up link
    // slots reserved for other atoms.
    span.first = m_count;
    unsigned orders = 0;
    for (XqBondBase& b : XqBondsOf(a)) {
      orders += b.GetOrder();
      unsigned ni = atom;  // a bond without this atom leads nowhere
      if (XqAtomBase* nbr = b.GetNbr(&a)) {
        ni = nbr->GetIndex();
        // Recording the neighbour here lets Of list it later, when propagation steps across this
        // bond.
        m_atomAt[ni] = nbr;
      }
      m_links[m_count++] = Link{b.GetIndex(), ni, &b};
    }
    span.count = m_count - span.first;
    return orders;
  }

 private:
  // The largest unsigned value, which no real start position reaches, so it is distinct from an
  // atom listed with zero bonds.
  static constexpr unsigned kUnlisted = ~0u;

  XqScratchArray<const XqAtomBase*, 256> m_atomAt;
  XqScratchArray<Span, 256> m_spans;
  XqScratchArray<Link, 512> m_links;  // at most two a bond
  XqScratchArray<Span, 256> m_ends;   // per candidate bond: begin and end atom
  unsigned m_count = 0;
};

// Searches for an assignment over state arrays owned by the caller. An atom state of 0 means it
// still needs a double bond, and nonzero means it is settled. A bond state of 0 means open, and
// nonzero means its order is decided. The nonzero values double as marks that grow with search
// depth, which lets Undo take back a whole branch by comparing against one threshold.
class KekuleSearch {
 public:
  KekuleSearch(KekuleLinks& links, XqBondBase** cand, int* atoms, unsigned atomLimit, int* bonds,
               unsigned bondLimit, unsigned char* orders)
      : m_links(links),
        m_cand(cand),
        m_atoms(atoms),
        m_atomLimit(atomLimit),
        m_bonds(bonds),
        m_bondLimit(bondLimit),
        m_orders(orders) {}

  // Backtracking search from bond index `start` over the open candidates
  // (of the current set when a filter is given), double before single.
  bool Search(unsigned start, int mark) {
    // Skips to the next open candidate; bonds already forced by propagation are passed over, so
    // branching happens only where a real choice remains.
    unsigned j = start;
    while (j < m_bondLimit && !(m_cand[j] && InSet(j) && m_bonds[j] == 0)) ++j;
    if (j >= m_bondLimit) return true;
    const unsigned begin = m_links.BeginOf(j);
    const unsigned end = m_links.EndOf(j);
    m_orders[j] = 2;
    // The bond gets `mark` but its atoms get mark + 1. Undo(mark + 1) therefore reopens the atoms
    // and everything forced by them, while this bond stays decided and can be switched to single.
    m_bonds[j] = mark;
    m_atoms[begin] = mark + 1;
    m_atoms[end] = mark + 1;
    // In a benzene ring, making bond 0 double forces bond 5 single, 4 double, 3 single, 2 double
    // and 1 single, so the recursive call finds nothing open and succeeds.
    if (Propagate(begin, mark + 2) && Propagate(end, mark + 2) && Search(j + 1, mark + 3))
      return true;
    Undo(mark + 1);
    m_orders[j] = 1;
    // If the single choice fails too, its marks stay behind. An enclosing call clears them with
    // its lower threshold; the outermost caller has to restore the arrays itself.
    return Propagate(begin, mark + 2) && Propagate(end, mark + 2) && Search(j + 1, mark + 3);
  }

  void SetFilter(const std::vector<unsigned char>* inSet) { m_inSet = inSet; }

 private:
  bool InSet(unsigned j) const { return !m_inSet || (*m_inSet)[j]; }

  // Searches start at mark 2, so the smallest threshold is 3 and the initial states -1, 0 and 1
  // survive.
  void Undo(int threshold) {
    for (unsigned i = 0; i < m_atomLimit; ++i)
      if (m_atoms[i] >= threshold) m_atoms[i] = 0;
    for (unsigned i = 0; i < m_bondLimit; ++i)
      if (m_bonds[i] >= threshold) m_bonds[i] = 0;
  }

  // Draws the forced conclusions around one atom and follows them outward, returning false on a
  // contradiction. Each further step first closes an open bond, so the recursion ends.
  bool Propagate(unsigned atom, int mark) {
    int& state = m_atoms[atom];
    const KekuleLinks::Span span = m_links.Of(atom);
    const unsigned last = span.first + span.count;
    unsigned open = 0;
    unsigned openCount = 0;
    for (unsigned k = span.first; k != last; ++k) {
      if (m_bonds[m_links[k].bond] == 0) {
        open = k;
        ++openCount;
      }
    }
    // With no open bond left, an atom that still lacks its double bond can never get one.
    if (openCount == 0) return state != 0;
    // A settled atom takes no further double bond, so its open bonds become single and each far
    // atom is checked again.
    if (state != 0) {
      for (unsigned k = span.first; k != last; ++k) {
        const unsigned bi = m_links[k].bond;
        // Tested again inside the loop because the recursion may have come back around a ring and
        // closed this bond.
        if (m_bonds[bi] != 0) continue;
        m_orders[bi] = 1;
        m_bonds[bi] = mark;
        if (!Propagate(m_links[k].nbr, mark)) return false;
      }
      return true;
    }
    // The last open bond of an unsettled atom has to be the double one.
    if (openCount == 1) {
      state = mark;
      const unsigned bi = m_links[open].bond;
      m_orders[bi] = 2;
      m_bonds[bi] = mark;
      const unsigned other = m_links[open].nbr;
      int& otherState = m_atoms[other];
      // The far atom is already settled, so it cannot accept this double bond.
      if (otherState != 0) return false;
      otherState = mark;
      return Propagate(other, mark);
    }
    // Two or more open bonds leave a real choice, which is left to Search.
    return true;
  }

  KekuleLinks& m_links;
  XqBondBase** m_cand;
  int* m_atoms;
  unsigned m_atomLimit;
  int* m_bonds;
  unsigned m_bondLimit;
  unsigned char* m_orders;
  const std::vector<unsigned char>* m_inSet = nullptr;
};

// Target valence that makes an atom on an aromatic-type bond need a double
// bond while its valence is below it; 0 when it never needs one.
unsigned KekuleTarget(unsigned z, int charge, unsigned valence) {
  switch (z) {
    case 5: case 13: case 31: case 49: case 81: case 53:
      return charge == 0 ? 3 : 0;
    case 6: case 14: case 32: case 50: case 82:
      return charge == 0 ? 4 : (charge == 1 || charge == -1) ? 3 : 0;
    case 7: case 15: case 51: case 83:
      if (charge == -1) return 2;
      // The valence passed in counts aromatic-type bonds as single. A pyridine nitrogen has 2,
      // below 3, and needs a double bond; a pyrrole nitrogen with its hydrogen has 3 and does not.
      if (charge == 0) return valence <= 3 ? 3 : 5;
      return charge == 1 ? 4 : 0;
    case 33:
      if (charge == -1) return 2;
      return (charge == 0 || charge == 1) ? 3 : 0;
    case 8:
      return charge == 0 ? 2 : charge == 1 ? 3 : 0;
    case 16: case 34: case 52: case 84:
      // The target steps up with the valence: a thiophene sulfur at 2 is already satisfied, while
      // one at 3 is measured against 4.
      if (charge == 0) return valence <= 2 ? 2 : valence <= 4 ? 4 : 6;
      return (charge == 1 || charge == -1) ? 3 : 0;
    default:
      return 0;
  }
}

}  // namespace

namespace {

// Splits the open candidates into connected sets and searches each one alone, so a failure in one
// set does not force retries in another. A set without an assignment makes the result false, but
// the later sets are still searched.
bool KekuleByComponents(KekuleLinks& links, XqBondBase** candidates, int* atomStates,
                        unsigned atomLimit, int* bondStates, unsigned bondLimit,
                        unsigned char* orders) {
  KekuleSearch search(links, candidates, atomStates, atomLimit, bondStates, bondLimit, orders);
  std::vector<unsigned char> inSet(bondLimit, 0);
  std::vector<unsigned> stack;
  bool result = true;
  int mark = 2;
  for (unsigned i = 0; i < bondLimit; ++i) {
    // Skips bonds decided while an earlier set was searched.
    if (!candidates[i] || bondStates[i] != 0) continue;
    std::fill(inSet.begin(), inSet.end(), 0);
    unsigned collected = 0;
    stack.clear();
    stack.push_back(links.BeginOf(i));
    stack.push_back(links.EndOf(i));
    // Membership is set when a bond is pushed rather than popped, so a ring bond reachable from
    // both ends is collected once.
    inSet[i] = 1;
    ++collected;
    while (!stack.empty()) {
      const unsigned atom = stack.back();
      stack.pop_back();
      const KekuleLinks::Span span = links.Of(atom);
      for (unsigned k = span.first; k != span.first + span.count; ++k) {
        const unsigned bi = links[k].bond;
        if (!candidates[bi] || bondStates[bi] != 0 || inSet[bi]) continue;
        inSet[bi] = 1;
        ++collected;
        stack.push_back(links[k].nbr);
      }
    }
    // Restricts the search to the set just gathered; without the filter it would run on into the
    // following sets.
    search.SetFilter(&inSet);
    if (!search.Search(i, mark)) result = false;
    mark += static_cast<int>(collected);
  }
  return result;
}

}  // namespace

// Entry point for callers with their own state arrays, addressed by atom and bond index. Open
// candidates must have bond state 0, and atoms still needing a double bond must have atom state 0.
// The states and orders are updated in place.
bool XqKekuleByComponents(XqBondBase** candidates, int* atomStates, unsigned atomLimit,
                          int* bondStates, unsigned bondLimit, unsigned char* orders) {
  KekuleLinks links(atomLimit, bondLimit);
  links.SetEnds(candidates, bondLimit);
  return KekuleByComponents(links, candidates, atomStates, atomLimit, bondStates, bondLimit,
                            orders);
}

// Gives type 5 bonds alternating orders 1 and 2, and other bonds the order of their integer type.
// Returns false when some atom that needs a double bond ends without one, though the best orders
// found are still written.
bool XqAssignKekuleBonds(XqMolBase& mol) {
  unsigned atomLimit = mol.GetAtomIndexLimit();
  unsigned bondLimit = mol.GetBondIndexLimit();
  XqScratchArray<XqBondBase*> cand(bondLimit, nullptr);
  XqScratchArray<int> bondStates(bondLimit, 0);
  XqScratchArray<unsigned char> orders(bondLimit, 0);
  // -1 marks an atom that touches no type 5 bond. It becomes 0 below when one is found, and then 1
  // if the atom turns out not to need a double bond.
  XqScratchArray<int> atomStates(atomLimit, -1);
  KekuleLinks links(atomLimit, bondLimit);
  bool any = false;
  for (XqBondBase& b : XqBondsOf(mol)) {
    unsigned bi = b.GetIndex();
    if (b.GetIntType() == 5) {
      links.SetEnds(bi, b.GetBeginAtom(), b.GetEndAtom());
      atomStates[links.BeginOf(bi)] = 0;
      atomStates[links.EndOf(bi)] = 0;
      cand[bi] = &b;
      bondStates[bi] = 0;
      orders[bi] = 1;
      // Counting these bonds as single makes the later valence sum show what an atom lacks before
      // any double bond is placed.
      b.SetOrder(1);
      any = true;
    } else {
      int type = b.GetIntType();
      b.SetOrder(type > 0 ? static_cast<unsigned>(type) : 0u);
      orders[bi] = static_cast<unsigned char>(type > 0 ? type : 0);
      // State 1 means decided for good, since it lies below any threshold Undo uses.
      bondStates[bi] = 1;
    }
  }
  if (!any) return true;
  // Atoms that need a double bond; each must have one when the search ends.
  XqScratchArray<unsigned, 256> needy(atomLimit, 0);
  unsigned needyCount = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const unsigned ai = a.GetIndex();
    int& state = atomStates[ai];
    if (state != 0) {
      state = 1;
      continue;
    }
    // The valence; the atom's bonds are listed for the search on the way.
    unsigned v = links.List(a, ai) + a.GetImplicitHCount();
    // A target of 0 is never above the valence, so unsupported elements and charges are settled
    // here. A benzene carbon has two ring bonds and one hydrogen, and 3 is below 4, so it stays
    // open.
    if (!(v < KekuleTarget(a.GetAtomicNum(), a.GetFormalCharge(), v))) state = 1;
    if (state == 0) needy[needyCount++] = ai;
  }
  for (unsigned i = 0; i < bondLimit; ++i) {
    if (!cand[i]) continue;
    // A double bond needs two atoms that both want one, so these bonds leave the search and keep
    // the order 1 already set.
    if (atomStates[links.BeginOf(i)] != 0 || atomStates[links.EndOf(i)] != 0) {
      cand[i] = nullptr;
      bondStates[i] = 1;
    }
  }
  bool result;
  // Smaller molecules are searched as a whole first, and the limit also keeps the saved copy
  // within its fixed array. Larger ones go straight to the search by connected sets.
  if (atomLimit < 256) {
    // Copies for the fallback below (the search leaves its marks behind).
    int savedAtoms[256];
    std::copy(atomStates.data(), atomStates.data() + atomLimit, savedAtoms);
    XqScratchArray<int> savedBonds(bondLimit);
    std::copy(bondStates.data(), bondStates.data() + bondLimit, savedBonds.data());
    KekuleSearch search(links, cand.data(), atomStates.data(), atomLimit, bondStates.data(),
                        bondLimit, orders.data());
    // Starts at mark 2, above the settled state 1.
    result = search.Search(0, 2);
    if (!result) {
      // Settle every set that has an assignment; the answer stays false.
      std::copy(savedAtoms, savedAtoms + atomLimit, atomStates.data());
      // Both state arrays go back to their starting point; leftover marks would make open bonds
      // look decided and the fallback would skip them.
      std::copy(savedBonds.data(), savedBonds.data() + bondLimit, bondStates.data());
      KekuleByComponents(links, cand.data(), atomStates.data(), atomLimit, bondStates.data(),
                         bondLimit, orders.data());
    }
  } else {
    result = KekuleByComponents(links, cand.data(), atomStates.data(), atomLimit, bondStates.data(),
                                bondLimit, orders.data());
  }
  // Candidates get their orders even after a failure, so the sets that could be solved come out
  // alternating.
  for (unsigned i = 0; i < bondLimit; ++i)
    if (cand[i]) cand[i]->SetOrder(orders[i]);
  // Catches atoms the search never visits. If every neighbour of a needy atom is settled, its
  // candidates were dropped earlier and the search can succeed without it; this check then turns
  // the result to false.
  for (unsigned k = 0; k < needyCount; ++k) {
    bool hasDouble = false;
    const KekuleLinks::Span span = links.Of(needy[k]);
    for (unsigned l = span.first; l != span.first + span.count; ++l)
      if (links[l].ptr->GetOrder() == 2) hasDouble = true;
    if (!hasDouble) result = false;
  }
  return result;
}

}  // namespace XqChem
