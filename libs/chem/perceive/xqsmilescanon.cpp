// Canonical atom order: an ordered partition refined by invariant,
// neighbour-class and ring-profile comparators, then made discrete.
#include <algorithm>
#include <memory>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmileswriterstate.h"
#include "xqsmilesnumbering.h"
#include "xqsystem/xqsort.h"

namespace XqChem {

using namespace XqSmilesAtomState;
namespace F = XqSmilesWriteFlag;

// Counts the bonds of an atom whose walkOrigin is Untouched or Attachment. The partition methods
// store the result as the atom's degree, and GraphInvariants calls it directly. The link table is
// built on first use, so this may run before InitPartition.
int XqSmilesWriterState::CountWalkableBonds(const XqAtomBase& atom) {
  if (m_linkStart.size() != atomLimit + 1) GatherLinks();
  const unsigned i = atom.GetIndex();
  int n = 0;
  for (const Link* l = LinksBegin(i); l != LinksEnd(i); ++l) {
    const int o = bonds[l->bondIndex].walkOrigin;
    if (o == XqSmilesWalkOrigin::Untouched || o == XqSmilesWalkOrigin::Attachment) ++n;
  }
  return n;
}

// Builds a flat adjacency table: the links of atom i start at m_linkStart[i] and end before
// m_linkStart[i + 1], with m_linkValues parallel to m_links. The extra entry at atomLimit closes
// the last range, so a size of atomLimit + 1 tells callers that the table exists. A link value is
// 3 for an aromatic bond and twice the order otherwise, so orders 1 and 2 give 2 and 4 with
// aromatic between them.
void XqSmilesWriterState::GatherLinks() {
  m_linkStart.assign(atomLimit + 1, 0);
  m_links.clear();
  m_linkValues.clear();
  m_links.reserve(2 * static_cast<std::size_t>(molecule->CountBonds()));
  m_linkValues.reserve(m_links.capacity());
  m_bondFacts.assign(bondLimit, BondFacts{kUnseenBond, false, false});
  m_atomFacts.assign(atomLimit, 0);
  // A bond's facts are read at the first of its two links.
  auto gather = [this](const XqAtomBase& a, unsigned i) {
    m_atomFacts[i] = static_cast<std::uint8_t>((a.IsAromatic() ? AtomAromatic : 0) |
                                               (a.IsInRing() ? AtomInRing : 0));
    for (const XqBondBase& b : XqBondsOf(a)) {
      const XqAtomBase* nbr = b.GetNbr(&a);
      const unsigned bi = b.GetIndex();
      m_links.push_back(Link{nbr, &b, nbr->GetIndex(), bi});
      BondFacts& f = m_bondFacts[bi];
      if (f.order == kUnseenBond) f = BondFacts{b.GetOrder(), b.IsAromatic(), b.IsInRing()};
      // XqSmilesBondValue
      m_linkValues.push_back(
          static_cast<std::uint16_t>(f.aromatic ? 3 : 2 * static_cast<int>(f.order)));
    }
  };
  // Atoms normally come in index order: then one pass over them suffices.
  unsigned next = 0;
  bool ordered = true;
  for (const XqAtomBase& a : XqAtomsOf(*molecule)) {
    const unsigned i = a.GetIndex();
    if (i < next) {
      ordered = false;
      break;
    }
    // Indexes without an atom get an empty range. With atoms 0 and 2 alone, the starts of 1 and 2
    // are both the end of atom 0's links.
    for (; next <= i; ++next) m_linkStart[next] = static_cast<unsigned>(m_links.size());
    gather(a, i);
  }
  if (ordered) {
    for (; next <= atomLimit; ++next) m_linkStart[next] = static_cast<unsigned>(m_links.size());
    return;
  }
  // An atom came after one with a higher index, so the ranges gathered so far are not in index
  // order and are built again. Bond facts read in the first pass stay usable because they are
  // stored by bond index.
  m_links.clear();
  m_linkValues.clear();
  std::vector<const XqAtomBase*> byIndex(atomLimit, nullptr);
  for (const XqAtomBase& a : XqAtomsOf(*molecule)) byIndex[a.GetIndex()] = &a;
  for (unsigned i = 0; i < atomLimit; ++i) {
    m_linkStart[i] = static_cast<unsigned>(m_links.size());
    // A null entry is an unused index; its start equals the next one, which makes an empty range.
    if (byIndex[i]) gather(*byIndex[i], i);
  }
  m_linkStart[atomLimit] = static_cast<unsigned>(m_links.size());
}

// Puts all atoms of order into a single class. A class is a run of neighbouring entries in order:
// its first atom holds classSize and the needsRefinement mark, later members hold size 0, and
// classIndex is the position of the first member.
void XqSmilesWriterState::InitPartition() {
  if (m_linkStart.size() != atomLimit + 1) GatherLinks();
  for (XqSmilesAtomRecord& r : atoms) {
    r.classSize = 0;
    r.classIndex = 0;
    r.needsRefinement = 0;
  }
  if (orderCount == 0) return;
  XqSmilesAtomRecord& first = Atom(order[0]);
  first.classSize = orderCount;
  if (orderCount > 1) first.needsRefinement = 1;
}

// Needed between two refinements with different comparators. RefinePartition clears marks as it
// works and skips unmarked classes, so without this step the new comparator would have nothing to
// compare.
void XqSmilesWriterState::MarkSplittableClasses() {
  for (unsigned p = 0; p < orderCount;) {
    XqSmilesAtomRecord& r = Atom(order[p]);
    // A size of 0 at a class start counts as 1, so the scan keeps moving forward.
    unsigned n = r.classSize ? r.classSize : 1;
    if (n >= 2) r.needsRefinement = 1;
    p += n;
  }
}

// Tells RefinePartition whether the whole partition is still waiting for work. Classes of one atom
// cannot split and need no mark.
bool XqSmilesWriterState::AllSplittableMarked() {
  for (unsigned p = 0; p < orderCount;) {
    XqSmilesAtomRecord& r = Atom(order[p]);
    unsigned n = r.classSize ? r.classSize : 1;
    if (n >= 2 && !r.needsRefinement) return false;
    p += n;
  }
  return true;
}

// Looking at each atom is enough without stepping by class, because members after the first carry
// size 0 and cannot be mistaken for a larger class.
bool XqSmilesWriterState::IsDiscrete() const {
  for (unsigned p = 0; p < orderCount; ++p)
    if (atoms[order[p]->GetIndex()].classSize >= 2) return false;
  return true;
}

namespace {

// Stable merge sort that groups equal members into runs; classSize of each
// run's first member is the run length.
void SortRuns(XqSmilesWriterState& st, const XqAtomBase** m, unsigned count,
              XqSmilesComparator cmp, const XqAtomBase** scratch) {
  // A count of 0 must not get here, since its half would be 0 again and the recursion would not
  // end. SortClass returns early for that case.
  if (count == 1) {
    st.Atom(m[0]).classSize = 1;
    return;
  }
  if (count == 2) {
    int c = cmp(st, m[0], m[1]);
    if (c == 0) {
      st.Atom(m[0]).classSize = 2;
      st.Atom(m[1]).classSize = 0;
      return;
    }
    if (c > 0) std::swap(m[0], m[1]);
    st.Atom(m[0]).classSize = 1;
    st.Atom(m[1]).classSize = 1;
    return;
  }
  // Both halves can share one scratch buffer: each call copies its merged result back to m before
  // it returns, so the buffer is free again when the caller merges.
  unsigned half = count / 2;
  SortRuns(st, m, half, cmp, scratch);
  SortRuns(st, m + half, count - half, cmp, scratch);
  unsigned i = 0, j = half, k = 0;
  // The merge moves whole runs and compares just their first atoms, since the members of a run are
  // equal. If runs of 2 and 3 atoms compare equal, one comparison joins them into a run of 5.
  while (i < half || j < count) {
    if (j >= count) {
      unsigned len = st.Atom(m[i]).classSize;
      for (unsigned t = 0; t < len; ++t) scratch[k++] = m[i++];
      continue;
    }
    if (i >= half) {
      unsigned len = st.Atom(m[j]).classSize;
      for (unsigned t = 0; t < len; ++t) scratch[k++] = m[j++];
      continue;
    }
    int c = cmp(st, m[i], m[j]);
    if (c < 0) {
      unsigned len = st.Atom(m[i]).classSize;
      for (unsigned t = 0; t < len; ++t) scratch[k++] = m[i++];
    } else if (c > 0) {
      unsigned len = st.Atom(m[j]).classSize;
      for (unsigned t = 0; t < len; ++t) scratch[k++] = m[j++];
    } else {
      unsigned li = st.Atom(m[i]).classSize, lj = st.Atom(m[j]).classSize;
      const XqAtomBase* head = m[i];
      for (unsigned t = 0; t < li; ++t) scratch[k++] = m[i++];
      // The first atom of the second run becomes an inner member, so its size must drop to 0, or
      // IsDiscrete would still see a class there. The joined size goes to the saved head, because
      // i has moved on by then.
      st.Atom(m[j]).classSize = 0;
      for (unsigned t = 0; t < lj; ++t) scratch[k++] = m[j++];
      st.Atom(head).classSize = li + lj;
    }
  }
  std::copy(scratch, scratch + count, m);
}

}  // namespace

// Reorders members in place and leaves the new classes in classSize. The classIndex values are not
// touched, so the caller must set them afterwards.
void XqSmilesWriterState::SortClass(const XqAtomBase** members, unsigned count,
                                    XqSmilesComparator cmp) {
  if (count == 0) return;
  std::vector<const XqAtomBase*> scratch(count);
  for (unsigned i = 0; i < count; ++i) Atom(members[i]).classSize = 0;
  SortRuns(*this, members, count, cmp, scratch.data());
}

// Splits marked classes with cmp until no marked class is left, or in a single pass when propagate
// is false. A comparator that reads neighbour classes needs propagate, because each split changes
// the labels its neighbours were compared by. Classes are split and not joined, so the loop ends.
void XqSmilesWriterState::RefinePartition(bool propagate, XqSmilesComparator cmp) {
  // The shortcut is taken only when every class that can split is marked. A partial set of marks
  // goes through the loop below.
  if (propagate && XqRefinesByNeighbourClasses(cmp) && AllSplittableMarked()) {
    RefineByNeighbourClasses(cmp);
    return;
  }
  bool again = true;
  while (again) {
    again = false;
    for (unsigned p = 0; p < orderCount;) {
      XqSmilesAtomRecord& head = Atom(order[p]);
      unsigned n = head.classSize ? head.classSize : 1;
      if (!head.needsRefinement) {
        p += n;
        continue;
      }
      // The mark must go before the sort, which may put another atom at order[p] and leave the
      // mark on an inner member. Clearing it first also lets the class be marked again below when
      // its own atoms are bonded to each other.
      head.needsRefinement = 0;
      SortClass(order.data() + p, n, cmp);
      // Class indexes of the new classes; the first keeps p.
      unsigned q = 0;
      while (q < n) {
        unsigned len = Atom(order[p + q]).classSize;
        for (unsigned t = 0; t < len; ++t) Atom(order[p + q + t]).classIndex = static_cast<int>(p + q);
        q += len;
      }
      if (propagate) {
        unsigned firstLen = Atom(order[p]).classSize;
        // Members of the first new class kept their classIndex, so nothing changed for their
        // neighbours. Only neighbours of the relabelled atoms can compare differently now. If the
        // class did not split, firstLen equals n and nothing is marked.
        for (unsigned t = firstLen; t < n; ++t) {
          for (const Link* l = LinksBegin(order[p + t]); l != LinksEnd(order[p + t]); ++l) {
            // The classIndex of an atom is the position of its class's first member, so looking it
            // up in order yields the record that holds the size and the mark.
            XqSmilesAtomRecord& cls = Atom(order[Atom(l->nbr).classIndex]);
            if (cls.classSize >= 2) {
              cls.needsRefinement = 1;
              again = true;
            }
          }
        }
      }
      p += n;
    }
    if (!propagate) break;
  }
}

// Makes an existing partition discrete. It takes one atom out of the first class with several
// members, refines the consequences, and looks at the same position again until a single atom is
// left there. Among atoms that cmp cannot tell apart, their current place in order decides.
void XqSmilesWriterState::BreakTies(XqSmilesComparator cmp) {
  if (m_linkStart.size() != atomLimit + 1) GatherLinks();
  if (XqRefinesByNeighbourClasses(cmp) && BreakTiesByNeighbourClasses(cmp)) return;
  unsigned p = 0;
  while (p < orderCount) {
    XqSmilesAtomRecord& head = Atom(order[p]);
    unsigned n = head.classSize ? head.classSize : 1;
    if (n < 2) {
      p += n;
      continue;
    }
    const XqAtomBase* last = order[p + n - 1];
    XqSmilesAtomRecord& lr = Atom(last);
    // The last member gets a class of its own at the end of the run, so the others keep their
    // label. A class of 3 at position 4 becomes a class of 2 at 4 and a single atom at 6.
    lr.classIndex = static_cast<int>(p + n - 1);
    lr.classSize = 1;
    head.classSize = n - 1;
    for (const Link* l = LinksBegin(last); l != LinksEnd(last); ++l) {
      XqSmilesAtomRecord& cls = Atom(order[Atom(l->nbr).classIndex]);
      if (cls.classSize >= 2) cls.needsRefinement = 1;
    }
    RefinePartition(true, cmp);
  }
}

namespace {

// Three-way comparison without subtraction, so large values cannot overflow.
int Sign(long long a, long long b) { return a < b ? -1 : a > b ? 1 : 0; }

// Compares what belongs to the atom itself, the first difference deciding. Ring, aromatic and
// stereo atoms come before others. The degree in the record must have been filled beforehand, as
// the partition methods that use this comparator do.
int AtomInvariants(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  if (int c = Sign(a->GetReactionRole(), b->GetReactionRole())) return c;
  if (int c = Sign(a->GetAtomicNum(), b->GetAtomicNum())) return c;
  if (a->GetAtomicNum() == 0 && (st.flags == 0 || (st.flags & F::RGroups)))
    if (int c = Sign(a->GetMapIndex(), b->GetMapIndex())) return c;
  if (int c = Sign(st.Atom(a).degree, st.Atom(b).degree)) return c;
  if (a->IsInRing() != b->IsInRing()) return a->IsInRing() ? -1 : 1;
  if (a->IsAromatic() != b->IsAromatic()) return a->IsAromatic() ? -1 : 1;
  if (st.flags & F::AtomStereo) {
    bool sa = a->HasStereoSpecified(57), sb = b->HasStereoSpecified(57);
    if (sa != sb) return sa ? -1 : 1;
  }
  // The operands are swapped on purpose: the atom with more hydrogens comes first.
  if (int c = Sign(st.Atom(b).hydrogenCount, st.Atom(a).hydrogenCount)) return c;
  return Sign(a->GetFormalCharge(), b->GetFormalCharge());
}

struct NbrPair {
  int cls;
  int value;
};

// Lower class labels come first, and within one class the higher bond value. The untyped
// parameters are what XqMergeSort expects.
int ComparePairs(const void* x, const void* y) {
  const NbrPair* p = static_cast<const NbrPair*>(x);
  const NbrPair* q = static_cast<const NbrPair*>(y);
  if (p->cls != q->cls) return p->cls < q->cls ? -1 : 1;
  if (p->value != q->value) return p->value > q->value ? -1 : 1;
  return 0;
}

// Collects one pair for each walkable bond of the atom and returns their number. With
// ByAromaticity the value is reduced to 3 for aromatic and 2 for other bonds, so bond orders no
// longer separate atoms.
template <bool ByAromaticity>
unsigned NeighbourPairs(XqSmilesWriterState& st, const XqAtomBase* a, NbrPair* out,
                        std::vector<NbrPair>& spill) {
  unsigned n = 0;
  spill.clear();
  for (const XqSmilesWriterState::Link* l = st.LinksBegin(a); l != st.LinksEnd(a); ++l) {
    int o = st.bonds[l->bondIndex].walkOrigin;
    if (o != XqSmilesWalkOrigin::Untouched && o != XqSmilesWalkOrigin::Attachment) continue;
    const int value = st.LinkValue(l);
    NbrPair pair{st.ClassLabel(l->nbrIndex), ByAromaticity ? (value == 3 ? 3 : 2) : value};
    if (n < 16) out[n] = pair;
    else {
      // The 17th pair moves the first 16 over, so above 16 pairs the spill vector holds the
      // complete list and out is no longer used.
      if (n == 16) spill.assign(out, out + 16);
      spill.push_back(pair);
    }
    ++n;
  }
  return n;
}

// Sorts both pair lists and compares them entry by entry, then by length, so the order of the
// links has no influence. For example, pairs (0,2),(4,4) come before (0,2),(4,2), because the
// higher value wins at the second entry.
template <bool ByAromaticity>
int NeighbourClassesT(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  NbrPair la[16], lb[16];
  static thread_local std::vector<NbrPair> sa, sb;
  unsigned na = NeighbourPairs<ByAromaticity>(st, a, la, sa);
  unsigned nb = NeighbourPairs<ByAromaticity>(st, b, lb, sb);
  NbrPair* pa = na > 16 ? sa.data() : la;
  NbrPair* pb = nb > 16 ? sb.data() : lb;
  if (na >= 2) XqSystem::XqMergeSort(pa, na, sizeof(NbrPair), ComparePairs);
  if (nb >= 2) XqSystem::XqMergeSort(pb, nb, sizeof(NbrPair), ComparePairs);
  unsigned n = std::min(na, nb);
  for (unsigned i = 0; i < n; ++i)
    if (int c = ComparePairs(&pa[i], &pb[i])) return c;
  return Sign(na, nb);
}

// Computes and caches an atom's ring profile (kept only with 3+ entries).
void ProfileOf(XqSmilesWriterState& st, const XqAtomBase* a, std::vector<int>& scratch) {
  XqSmilesAtomRecord& r = st.Atom(a);
  // Length 0 means not computed yet; this works as a marker because RingProfile returns at least
  // one entry. The array is allocated here and kept in the atom's record, so one search serves all
  // later comparisons.
  if (r.ringProfileLength == 0) {
    st.RingProfile(*a, scratch);
    st.ringProfilesMade = true;
    r.ringProfileLength = static_cast<unsigned>(scratch.size());
    if (r.ringProfileLength > 2) {
      r.ringProfile = new int[r.ringProfileLength];
      std::copy(scratch.begin(), scratch.end(), r.ringProfile);
    }
  }
}

template <bool ByAromaticity>
int RingProfilesT(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  if (int c = NeighbourClassesT<ByAromaticity>(st, a, b)) return c;
  return XqCompareRingProfilesAlone(st, a, b);
}

}  // namespace

// Just a is tested for ring membership. The refinements in this file have already separated ring
// atoms from others by the time profiles are compared, so b has the same membership there.
int XqCompareRingProfilesAlone(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  if (!a->IsInRing()) return 0;
  std::vector<int> scratch;
  ProfileOf(st, a, scratch);
  ProfileOf(st, b, scratch);
  const XqSmilesAtomRecord& ra = st.Atom(a);
  const XqSmilesAtomRecord& rb = st.Atom(b);
  if (ra.ringProfileLength != rb.ringProfileLength)
    return ra.ringProfileLength < rb.ringProfileLength ? -1 : 1;
  // Shorter profiles are not stored, so ringProfile must not be read for them.
  if (ra.ringProfileLength < 3) return 0;
  // Level counts are compared from distance 2 outward, and the closed path length in entry 0 comes
  // last. Entry 1, the number of ring atoms next to the start, is left out.
  for (unsigned i = 2; i < ra.ringProfileLength; ++i)
    if (int c = Sign(ra.ringProfile[i], rb.ringProfile[i])) return c;
  return Sign(ra.ringProfile[0], rb.ringProfile[0]);
}

namespace {

int GraphInvariants(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  if (int c = Sign(a->GetAtomicNum(), b->GetAtomicNum())) return c;
  if (int c = Sign(a->GetHeavyDegree(), b->GetHeavyDegree())) return c;
  if (int c = Sign(st.CountWalkableBonds(*a), st.CountWalkableBonds(*b))) return c;
  if (a->IsInRing() != b->IsInRing()) return a->IsInRing() ? -1 : 1;
  if (a->IsAromatic() != b->IsAromatic()) return a->IsAromatic() ? -1 : 1;
  return 0;
}

}  // namespace

int XqCompareAtomInvariants(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  return AtomInvariants(st, a, b);
}
int XqCompareAtomInvariantsAndIsotope(XqSmilesWriterState& st, const XqAtomBase* a,
                                      const XqAtomBase* b) {
  if (int c = AtomInvariants(st, a, b)) return c;
  return Sign(a->GetIsotope(), b->GetIsotope());
}
int XqCompareNeighbourClasses(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  return NeighbourClassesT<false>(st, a, b);
}
int XqCompareRingProfiles(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  return RingProfilesT<false>(st, a, b);
}
int XqCompareGraphInvariants(XqSmilesWriterState& st, const XqAtomBase* a, const XqAtomBase* b) {
  return GraphInvariants(st, a, b);
}
int XqCompareNeighbourClassesByAromaticity(XqSmilesWriterState& st, const XqAtomBase* a,
                                           const XqAtomBase* b) {
  return NeighbourClassesT<true>(st, a, b);
}
int XqCompareRingProfilesByAromaticity(XqSmilesWriterState& st, const XqAtomBase* a,
                                       const XqAtomBase* b) {
  return RingProfilesT<true>(st, a, b);
}

// The search of a ring profile ends at the first level boundary after this
// many ring atoms: on a large ring system a full search from every atom would
// cost the square of its size. Smaller ring systems are searched whole.
constexpr std::size_t kRingProfileAtoms = 1024;

// Breadth-first search through ring atoms. Entry k of the result is the number of ring atoms at
// distance k, except that entry 0 is replaced by the shortest closed path found. An atom of a lone
// six-membered ring gets 6, 2, 2, 1.
unsigned XqSmilesWriterState::RingProfile(const XqAtomBase& atom, std::vector<int>& out) {
  if (m_linkStart.size() != atomLimit + 1) GatherLinks();
  out.clear();
  // Levels of the atoms reached, kept zero between searches: only the
  // entries a search set are cleared after it.
  static thread_local std::vector<unsigned> level;
  static thread_local std::vector<unsigned> queue, reached;
  if (level.size() < atomLimit) level.assign(atomLimit, 0);
  if (m_ringAtoms.size() != atomLimit) {
    m_ringAtoms.assign(atomLimit, 0);
    for (const XqAtomBase& a : XqAtomsOf(*molecule)) m_ringAtoms[a.GetIndex()] = a.IsInRing();
  }
  queue.clear();
  reached.clear();
  level[atom.GetIndex()] = 1;
  reached.push_back(atom.GetIndex());
  unsigned L = 1;
  queue.push_back(atom.GetIndex());
  int best = static_cast<int>(atomLimit);
  std::size_t head = 0, levelEnd = 0;
  while (head < queue.size()) {
    if (head == levelEnd) {
      // Stopping at a level boundary means each level counted has been reached completely, so the
      // result does not depend on the order of the links.
      if (head >= kRingProfileAtoms) break;
      out.push_back(static_cast<int>(queue.size() - head));
      ++L;
      levelEnd = queue.size();
    }
    const unsigned x = queue[head++];
    for (const Link* l = LinksBegin(x); l != LinksEnd(x); ++l) {
      unsigned& ln = level[l->nbrIndex];
      if (ln == 0) {
        ln = L;
        reached.push_back(l->nbrIndex);
        if (m_ringAtoms[l->nbrIndex]) queue.push_back(l->nbrIndex);
      } else if (ln + 1 >= L) {
        // A link to the same or the next level closes a path; the link back to the previous level
        // fails the test above. In a triangle the two neighbours have level 2 while L is 3, which
        // gives 2 + 3 - 2 = 3.
        best = std::min(best, static_cast<int>(ln + L) - 2);
      }
    }
  }
  // The level array outlives the call, and a value left behind would look like a visited atom in
  // the next search.
  for (unsigned r : reached) level[r] = 0;
  out[0] = best;
  return static_cast<unsigned>(out.size());
}

// Refines in three steps from cheap to costly: atom invariants, neighbour classes, then ring
// profiles. Degrees are stored first because AtomInvariants reads them. Atoms still equal
// afterwards share a class, and BreakTies is needed for a full order.
void XqSmilesWriterState::PartitionForOutput() {
  for (const XqAtomBase* a : order) Atom(a).degree = static_cast<std::int8_t>(CountWalkableBonds(*a));
  InitPartition();
  RefinePartition(false, XqCompareAtomInvariants);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareNeighbourClasses);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareRingProfiles);
}

