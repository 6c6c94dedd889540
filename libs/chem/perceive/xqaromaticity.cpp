// Aromaticity perception: atom environment classes, pi-electron codes by
// model, bounded ring searches for 4n+2 cycles.
#include "xqchem/xqaromaticity.h"

#include "xqchem/xqaromaticwalk.h"

#include <memory>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"

namespace XqChem {

const XqAromaticityModel XqAromaticModelWide = {{3, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1, 3, 2, 1, 3, 3, 2, 0}};
const XqAromaticityModel XqAromaticModelDefault = {{3, 1, 1, 0, 1, 2, 1, 0, 1, 2, 1, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 0, 2, 1, 3, 2, 1, 2, 1, 2, 0}};
const XqAromaticityModel XqAromaticModelCarbonPyridine = {{3, 1, 3, 3, 3, 3, 3, 3, 1, 3, 3, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}};
const XqAromaticityModel XqAromaticModelFiveRing = {{3, 1, 3, 3, 3, 3, 3, 3, 1, 2, 3, 3, 2, 1, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}};
const XqAromaticityModel XqAromaticModelNOxide = {{3, 1, 3, 3, 3, 3, 3, 3, 1, 3, 1, 3, 3, 1, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0}};

namespace {

thread_local unsigned long g_steps = 0;

const unsigned char* ModelId(const XqAromaticityModel* model) {
  return reinterpret_cast<const unsigned char*>(model);
}

bool HasOxygenBond(const XqAtomBase& atom, bool doubleOnly) {
  for (XqBondBase& b : XqBondsOf(atom)) {
    if (b.IsInRing() || (doubleOnly && b.GetOrder() != 2)) continue;
    if (b.GetNbr(&atom)->GetAtomicNum() == 8) return true;
  }
  return false;
}

// The class of a ring atom other than a neutral carbon (whose class its
// double bonds tell): by element, charge, degree d and valence.
unsigned RingAtomClassByValence(const XqAtomBase& atom, unsigned d, int q, unsigned z) {
  unsigned v = atom.GetValence();
  switch (z) {
    case 6:
      if (q == -1 && v == 3) return d == 2 ? 4 : d == 3 ? 5 : 0;
      if (q == 1 && v == 3) return d == 2 ? 6 : d == 3 ? 7 : 0;
      return 0;
    case 7:
      if (q == 0 && v == 3) return d == 2 ? 8 : d == 3 ? 9 : 0;
      if (q == 0 && v == 5 && d == 3 && HasOxygenBond(atom, false)) return 10;
      if (q == 1 && d == 3 && v == 4) return HasOxygenBond(atom, true) ? 11 : 13;
      if (q == -1 && v == 2) return 12;
      return 0;
    case 8:
      if (q == 0 && v == 2) return 14;
      if (q == 1 && v == 3 && d == 2) return 15;
      return 0;
    case 16:
      if (q == 0 && v == 2) return 16;
      if (q == 1 && v == 3 && d == 2) return 17;
      if (q == 0 && d == 3 && v == 4 && HasOxygenBond(atom, true)) return 18;
      return 0;
    case 15:
      if (q == 0 && v == 3) return d == 2 ? 19 : d == 3 ? 20 : 0;
      if (q == 0 && v == 5 && d == 3 && HasOxygenBond(atom, false)) return 21;
      if (q == 1 && d == 3 && v == 4) return HasOxygenBond(atom, true) ? 22 : 24;
      if (q == -1 && v == 2) return 23;
      return 0;
    case 34:
      if (q == 0 && v == 2) return 26;
      if (q == 1 && v == 3 && d == 2) return 27;
      return 0;
    case 52:
      if (q == 0 && v == 2) return 28;
      if (q == 1 && v == 3 && d == 2) return 29;
      return 0;
    case 33: return (q == 0 && v == 3 && d == 3) ? 30 : 0;
    default: return 0;
  }
}

// The class of a neutral ring carbon with `doubles` double bonds, the last
// of them dbl.
unsigned NeutralCarbonClass(const XqAtomBase& atom, unsigned doubles, const XqBondBase* dbl,
                            bool dblInRing) {
  if (doubles != 1) return 0;
  if (dblInRing) return 1;
  return dbl->GetNbr(&atom)->GetAtomicNum() == 6 ? 2 : 3;
}

class AromaticSearch {
 public:
  enum : unsigned char { Unvisited = 0, Visited = 1, Start = 2, Seed = 3, OnPath = 4 };

