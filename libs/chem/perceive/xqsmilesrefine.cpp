// Partition refinement by neighbour classes in about n log n: the same
// ordered partition as the plain refinement of xqsmilescanon.cpp, reached
// without sorting whole classes again and again.
//
// The plain refinement sorts a marked class whole, and after a split marks
// the classes of the neighbours of every atom that changed class. On a long
// chain each pass splits two atoms off one big class, so it sorts that class
// and walks its neighbours once per pass: quadratic. The comparators used
// here compare the multiset of (neighbour class, bond) pairs (the ring
// profile comparators add a per-atom value that never changes), so:
//  - a class all of whose members compared equal stays so until one of its
//    members gains a neighbour in a new class; only those "touched" members
//    need sorting, the untouched rest stays one group;
//  - after a split, marking the neighbours of all pieces but one (the
//    largest) finds every class that can split (if a class's members had
//    equal counts towards the whole and towards all pieces but one, they have
//    equal counts towards that one too). A class that the plain refinement
//    marks and this one does not would not split when sorted, so both split
//    the same classes in the same order.
// Class labels are read through a class record, so that a class that moves
// keeps its members untouched; the relative order of members within a class
// never changes (every step is a stable sort), so each class keeps its
// members as a list in their starting order.
#include <algorithm>
#include <queue>
#include <vector>

#include "xqchem/xqsmileswriterstate.h"

namespace XqChem {

namespace {

constexpr unsigned kNone = ~0u;

class NeighbourRefiner {
 public:
  NeighbourRefiner(XqSmilesWriterState& st, XqSmilesComparator cmp)
      : m_st(st),
        m_byAromaticity(cmp == XqCompareNeighbourClassesByAromaticity ||
                        cmp == XqCompareRingProfilesByAromaticity),
        m_ringProfiles(cmp == XqCompareRingProfiles || cmp == XqCompareRingProfilesByAromaticity) {
    const unsigned limit = st.atomLimit;
    m_key.assign(limit, 0);
    m_next.assign(limit, kNone);
    m_prev.assign(limit, kNone);
    m_touched.assign(limit, 0);
    m_touchNext.assign(limit, kNone);
    m_atomAt.assign(limit, nullptr);
    m_headAt.assign(st.orderCount, kNone);
    m_classes.clear();
    m_starts.clear();
    m_nextPass.clear();
    m_current = {};
    // The atoms' indices in order, read once: on a large molecule each read
    // is a cache miss.
    m_orderIndex.resize(st.orderCount);
    for (unsigned p = 0; p < st.orderCount; ++p) {
      const unsigned a = st.order[p]->GetIndex();
      m_orderIndex[p] = a;
      m_atomAt[a] = st.order[p];
      m_key[a] = p;
    }
    // Atoms outside the partition keep their labels: one fixed record each.
    for (unsigned a = 0; a < limit; ++a)
      if (!m_atomAt[a])
        st.atoms[a].classIndex = static_cast<int>(NewClass(st.atoms[a].classIndex, false));
    for (unsigned p = 0; p < st.orderCount;) {
      const XqSmilesAtomRecord& head = st.atoms[m_orderIndex[p]];
      const unsigned n = head.classSize ? head.classSize : 1;
      const bool marked = head.needsRefinement != 0;
      const unsigned c = NewClass(static_cast<int>(p), true);
      for (unsigned t = 0; t < n; ++t) Append(c, m_orderIndex[p + t]);
      for (unsigned t = 0; t < n; ++t)
        st.atoms[m_orderIndex[p + t]].classIndex = static_cast<int>(c);
      if (marked && n >= 2) {
        m_classes[c].full = true;
        Mark(c);
      }
      p += n;
    }
    // The comparators read the class labels through the records.
    st.classLabels = &m_starts;
  }

  NeighbourRefiner(const NeighbourRefiner&) = delete;
  NeighbourRefiner& operator=(const NeighbourRefiner&) = delete;
  ~NeighbourRefiner() { m_st.classLabels = nullptr; }

  void Refine() {
    while (!m_current.empty() || !m_nextPass.empty()) {
      if (m_current.empty()) {
        m_scan = 0;
        for (unsigned c : m_nextPass) m_current.push(Pending{m_classes[c].start, c});
        m_nextPass.clear();
      }
      const unsigned c = m_current.top().cls;
      m_current.pop();
      m_classes[c].pending = false;
      Process(c);
    }
  }

