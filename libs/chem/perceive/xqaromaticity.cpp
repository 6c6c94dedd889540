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

class AromaticSearch {
 public:
  enum : unsigned char { Unvisited = 0, Visited = 1, Start = 2, Seed = 3, OnPath = 4 };

  AromaticSearch(XqMolBase& mol, const XqAromaticityModel& model)
      : m_mol(mol),
        m_atomAt(mol.GetAtomIndexLimit(), nullptr),
        m_codes(mol.GetAtomIndexLimit(), 3),
        m_atomMarks(mol.GetAtomIndexLimit(), 0),
        m_bondMarks(mol.GetBondIndexLimit(), 0),
        m_states(mol.GetAtomIndexLimit(), 0) {
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      m_codes[a.GetIndex()] = model.codes[XqAromaticAtomClass(a)];
      m_atomAt[a.GetIndex()] = &a;
    }
  }

  void Prune() {
    for (XqAtomBase& a : XqAtomsOf(m_mol)) {
      XqAtomBase* atom = &a;
      while (atom && m_codes[atom->GetIndex()] != 3) {
        unsigned count = 0;
        XqAtomBase* last = nullptr;
        for (XqBondBase& b : XqBondsOf(*atom)) {
          if (!b.IsInRing()) continue;
          XqAtomBase* nbr = b.GetNbr(atom);
          if (m_codes[nbr->GetIndex()] != 3) {
            ++count;
            last = nbr;
          }
        }
        if (count >= 2) break;
        m_codes[atom->GetIndex()] = 3;
        atom = count == 1 ? last : nullptr;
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
  struct Frame {
    XqIterRange<XqBondBase> bonds;  // the bonds still to try
    XqAtomBase* atom;
    XqBondBase* came;
  };

  // Depth-first walk over ring bonds; each ring closure makes one of its
  // atoms a start atom.
  void MarkStartAtoms() {
    std::vector<Frame> frames;
    frames.reserve(16);
    for (XqAtomBase& root : XqAtomsOf(m_mol)) {
      if (!root.IsInRing() || m_states[root.GetIndex()] != Unvisited) continue;
      m_states[root.GetIndex()] = Visited;
      frames.push_back(Frame{XqBondsOf(root), &root, nullptr});
      while (!frames.empty()) {
        Frame& f = frames.back();
        if (f.bonds.Empty()) {
          frames.pop_back();
          continue;
        }
        XqBondBase& b = f.bonds.Front();
        f.bonds.PopFront();
        if (&b == f.came || !b.IsInRing()) continue;
        XqAtomBase* atom = f.atom;
        XqAtomBase* nbr = b.GetNbr(atom);
        unsigned char& ns = m_states[nbr->GetIndex()];
        if (ns == Visited) {
          if (m_codes[nbr->GetIndex()] != 3 && m_codes[atom->GetIndex()] != 3 &&
              m_states[atom->GetIndex()] != Start)
            ns = Start;
        } else if (ns == Unvisited) {
          ns = Visited;
          frames.push_back(Frame{XqBondsOf(*nbr), nbr, &b});
        }
      }
    }
  }

  // Exhaustive walk for rings of up to six atoms; marks every qualifying cycle.
  bool SmallWalk(XqAtomBase& q, const XqBondBase* came, unsigned sum, unsigned steps) {
    if (&q == m_start) return sum % 4 == 2;
    unsigned qi = q.GetIndex();
    if (steps == 0 || m_codes[qi] == 3 || m_states[qi] == Seed) return false;
    unsigned char saved = m_states[qi];
    m_states[qi] = Seed;
    bool any = false;
    for (XqBondBase& b : XqBondsOf(q)) {
      if (&b == came || !b.IsInRing()) continue;
      if (SmallWalk(*b.GetNbr(&q), &b, sum + m_codes[qi], steps - 1)) {
        m_bondMarks[b.GetIndex()] = 1;
        any = true;
      }
    }
    m_states[qi] = saved;
    if (any) m_atomMarks[qi] = 1;
    return any;
  }

  void SmallRings() {
    for (XqAtomBase& s : XqAtomsOf(m_mol)) {
      unsigned si = s.GetIndex();
      if (m_states[si] != Start) continue;
      m_start = &s;
      bool first = true;
      for (XqBondBase& b : XqBondsOf(s)) {
        if (!b.IsInRing()) continue;
        if (first) {
          first = false;
          continue;
        }
        if (SmallWalk(*b.GetNbr(&s), &b, m_codes[si], 5)) {
          m_atomMarks[si] = 1;
          m_bondMarks[b.GetIndex()] = 1;
        }
      }
    }
    m_start = nullptr;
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
  bool LargeWalk(XqAtomBase& q, const XqBondBase* came, unsigned sum, unsigned steps) {
    if (&q == m_start) return sum % 4 == 2;
    unsigned qi = q.GetIndex();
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
    for (XqBondBase& b : XqBondsOf(q)) {
      if (&b == came || !b.IsInRing()) continue;
      if (LargeWalk(*b.GetNbr(&q), &b, sum + m_codes[qi], steps - 1)) {
        m_bondMarks[b.GetIndex()] = 1;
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
    const unsigned si = m_start->GetIndex();
    reach[4 * si] = 0;
    m_queue.push_back(4 * si);
    for (std::size_t head = 0; head < m_queue.size(); ++head) {
      const unsigned state = m_queue[head];
      const RingNbrSpan span = RingNbrs(state / 4);
      for (unsigned k = span.first; k != span.first + span.count; ++k) {
        const unsigned vi = m_ringNbrList[k];
        if (vi == si || m_codes[vi] == 3 || (aroundPath && m_states[vi] == OnPath)) continue;
        const unsigned next = 4 * vi + (state % 4 + m_codes[vi]) % 4;
        if (reach[next] != kUnreached) continue;
        reach[next] = reach[state] + 1;
        m_queue.push_back(next);
      }
    }
  }

  // The ring neighbours of an atom by index, in the order of its bonds,
  // listed in m_ringNbrList on the first visit: the reach searches read them
  // at every step of a long walk, and ring flags do not change meanwhile.
  struct RingNbrSpan {
    unsigned first = kUnreached;
    unsigned count = 0;
  };
  RingNbrSpan RingNbrs(unsigned i) {
    if (m_ringNbrSpans.empty()) m_ringNbrSpans.resize(m_mol.GetAtomIndexLimit());
    RingNbrSpan& span = m_ringNbrSpans[i];
    if (span.first == kUnreached) ListRingNbrs(i, span);
    return span;
  }
  [[gnu::noinline]] void ListRingNbrs(unsigned i, RingNbrSpan& span) {
    span.first = static_cast<unsigned>(m_ringNbrList.size());
    XqAtomBase* w = m_atomAt[i];
    XqIterRange<XqBondBase> bonds = XqBondsOf(*w);
    for (; !bonds.Empty(); bonds.PopFront()) {
      XqBondBase& b = bonds.Front();
      if (b.IsInRing()) m_ringNbrList.push_back(b.GetNbr(w)->GetIndex());
    }
    span.count = static_cast<unsigned>(m_ringNbrList.size()) - span.first;
  }

  bool FindRings(XqAtomBase& p, unsigned further) {
    bool any = false;
    unsigned pi = p.GetIndex();
    m_start = &p;
    m_reach.clear();
    for (XqBondBase& b : XqBondsOf(p)) {
      if (!b.IsInRing() || m_bondMarks[b.GetIndex()]) continue;
      m_budget = kWalkBudget;
      if (LargeWalk(*b.GetNbr(&p), &b, m_codes[pi], further)) {
        m_bondMarks[b.GetIndex()] = 1;
        m_atomMarks[pi] = 1;
        any = true;
      }
    }
    m_start = nullptr;
    return any;
  }

  bool SearchSeeds(unsigned further) {
    bool found = false;
    for (XqAtomBase& a : XqAtomsOf(m_mol)) {
      if (m_states[a.GetIndex()] != Seed) continue;
      if (FindRings(a, further)) found = true;
      m_states[a.GetIndex()] = Start;
    }
    return found;
  }

  static constexpr unsigned kUnreached = ~0u;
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
  std::vector<RingNbrSpan> m_ringNbrSpans;  // empty until a reach search needs it
  std::vector<unsigned> m_ringNbrList;
  XqScratchArray<XqAtomBase*> m_atomAt;
  unsigned long m_budget = 0;
  XqScratchArray<unsigned char> m_codes;
  XqScratchArray<unsigned char> m_atomMarks;
  XqScratchArray<unsigned char> m_bondMarks;
  XqScratchArray<unsigned char> m_states;
  XqAtomBase* m_start = nullptr;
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
    if (doubles != 1) return 0;
    if (dbl->IsInRing()) return 1;
    return dbl->GetNbr(&atom)->GetAtomicNum() == 6 ? 2 : 3;
  }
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
    case 33:
      return (q == 0 && v == 3 && d == 3) ? 30 : 0;
    default:
      return 0;
  }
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