void XqSmilesWriterState::PartitionForSymmetry() {
  for (const XqAtomBase* a : order) Atom(a).degree = static_cast<std::int8_t>(CountWalkableBonds(*a));
  InitPartition();
  RefinePartition(false, XqCompareAtomInvariantsAndIsotope);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareNeighbourClasses);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareRingProfiles);
}

// Degrees are not stored here because GraphInvariants counts walkable bonds itself. Hydrogen
// count, charge, isotope and bond order are left out of the comparison.
void XqSmilesWriterState::PartitionForSymmetryByGraph() {
  InitPartition();
  RefinePartition(false, XqCompareGraphInvariants);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareNeighbourClassesByAromaticity);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareRingProfilesByAromaticity);
}

// Returns true when no stereo search is needed: the partition is discrete, no stereo is to be
// written, or RefineByStereo resolved everything. The early returns also save the ring profiles
// when neighbour classes already suffice.
bool XqSmilesWriterState::PartitionForWriting(unsigned writeFlags) {
  for (const XqAtomBase* a : order) Atom(a).degree = static_cast<std::int8_t>(CountWalkableBonds(*a));
  InitPartition();
  RefinePartition(false, (writeFlags & F::Isotopes) ? XqCompareAtomInvariantsAndIsotope
                                                    : XqCompareAtomInvariants);
  MarkSplittableClasses();
  RefinePartition(true, XqCompareNeighbourClasses);
  if (IsDiscrete()) return true;
  MarkSplittableClasses();
  RefinePartition(true, XqCompareRingProfiles);
  if (!(writeFlags & (F::AtomStereo | F::BondStereo))) return true;
  if (IsDiscrete()) return true;
  return RefineByStereo(writeFlags);
}