  // Splits the last member off the first class of two or more, refines, and
  // repeats until every class has one member.
  void BreakTies() {
    unsigned p = 0;
    while (p < m_st.orderCount) {
      const unsigned c = m_headAt[p];
      if (m_classes[c].size < 2) {
        p += m_classes[c].size;
        continue;
      }
      const unsigned last = m_classes[c].tail;
      Unlink(c, last);
      const unsigned single =
          NewClass(static_cast<int>(m_classes[c].start + m_classes[c].size), true);
      Append(single, last);
      m_st.atoms[last].classIndex = static_cast<int>(single);
      m_scan = 0;
      TouchNeighbours(last);
      Refine();
    }
  }

  // Writes the partition back: order, class sizes and class indexes.
  void Store() {
    m_st.classLabels = nullptr;
    for (unsigned a = 0; a < m_st.atomLimit; ++a)
      if (!m_atomAt[a]) m_st.atoms[a].classIndex = m_starts[m_st.atoms[a].classIndex];
    for (unsigned p = 0; p < m_st.orderCount;) {
      const Class& c = m_classes[m_headAt[p]];
      unsigned q = p;
      for (unsigned a = c.head; a != kNone; a = m_next[a]) {
        m_st.order[q++] = m_atomAt[a];
        XqSmilesAtomRecord& r = m_st.atoms[a];
        r.classIndex = static_cast<int>(p);
        r.classSize = 0;
        r.needsRefinement = 0;
      }
      m_st.atoms[c.head].classSize = c.size;
      p += c.size;
    }
  }

 private:
  struct Class {
    unsigned start;
    unsigned size;
    unsigned head;
    unsigned tail;
    unsigned touchedHead;   // members whose neighbours changed class, chained
    unsigned touchedCount;  // through m_touchNext
    bool full;              // members not known to compare equal: sort them all
    bool pending;           // waiting in a pass
  };
  struct Pending {
    unsigned start;
    unsigned cls;
    bool operator<(const Pending& o) const { return start > o.start; }
  };
  // A group of the sorted members (a run of m_sorted), or the untouched
  // members with the touched ones equal to them (begin kNone).
  struct Piece {
    unsigned begin;
    unsigned size;
    unsigned start;
  };

  unsigned NewClass(int start, bool inPartition) {
    m_classes.push_back(
        Class{static_cast<unsigned>(start), 0, kNone, kNone, kNone, 0, false, false});
    const unsigned c = static_cast<unsigned>(m_classes.size() - 1);
    if (inPartition) m_headAt[static_cast<unsigned>(start)] = c;
    m_starts.push_back(start);
    return c;
  }

  void SetStart(unsigned c, unsigned start) {
    m_classes[c].start = start;
    m_starts[c] = static_cast<int>(start);
    m_headAt[start] = c;
  }

  void Append(unsigned c, unsigned a) {
    Class& cls = m_classes[c];
    m_prev[a] = cls.tail;
    m_next[a] = kNone;
    if (cls.tail != kNone) m_next[cls.tail] = a;
    else cls.head = a;
    cls.tail = a;
    ++cls.size;
  }

  void Unlink(unsigned c, unsigned a) {
    Class& cls = m_classes[c];
    if (m_prev[a] != kNone) m_next[m_prev[a]] = m_next[a];
    else cls.head = m_next[a];
    if (m_next[a] != kNone) m_prev[m_next[a]] = m_prev[a];
    else cls.tail = m_prev[a];
    --cls.size;
  }

  // Schedules a class as the plain refinement does: later in this pass when
  // it lies beyond the class just sorted, else in the next pass.
  void Mark(unsigned c) {
    Class& cls = m_classes[c];
    if (cls.pending) return;
    cls.pending = true;
    if (cls.start >= m_scan) m_current.push(Pending{cls.start, c});
    else m_nextPass.push_back(c);
  }