  // Reads each ring atom's bonds once: its class and its ring bonds (the
  // only ones the walks below take), listed by index.
  AromaticSearch(XqMolBase& mol, const XqAromaticityModel& model)
      : m_mol(mol),
        m_atomAt(mol.GetAtomIndexLimit(), nullptr),
        m_order(mol.GetAtomIndexLimit(), 0),
        m_spans(mol.GetAtomIndexLimit(), RingLinkSpan{kUnreached, 0}),
        m_links(2 * static_cast<std::size_t>(mol.GetBondIndexLimit()), RingLink{0, 0}),
        m_codes(mol.GetAtomIndexLimit(), 3),
        m_atomInRing(mol.GetAtomIndexLimit(), 0),
        m_atomMarks(mol.GetAtomIndexLimit(), 0),
        m_bondMarks(mol.GetBondIndexLimit(), 0),
        m_states(mol.GetAtomIndexLimit(), 0) {
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      const unsigned i = a.GetIndex();
      m_atomAt[i] = &a;
      m_order[m_count++] = i;
      m_codes[i] = model.codes[ReadRingAtom(a, i)];
    }
  }

  void Prune() {
    for (unsigned p = 0; p < m_count; ++p) {
      unsigned atom = m_order[p];
      while (atom != kNoAtom && m_codes[atom] != 3) {
        unsigned count = 0;
        unsigned last = kNoAtom;
        const RingLinkSpan span = Links(atom);
        for (const RingLink *l = m_links.data() + span.first, *e = l + span.count; l != e; ++l) {
          if (m_codes[l->nbr] != 3) {
            ++count;
            last = l->nbr;
          }
        }
        if (count >= 2) break;
        m_codes[atom] = 3;
        atom = count == 1 ? last : kNoAtom;
      }
    }
  }

  void Run(unsigned maxRing) {
    MarkStartAtoms();
    SmallRings();
    if (maxRing > 10) {
      for (;;) {
        if (!ChooseSeeds()) return;
        if (!SearchSeeds(9)) break;
      }
    }
    if (maxRing > 6) {
      while (ChooseSeeds() && SearchSeeds(maxRing - 1)) {
      }
    }
  }

  // Excludes atoms that the last pass left inconsistent; true when any was.
  bool Recheck() {
    bool excluded = false;
    for (XqAtomBase& a : XqAtomsOf(m_mol)) {
      unsigned i = a.GetIndex();
      if (!m_atomMarks[i]) {
        m_codes[i] = 3;
        continue;
      }
      for (XqBondBase& b : XqBondsOf(a)) {
        if (b.GetOrder() == 2 && !m_bondMarks[b.GetIndex()]) {
          if (m_codes[i] != 3) excluded = true;
          m_codes[i] = 3;
          break;
        }
      }
    }
    return excluded;
  }

  void ClearMarks() {
    m_atomMarks.Fill(0);
    m_bondMarks.Fill(0);
    m_states.Fill(0);
  }

  void Apply(bool assignAll) {
    for (XqAtomBase& a : XqAtomsOf(m_mol)) {
      bool mark = m_atomMarks[a.GetIndex()] != 0;
      if (assignAll || mark) a.SetAromatic(mark);
    }
    for (XqBondBase& b : XqBondsOf(m_mol)) {
      bool mark = m_bondMarks[b.GetIndex()] != 0;
      if (assignAll || mark) b.SetAromatic(mark);
    }
  }

 private:
  static constexpr unsigned kNoAtom = ~0u;
  static constexpr unsigned kNoBond = ~0u;
  static constexpr unsigned kUnreached = ~0u;

  // A ring bond seen from one of its atoms: the other atom and the bond, by
  // index.
  struct RingLink {
    unsigned nbr;
    unsigned bond;
  };
  // An atom's ring links, in the order of its bonds, in m_links from first
  // on; first is kUnreached until they are listed.
  struct RingLinkSpan {
    unsigned first;
    unsigned count;
  };

  // Lists a ring atom's ring links and returns its class. An atom not in a
  // ring has class 0; its links are listed only if a walk reaches it.
  unsigned ReadRingAtom(const XqAtomBase& a, unsigned i) {
    if (!a.IsInRing()) return 0;
    m_atomInRing[i] = 1;
    RingLinkSpan& span = m_spans[i];
    span.first = m_linkCount;
    unsigned doubles = 0;
    const XqBondBase* dbl = nullptr;
    bool dblInRing = false;
    for (const XqBondBase& b : XqBondsOf(a)) {
      const bool ring = b.IsInRing();
      if (ring) m_links[m_linkCount++] = RingLink{b.GetNbr(&a)->GetIndex(), b.GetIndex()};
      if (b.GetOrder() == 2) {
        ++doubles;
        dbl = &b;
        dblInRing = ring;
      }
    }
    span.count = m_linkCount - span.first;
    const unsigned d = a.GetDegree();
    if (d >= 4) return 0;
    const int q = a.GetFormalCharge();
    const unsigned z = a.GetAtomicNum();
    if (z == 6 && q == 0) return NeutralCarbonClass(a, doubles, dbl, dblInRing);
    return RingAtomClassByValence(a, d, q, z);
  }