void XqSmilesWriterState::OrderCanonically(unsigned writeFlags) {
  FillOrderWithUnwritten();
  bool verdict = PartitionForWriting(writeFlags);
  FreeRingProfiles();
  // The search runs only if stereo is present and the refinement left it unresolved. When it
  // succeeds the order is already discrete; when it fails the partition is unchanged and ties are
  // broken the ordinary way.
  if ((!atomStereoPresent && !bondStereoPresent) || verdict || !SearchStereoAlternatives())
    BreakTies(XqCompareNeighbourClasses);
  // The value 8 is a temporary mark from MarkUnresolvedStereoAtoms and must not reach the
  // numbering that follows.
  for (XqSmilesAtomRecord& r : atoms)
    if (r.chirality == 8) r.chirality = 0;
  XqNumberWalksInOrder(*this);
}

// Reorders the atoms of the molecule itself. All atoms, hydrogens included, enter the partition.
// Stereo is not used to split classes here, and molecules with fewer than two atoms are left as
// they are.
void XqOrderAtomsCanonically(XqMolBase& mol) {
  if (mol.CountAtoms() < 2) return;
  XqSmilesWriterState state(mol, 0);
  state.KeepAllHydrogens();
  state.order.clear();
  for (const XqAtomBase& a : XqAtomsOf(mol)) state.order.push_back(&a);
  state.orderCount = static_cast<unsigned>(state.order.size());
  state.PartitionForOutput();
  state.FreeRingProfiles();
  state.BreakTies(XqCompareNeighbourClasses);
  std::vector<XqAtomBase*> ordered;
  ordered.reserve(state.orderCount);
  for (const XqAtomBase* a : state.order) ordered.push_back(const_cast<XqAtomBase*>(a));
  mol.OrderAtoms(ordered);
}