  // Atom `a` changed class: its neighbours' classes may split.
  void TouchNeighbours(unsigned a) {
    for (const XqSmilesWriterState::Link* l = m_st.LinksBegin(a); l != m_st.LinksEnd(a); ++l) {
      const unsigned n = l->nbrIndex;
      const unsigned d = static_cast<unsigned>(m_st.atoms[n].classIndex);
      Class& cls = m_classes[d];
      if (cls.size < 2) continue;
      if (!cls.full && !m_touched[n]) {
        m_touched[n] = 1;
        m_touchNext[n] = cls.touchedHead;
        cls.touchedHead = n;
        ++cls.touchedCount;
      }
      Mark(d);
    }
  }

  void Process(unsigned c) {
    const unsigned start = m_classes[c].start;
    const unsigned size = m_classes[c].size;
    m_scan = start + size;
    // The members to sort: all, or the touched ones in their order.
    m_sorted.clear();
    const bool full = m_classes[c].full || m_classes[c].touchedCount >= size;
    unsigned rest = kNone;  // an untouched member
    if (full) {
      for (unsigned a = m_classes[c].head; a != kNone; a = m_next[a]) m_sorted.push_back(a);
    } else {
      for (unsigned a = m_classes[c].touchedHead; a != kNone; a = m_touchNext[a])
        m_sorted.push_back(a);
      std::sort(m_sorted.begin(), m_sorted.end(),
                [this](unsigned x, unsigned y) { return m_key[x] < m_key[y]; });
      for (unsigned a = m_classes[c].head; a != kNone; a = m_next[a])
        if (!m_touched[a]) {
          rest = a;
          break;
        }
    }
    for (unsigned a = m_classes[c].touchedHead; a != kNone; a = m_touchNext[a]) m_touched[a] = 0;
    m_classes[c].touchedHead = kNone;
    m_classes[c].touchedCount = 0;
    m_classes[c].full = false;
    if (m_sorted.empty()) return;

    SortMembers(rest);

    // The groups in order; the untouched members join the group equal to
    // them, or stand between the smaller and the larger groups.
    m_pieces.clear();
    unsigned restPiece = kNone;
    const unsigned untouched = full ? 0 : size - static_cast<unsigned>(m_sorted.size());
    for (unsigned i = 0; i < m_sorted.size();) {
      const unsigned len = m_runLength[i];
      if (rest != kNone && restPiece == kNone) {
        const int side = Compare(m_perm[i], static_cast<unsigned>(m_sorted.size()));
        if (side >= 0) {
          restPiece = static_cast<unsigned>(m_pieces.size());
          m_pieces.push_back(Piece{kNone, untouched, 0});
          if (side == 0) {
            m_pieces.back().size += len;  // these stay in the list
            i += len;
            continue;
          }
        }
      }
      m_pieces.push_back(Piece{i, len, 0});
      i += len;
    }
    if (rest != kNone && restPiece == kNone) {
      restPiece = static_cast<unsigned>(m_pieces.size());
      m_pieces.push_back(Piece{kNone, untouched, 0});
    }
    if (m_pieces.size() == 1) return;

    // The largest piece keeps the record (the untouched one on a tie); the
    // others get new records, and their atoms' neighbours are touched.
    unsigned keep = 0;
    unsigned pos = start;
    for (unsigned k = 0; k < m_pieces.size(); ++k) {
      m_pieces[k].start = pos;
      pos += m_pieces[k].size;
      if (m_pieces[k].size > m_pieces[keep].size) keep = k;
    }
    if (restPiece != kNone && m_pieces[restPiece].size == m_pieces[keep].size) keep = restPiece;
    for (const Piece& piece : m_pieces)
      if (piece.begin != kNone)
        for (unsigned t = 0; t < piece.size; ++t) Unlink(c, m_sorted[piece.begin + t]);
    m_moved.clear();
    if (restPiece != kNone && restPiece != keep) {
      // The list left in record c goes to a new record.
      const unsigned r = NewClass(static_cast<int>(m_pieces[restPiece].start), true);
      Class& from = m_classes[c];
      Class& to = m_classes[r];
      std::swap(from.head, to.head);
      std::swap(from.tail, to.tail);
      std::swap(from.size, to.size);
      for (unsigned a = to.head; a != kNone; a = m_next[a]) {
        m_st.atoms[a].classIndex = static_cast<int>(r);
        m_moved.push_back(a);
      }
    }
    for (unsigned k = 0; k < m_pieces.size(); ++k) {
      const Piece& piece = m_pieces[k];
      if (piece.begin == kNone) continue;
      const unsigned r = k == keep ? c : NewClass(static_cast<int>(piece.start), true);
      for (unsigned t = 0; t < piece.size; ++t) {
        const unsigned a = m_sorted[piece.begin + t];
        Append(r, a);
        if (r != c) {
          m_st.atoms[a].classIndex = static_cast<int>(r);
          m_moved.push_back(a);
        }
      }
    }
    SetStart(c, m_pieces[keep].start);
    for (unsigned a : m_moved) TouchNeighbours(a);
  }