  RingLinkSpan Links(unsigned i) {
    RingLinkSpan& span = m_spans[i];
    if (span.first == kUnreached) ListRingLinks(i, span);
    return span;
  }
  [[gnu::noinline]] void ListRingLinks(unsigned i, RingLinkSpan& span) {
    span.first = m_linkCount;
    XqAtomBase* w = m_atomAt[i];
    for (XqBondBase& b : XqBondsOf(*w))
      if (b.IsInRing()) m_links[m_linkCount++] = RingLink{b.GetNbr(w)->GetIndex(), b.GetIndex()};
    span.count = m_linkCount - span.first;
  }

  struct Frame {
    unsigned atom;
    unsigned next;  // the next of the atom's ring links to try
    unsigned end;
    unsigned came;  // the bond the walk came by
  };

  // Depth-first walk over ring bonds; each ring closure makes one of its
  // atoms a start atom.
  void MarkStartAtoms() {
    std::vector<Frame>& frames = m_frames;
    frames.clear();
    for (unsigned p = 0; p < m_count; ++p) {
      const unsigned root = m_order[p];
      if (!m_atomInRing[root] || m_states[root] != Unvisited) continue;
      m_states[root] = Visited;
      const RingLinkSpan rootSpan = Links(root);
      frames.push_back(Frame{root, rootSpan.first, rootSpan.first + rootSpan.count, kNoBond});
      while (!frames.empty()) {
        Frame& f = frames.back();
        if (f.next == f.end) {
          frames.pop_back();
          continue;
        }
        const RingLink l = m_links[f.next++];
        if (l.bond == f.came) continue;
        const unsigned atom = f.atom;
        unsigned char& ns = m_states[l.nbr];
        if (ns == Visited) {
          if (m_codes[l.nbr] != 3 && m_codes[atom] != 3 && m_states[atom] != Start) ns = Start;
        } else if (ns == Unvisited) {
          ns = Visited;
          const RingLinkSpan span = Links(l.nbr);
          frames.push_back(Frame{l.nbr, span.first, span.first + span.count, l.bond});
        }
      }
    }
  }

  // Exhaustive walk for rings of up to six atoms; marks every qualifying cycle.
  bool SmallWalk(unsigned qi, unsigned came, unsigned sum, unsigned steps) {
    if (qi == m_start) return sum % 4 == 2;
    if (steps == 0 || m_codes[qi] == 3 || m_states[qi] == Seed) return false;
    unsigned char saved = m_states[qi];
    m_states[qi] = Seed;
    bool any = false;
    const RingLinkSpan span = Links(qi);
    for (unsigned k = span.first, e = span.first + span.count; k != e; ++k) {
      const RingLink l = m_links[k];
      if (l.bond == came) continue;
      if (SmallWalk(l.nbr, l.bond, sum + m_codes[qi], steps - 1)) {
        m_bondMarks[l.bond] = 1;
        any = true;
      }
    }
    m_states[qi] = saved;
    if (any) m_atomMarks[qi] = 1;
    return any;
  }

  void SmallRings() {
    for (unsigned p = 0; p < m_count; ++p) {
      const unsigned si = m_order[p];
      if (m_states[si] != Start) continue;
      m_start = si;
      const RingLinkSpan span = Links(si);
      // The walks leave by every ring bond but the first: a cycle through
      // the start atom takes two of its ring bonds, so one of them is not
      // the first.
      for (unsigned k = span.first + 1, e = span.first + span.count; k < e; ++k) {
        const RingLink l = m_links[k];
        if (SmallWalk(l.nbr, l.bond, m_codes[si], 5)) {
          m_atomMarks[si] = 1;
          m_bondMarks[l.bond] = 1;
        }
      }
    }
    m_start = kNoAtom;
  }