// Sorts the bonds of the molecule and of each atom by the current atom order. Stereo is read with
// explicit neighbour lists before sorting and written back with the same lists, so its meaning
// survives the new bond order.
void XqOrderBondsByAtomOrder(XqMolBase& mol) {
  if (mol.GetAtomIndexLimit() < 2) return;
  std::vector<unsigned> position(mol.GetAtomIndexLimit(), 0);
  unsigned pos = 0;
  for (const XqAtomBase& a : XqAtomsOf(mol)) position[a.GetIndex()] = ++pos;
  struct AtomCapture {
    XqAtomBase* atom;
    std::vector<XqAtomBase*> nbrs;
    unsigned value;
  };
  struct BondCapture {
    XqBondBase* bond;
    std::vector<XqAtomBase*> ends;
    unsigned value;
  };
  std::vector<AtomCapture> atomCaps;
  std::vector<BondCapture> bondCaps;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (!a.HasStereoSpecified(65)) continue;
    AtomCapture cap{&a, {}, 0};
    for (XqAtomBase& n : XqNbrsOf(a)) cap.nbrs.push_back(&n);
    cap.value = a.GetStereo(cap.nbrs, 57);
    atomCaps.push_back(std::move(cap));
  }
  for (XqBondBase& b : XqBondsOf(mol)) {
    if (!b.HasStereoSpecified(65)) continue;
    BondCapture cap{&b, {}, 0};
    XqAtomBase* begin = b.GetBeginAtom();
    XqAtomBase* end = b.GetEndAtom();
    // One neighbour at each end is enough as a reference; the first bond other than b supplies it.
    for (XqBondBase& o : XqBondsOf(*begin))
      if (&o != &b) {
        cap.ends.push_back(o.GetNbr(begin));
        break;
      }
    for (XqBondBase& o : XqBondsOf(*end))
      if (&o != &b) {
        cap.ends.push_back(o.GetNbr(end));
        break;
      }
    cap.value = b.GetStereo(cap.ends, 64);
    bondCaps.push_back(std::move(cap));
  }
  // Orders bonds by the lower position of their two atoms, then by the higher one. A bond between
  // positions 2 and 3 comes before one between 2 and 5, and one between 1 and 9 before both.
  auto before = [&position](const XqBondBase* x, const XqBondBase* y) {
    unsigned x1 = position[x->GetBeginIndex()], x2 = position[x->GetEndIndex()];
    unsigned y1 = position[y->GetBeginIndex()], y2 = position[y->GetEndIndex()];
    unsigned xlo = std::min(x1, x2), xhi = std::max(x1, x2);
    unsigned ylo = std::min(y1, y2), yhi = std::max(y1, y2);
    if (xlo != ylo) return xlo < ylo;
    return xhi < yhi;
  };
  std::vector<XqBondBase*> all;
  for (XqBondBase& b : XqBondsOf(mol)) all.push_back(&b);
  std::stable_sort(all.begin(), all.end(), before);
  mol.OrderBonds(all);
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    std::vector<XqBondBase*> own;
    for (XqBondBase& b : XqBondsOf(a)) own.push_back(&b);
    std::stable_sort(own.begin(), own.end(), before);
    a.OrderBonds(own);
  }
  for (AtomCapture& c : atomCaps) c.atom->SetStereo(c.nbrs, 57, c.value);
  // A bond with an end that has no other neighbour has fewer than two reference atoms and is not
  // written back.
  for (BondCapture& c : bondCaps)
    if (c.ends.size() == 2) c.bond->SetStereo(c.ends, 64, c.value);
}

}  // namespace XqChem