  // A member's neighbour pairs (class label, bond value), sorted by label and
  // for equal labels by falling value: what the comparators compare.
  struct NbrPair {
    int label;
    int value;
    bool operator<(const NbrPair& o) const {
      return label != o.label ? label < o.label : value > o.value;
    }
  };

  void AddSignature(unsigned a) {
    const std::size_t first = m_pairs.size();
    m_pairStart.push_back(static_cast<unsigned>(first));
    m_pairAtom.push_back(a);
    for (const XqSmilesWriterState::Link* l = m_st.LinksBegin(a); l != m_st.LinksEnd(a); ++l) {
      const int o = m_st.bonds[l->bondIndex].walkOrigin;
      if (o != XqSmilesWalkOrigin::Untouched && o != XqSmilesWalkOrigin::Attachment) continue;
      int value = m_st.LinkValue(l);
      if (m_byAromaticity) value = value == 3 ? 3 : 2;
      m_pairs.push_back(NbrPair{m_st.ClassLabel(l->nbrIndex), value});
    }
    // Equal pairs are alike, so any sort gives the comparators' order.
    std::sort(m_pairs.begin() + static_cast<std::ptrdiff_t>(first), m_pairs.end());
  }

  // The comparator on two signatures (positions of AddSignature calls): the
  // neighbour pairs in order, then their number, then the ring profiles.
  int Compare(unsigned x, unsigned y) {
    const NbrPair* pa = m_pairs.data() + m_pairStart[x];
    const NbrPair* pb = m_pairs.data() + m_pairStart[y];
    const unsigned na = m_pairStart[x + 1] - m_pairStart[x];
    const unsigned nb = m_pairStart[y + 1] - m_pairStart[y];
    for (unsigned i = 0, n = std::min(na, nb); i < n; ++i) {
      if (pa[i].label != pb[i].label) return pa[i].label < pb[i].label ? -1 : 1;
      if (pa[i].value != pb[i].value) return pa[i].value > pb[i].value ? -1 : 1;
    }
    if (na != nb) return na < nb ? -1 : 1;
    if (!m_ringProfiles) return 0;
    return XqCompareRingProfilesAlone(m_st, m_atomAt[m_pairAtom[x]], m_atomAt[m_pairAtom[y]]);
  }

  // Sorts m_sorted stably by the comparator, as SortClass does, working on
  // signatures built once per member; the untouched member `rest` gets one
  // too, at the last position. m_perm maps sorted positions to signatures,
  // m_runLength holds at the first of each run of equal members its length.
  void SortMembers(unsigned rest) {
    const unsigned m = static_cast<unsigned>(m_sorted.size());
    m_pairs.clear();
    m_pairStart.clear();
    m_pairAtom.clear();
    for (unsigned a : m_sorted) AddSignature(a);
    if (rest != kNone) AddSignature(rest);
    m_pairStart.push_back(static_cast<unsigned>(m_pairs.size()));
    m_perm.resize(m);
    for (unsigned i = 0; i < m; ++i) m_perm[i] = i;
    if (m <= 16) {
      for (unsigned i = 1; i < m; ++i)  // insertion sort: stable, no buffer
        for (unsigned j = i; j > 0 && Compare(m_perm[j - 1], m_perm[j]) > 0; --j)
          std::swap(m_perm[j - 1], m_perm[j]);
    } else {
      std::stable_sort(m_perm.begin(), m_perm.end(),
                       [this](unsigned x, unsigned y) { return Compare(x, y) < 0; });
    }
    m_runLength.assign(m, 0);
    for (unsigned i = 0; i < m;) {
      unsigned j = i + 1;
      while (j < m && Compare(m_perm[i], m_perm[j]) == 0) ++j;
      m_runLength[i] = j - i;
      i = j;
    }
    for (unsigned i = 0; i < m; ++i) m_sorted[i] = m_pairAtom[m_perm[i]];
  }