  bool ChooseSeeds() {
    bool any = false;
    for (XqBondBase& b : XqBondsOf(m_mol)) {
      if (!b.IsInRing() || m_bondMarks[b.GetIndex()]) continue;
      unsigned bi = b.GetBeginAtom()->GetIndex();
      unsigned ei = b.GetEndAtom()->GetIndex();
      if (m_codes[bi] == 3 || m_codes[ei] == 3) continue;
      if (m_states[bi] == Seed || m_states[ei] == Seed) continue;
      unsigned seed;
      if (m_atomMarks[bi]) seed = bi;
      else if (m_atomMarks[ei]) seed = ei;
      else if (m_states[bi] == Start) seed = bi;
      else if (m_states[ei] == Start) seed = ei;
      else continue;
      m_states[seed] = Seed;
      any = true;
    }
    return any;
  }

  // One cycle per level: stops at the first qualifying continuation.
  bool LargeWalk(unsigned qi, unsigned came, unsigned sum, unsigned steps) {
    if (qi == m_start) return sum % 4 == 2;
    if (steps == 0 || m_codes[qi] == 3 || m_states[qi] == OnPath) return false;
    const unsigned needed = 4 * qi + (6 - sum % 4) % 4;  // codes summing to 2 at the start
    // Each cut costs a search over the ring atoms: the first steps of a walk
    // go without them (a branch they would cut fails all the same, a few
    // steps later), and most walks of named molecules end within those.
    const bool cut = kWalkBudget - m_budget >= kUncutSteps;
    if (cut) {
      if (m_reach.empty()) ComputeReach(m_reach, false);
      if (m_reach[needed] > steps) return false;
    }
    // A walk that runs out of steps finds no ring: the perception stays
    // polynomial on any input.
    if (m_budget == 0) return false;
    --m_budget;
    ++g_steps;
    if (cut) {
      ComputeReach(m_pathReach, true);
      if (m_pathReach[needed] > steps) return false;
    }
    unsigned char saved = m_states[qi];
    m_states[qi] = OnPath;
    bool found = false;
    const RingLinkSpan span = Links(qi);
    for (unsigned k = span.first, e = span.first + span.count; k != e; ++k) {
      const RingLink l = m_links[k];
      if (l.bond == came) continue;
      if (LargeWalk(l.nbr, l.bond, sum + m_codes[qi], steps - 1)) {
        m_bondMarks[l.bond] = 1;
        found = true;
        break;
      }
    }
    m_states[qi] = saved;
    if (found) m_atomMarks[qi] = 1;
    return found;
  }

  // reach[4 * atom + r]: the fewest steps of a walk from the atom back to
  // the start (not through it, nor through an atom on the path) whose codes,
  // the atom's included and the start's not, sum to r modulo 4. A simple
  // path needs at least as many, so a branch that cannot close in time is
  // cut without changing which cycle the walk finds first. Computed once per
  // start (m_reach, through the atoms on the path: as before the walk) and
  // again at each step (m_pathReach, around them), both only once a walk has
  // taken kUncutSteps: cutting walled-off branches keeps the walk short on
  // closely fused rings (fullerene ions), where it would otherwise try paths
  // in numbers exponential in the ring size.
  void ComputeReach(std::vector<unsigned>& reach, bool aroundPath) {
    reach.assign(4 * static_cast<std::size_t>(m_mol.GetAtomIndexLimit()), kUnreached);
    m_queue.clear();
    const unsigned si = m_start;
    reach[4 * si] = 0;
    m_queue.push_back(4 * si);
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
      const unsigned state = m_queue[head];
      const RingLinkSpan span = Links(state / 4);
      for (unsigned k = span.first; k != span.first + span.count; ++k) {
        const unsigned vi = m_links[k].nbr;
        if (vi == si || m_codes[vi] == 3 || (aroundPath && m_states[vi] == OnPath)) continue;
        const unsigned next = 4 * vi + (state % 4 + m_codes[vi]) % 4;
        if (reach[next] != kUnreached) continue;
        reach[next] = reach[state] + 1;
        m_queue.push_back(next);
      }
    }
  }

  bool FindRings(unsigned pi, unsigned further) {
    bool any = false;
    m_start = pi;
    m_reach.clear();
    const RingLinkSpan span = Links(pi);
    for (unsigned k = span.first, e = span.first + span.count; k != e; ++k) {
      const RingLink l = m_links[k];
      if (m_bondMarks[l.bond]) continue;
      m_budget = kWalkBudget;
      if (LargeWalk(l.nbr, l.bond, m_codes[pi], further)) {
        m_bondMarks[l.bond] = 1;
        m_atomMarks[pi] = 1;
        any = true;
      }
    }
    m_start = kNoAtom;
    return any;
  }