  // The work vectors, kept per thread from one refinement to the next: on
  // large molecules fresh ones would cost more than the work itself.
  struct Work {
    std::vector<Class> classes;
    std::vector<int> starts;
    std::vector<unsigned> key, next, prev, touchNext, headAt, nextPass, sorted, moved;
    std::vector<unsigned> pairStart, pairAtom, perm, runLength, orderIndex;
    std::vector<NbrPair> pairs;
    std::vector<unsigned char> touched;
    std::vector<const XqAtomBase*> atomAt;
    std::priority_queue<Pending> current;
    std::vector<Piece> pieces;
  };
  static Work& ThreadWork() {
    static thread_local Work work;
    return work;
  }

  XqSmilesWriterState& m_st;
  const bool m_byAromaticity;  // bond values 3 (aromatic) and 2 only
  const bool m_ringProfiles;   // ring profiles decide between equal neighbours
  Work& m_work = ThreadWork();
  std::vector<Class>& m_classes = m_work.classes;
  std::vector<int>& m_starts = m_work.starts;  // per record: the label the comparators read
  std::vector<unsigned>& m_orderIndex = m_work.orderIndex;  // atom index by position
  std::vector<unsigned>& m_key = m_work.key;   // position at the start: order within a class
  std::vector<unsigned>& m_next = m_work.next;
  std::vector<unsigned>& m_prev = m_work.prev;
  std::vector<unsigned char>& m_touched = m_work.touched;
  std::vector<unsigned>& m_touchNext = m_work.touchNext;
  std::vector<const XqAtomBase*>& m_atomAt = m_work.atomAt;  // null outside the partition
  std::vector<unsigned>& m_headAt = m_work.headAt;  // record of the class starting at a position
  std::priority_queue<Pending>& m_current = m_work.current;
  std::vector<unsigned>& m_nextPass = m_work.nextPass;
  unsigned m_scan = 0;
  std::vector<unsigned>& m_sorted = m_work.sorted;
  std::vector<NbrPair>& m_pairs = m_work.pairs;
  std::vector<unsigned>& m_pairStart = m_work.pairStart;  // per signature, its first pair
  std::vector<unsigned>& m_pairAtom = m_work.pairAtom;    // per signature, its atom
  std::vector<unsigned>& m_perm = m_work.perm;
  std::vector<unsigned>& m_runLength = m_work.runLength;
  std::vector<Piece>& m_pieces = m_work.pieces;
  std::vector<unsigned>& m_moved = m_work.moved;
};

// True when every class of two or more compares equal throughout, so that
// tie-breaking may start from the untouched members.
bool AllClassesStable(XqSmilesWriterState& st, XqSmilesComparator cmp) {
  for (unsigned p = 0; p < st.orderCount;) {
    const XqSmilesAtomRecord& head = st.Atom(st.order[p]);
    const unsigned n = head.classSize ? head.classSize : 1;
    for (unsigned t = 1; t < n; ++t)
      if (cmp(st, st.order[p], st.order[p + t]) != 0) return false;
    p += n;
  }
  return true;
}

}  // namespace

bool XqRefinesByNeighbourClasses(XqSmilesComparator cmp) {
  return cmp == XqCompareNeighbourClasses || cmp == XqCompareRingProfiles ||
         cmp == XqCompareNeighbourClassesByAromaticity || cmp == XqCompareRingProfilesByAromaticity;
}

void XqSmilesWriterState::RefineByNeighbourClasses(XqSmilesComparator cmp) {
  NeighbourRefiner refiner(*this, cmp);
  refiner.Refine();
  refiner.Store();
}

bool XqSmilesWriterState::BreakTiesByNeighbourClasses(XqSmilesComparator cmp) {
  if (!AllClassesStable(*this, cmp)) return false;
  NeighbourRefiner refiner(*this, cmp);
  refiner.BreakTies();
  refiner.Store();
  return true;
}

}  // namespace XqChem