  bool SearchSeeds(unsigned further) {
    bool found = false;
    for (unsigned p = 0; p < m_count; ++p) {
      const unsigned a = m_order[p];
      if (m_states[a] != Seed) continue;
      if (FindRings(a, further)) found = true;
      m_states[a] = Start;
    }
    return found;
  }

  // Steps one walk may take (each costs a search over the ring atoms). The
  // cuts above keep real walks far below it (the longest among the
  // dictionary's and the test names' molecules takes under a hundred).
  static constexpr unsigned long kWalkBudget = 10000;
  // Steps of a walk taken before the cuts: nearly every walk of a named
  // molecule ends within them, and a long walk loses at most about these
  // (times the branching) to a branch that a cut would have ended sooner.
  static constexpr unsigned long kUncutSteps = 32;

  XqMolBase& m_mol;
  std::vector<unsigned> m_reach;  // empty until a walk of this start needs it
  std::vector<unsigned> m_pathReach;
  std::vector<unsigned> m_queue;
  std::vector<Frame> m_frames;
  XqScratchArray<XqAtomBase*> m_atomAt;
  XqScratchArray<unsigned> m_order;  // atom indices in the molecule's order
  unsigned m_count = 0;
  XqScratchArray<RingLinkSpan> m_spans;
  XqScratchArray<RingLink> m_links;  // each atom's links listed once: at most two a bond
  unsigned m_linkCount = 0;
  unsigned long m_budget = 0;
  XqScratchArray<unsigned char> m_codes;
  XqScratchArray<unsigned char> m_atomInRing;
  XqScratchArray<unsigned char> m_atomMarks;
  XqScratchArray<unsigned char> m_bondMarks;
  XqScratchArray<unsigned char> m_states;
  unsigned m_start = kNoAtom;
};

}  // namespace

unsigned XqAromaticAtomClass(const XqAtomBase& atom) {
  if (!atom.IsInRing()) return 0;
  unsigned d = atom.GetDegree();
  if (d >= 4) return 0;
  int q = atom.GetFormalCharge();
  const unsigned z = atom.GetAtomicNum();
  // A neutral carbon, the most common ring atom, is told by its double bond
  // alone; the valence is not needed for it.
  if (z == 6 && q == 0) {
    unsigned doubles = 0;
    XqBondBase* dbl = nullptr;
    for (XqBondBase& b : XqBondsOf(atom)) {
      if (b.GetOrder() == 2) {
        ++doubles;
        dbl = &b;
      }
    }
    return NeutralCarbonClass(atom, doubles, dbl, doubles == 1 && dbl->IsInRing());
  }
  return RingAtomClassByValence(atom, d, q, z);
}

void XqClearAromaticity(XqMolBase& mol) {
  for (XqAtomBase& a : XqAtomsOf(mol)) a.SetAromatic(false);
  for (XqBondBase& b : XqBondsOf(mol)) b.SetAromatic(false);
  mol.SetData(XqMolTag::AromaticityModel, static_cast<const unsigned char*>(nullptr));
}

unsigned long XqLastAromaticWalkSteps() { return g_steps; }

void XqPerceiveAromaticity(XqMolBase& mol, const XqAromaticityModel* model, bool assignAll,
                           unsigned maxRingSize, bool iterate) {
  g_steps = 0;
  if (mol.HasStateFlag(XqMolState::AromaticityPerceived) &&
      mol.GetData<const unsigned char*>(XqMolTag::AromaticityModel) == ModelId(model))
    return;
  mol.SetStateFlag(XqMolState::AromaticityPerceived, true);
  mol.SetData(XqMolTag::AromaticityModel, ModelId(model));
  mol.SetStateFlag(XqMolState::ChiralityPerceived, false);
  if (mol.GetAtomIndexLimit() == 0) return;
  // The search walks ring atoms and ring bonds only: without ring atoms it
  // finds no cycle and would only clear the flags.
  bool anyRingAtom = false;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    if (a.IsInRing()) {
      anyRingAtom = true;
      break;
    }
  }
  if (!anyRingAtom) {
    if (assignAll) {
      for (XqAtomBase& a : XqAtomsOf(mol)) a.SetAromatic(false);
      for (XqBondBase& b : XqBondsOf(mol)) b.SetAromatic(false);
    }
    return;
  }
  AromaticSearch search(mol, *model);
  search.Prune();
  if (maxRingSize == 0) maxRingSize = mol.CountAtoms();
  search.Run(maxRingSize);
  if (iterate) {
    while (search.Recheck()) {
      search.Prune();
      search.ClearMarks();
      search.Run(maxRingSize);
    }
  }
  search.Apply(assignAll);
}

}  // namespace XqChem
