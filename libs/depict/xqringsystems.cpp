// Ring systems without a template: the smallest ring as a regular polygon,
// rings fused to a placed ring on the far side of the shared bond, spiro
// rings in the widest free angle of their spiro atom.
#include <algorithm>
#include <memory>

#include "xqchem/xqmolrange.h"
#include "xqlayoutwork.h"

namespace XqDepict {

using namespace XqChem;

namespace {

// One ring as a cyclic list of atoms, each bonded to the next and the last to the first. At() and
// BondAt() wrap in both directions, so in a six-ring At(-1) is atom 5 and At(6) is atom 0. The
// list must not be empty, because the wrap divides by its size.
struct Ring {
  std::vector<XqAtomBase*> atoms;
  bool placed = false;
  int Count() const { return static_cast<int>(atoms.size()); }
  XqAtomBase* At(int i) const { return atoms[static_cast<std::size_t>((i % Count() + Count()) % Count())]; }
  int PositionOf(const XqAtomBase* a) const {
    for (int i = 0; i < Count(); ++i)
      if (atoms[static_cast<std::size_t>(i)] == a) return i;
    return -1;
  }
  // Bond i joins atoms i and i + 1, and this numbering is what PositionOf() returns for a bond.
  XqBondBase* BondAt(int i) const { return At(i)->GetBond(At(i + 1)); }
  int PositionOf(const XqBondBase* b) const {
    for (int i = 0; i < Count(); ++i)
      if (BondAt(i) == b) return i;
    return -1;
  }
  bool Holds(const XqBondBase* b) const { return PositionOf(b) >= 0; }
  bool Contains(const Ring& other) const {  // every atom of other occurs here
    if (Count() < other.Count()) return false;
    for (XqAtomBase* a : other.atoms)
      if (PositionOf(a) < 0) return false;
    return true;
  }
};

using RingList = std::vector<Ring>;

// The list starts at the lowest atom index and runs towards the lower of its
// two ring neighbours.
void Canonicalise(Ring& r) {
  const int n = r.Count();
  int lo = 0;
  for (int i = 1; i < n; ++i)
    if (r.atoms[static_cast<std::size_t>(i)]->GetIndex() < r.atoms[static_cast<std::size_t>(lo)]->GetIndex()) lo = i;
  const bool forward = r.At(lo + 1)->GetIndex() < r.At(lo - 1)->GetIndex();
  std::vector<XqAtomBase*> out;
  out.reserve(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) out.push_back(r.At(forward ? lo + k : lo - k));
  r.atoms.swap(out);
}

// Breadth-first search from q for the smallest rings that contain the bond q-b; new ones are
// appended to list. While a level is expanded, k is the size of the ring that a step to b would
// close. An atom enters one level only, so each ring neighbour of b closes at most one ring.
void SmallestRingsThrough(const XqMolBase& mol, XqAtomBase* q, XqAtomBase* b, RingList& list) {
  std::vector<XqAtomBase*> pred(mol.GetAtomIndexLimit(), nullptr);
  // Marks q as visited, and ends the walk back along pred at b.
  pred[q->GetIndex()] = b;
  std::vector<XqAtomBase*> level{q}, next;
  unsigned k = 2;
  unsigned closures = 0;
  bool found = false;
  for (;;) {
    next.clear();
    for (XqAtomBase* s : level) {
      for (XqBondBase& bond : XqBondsOf(*s)) {
        if (!bond.IsInRing()) continue;
        XqAtomBase* t = bond.GetNbr(s);
        if (t != b) {
          if (!pred[t->GetIndex()]) {
            pred[t->GetIndex()] = s;
            next.push_back(t);
          }
        } else if (k > 2) {
          Ring r;
          XqAtomBase* a = s;
          while (a && a != b && r.atoms.size() <= k) {
            r.atoms.push_back(a);
            a = pred[a->GetIndex()];
          }
          r.atoms.push_back(b);
          Canonicalise(r);
          ++closures;
          bool known = false;
          // A ring is dropped when it is already listed or when it encloses all atoms of a listed
          // ring.
          for (const Ring& o : list)
            if (o.atoms == r.atoms || r.Contains(o)) {
              known = true;
              break;
            }
          if (!known) {
            list.push_back(std::move(r));
            found = true;
          }
        }
      }
    }
    // A level is finished before stopping, so rings of equal size are all seen. At the bond shared
    // by two fused six-rings both close at k = 6 and the search ends; after a single closure it
    // goes on to larger sizes.
    if (next.empty() || (found && closures > 1)) break;
    level.swap(next);
    ++k;
  }
}

unsigned RingBondCount(const XqAtomBase& a) {
  unsigned n = 0;
  for (XqBondBase& bond : XqBondsOf(a))
    if (bond.IsInRing()) ++n;
  return n;
}

unsigned RingsHolding(const RingList& list, const XqBondBase* e) {
  unsigned n = 0;
  for (const Ring& r : list)
    if (r.Holds(e)) ++n;
  return n;
}

// Extra test for an end p with four ring bonds. The callers pass rings from list that both hold e,
// so a second bond at p common to A and B refuses the fusion.
bool CrowdedFusionPasses(const RingList& list, XqAtomBase* p, const XqBondBase* e, const Ring& A,
                         const Ring& B) {
  for (XqBondBase& g : XqBondsOf(*p)) {
    if (&g == e || !g.IsInRing() || !A.Holds(&g) || !B.Holds(&g)) continue;
    unsigned holding = 0;
    for (const Ring& r : list) {
      if (!r.Holds(&g)) continue;
      ++holding;
      if (r.Holds(e)) return false;
    }
    if (holding >= 2) return false;
  }
  return true;
}

// Returns the first bond in A's order that B also holds and whose ends each have three or four
// ring bonds, or null when there is none.
XqBondBase* FusionBond(const RingList& list, const Ring& A, const Ring& B) {
  for (int i = 0; i < A.Count(); ++i) {
    XqAtomBase* p = A.At(i);
    XqAtomBase* q = A.At(i + 1);
    const unsigned cp = RingBondCount(*p), cq = RingBondCount(*q);
    if ((cp != 3 && cp != 4) || (cq != 3 && cq != 4)) continue;
    XqBondBase* e = p->GetBond(q);
    if (!e || !B.Holds(e)) continue;
    if (cp == 4 && !CrowdedFusionPasses(list, p, e, A, B)) continue;
    if (cq == 4 && !CrowdedFusionPasses(list, q, e, A, B)) continue;
    return e;
  }
  return nullptr;
}

// Fills the unset (negative) slots of the ring with regular polygon angles and leaves the set ones
// alone. From the previous to the next neighbour the slot angle grows by the inner angle when o is
// 1, otherwise by its complement to a full turn: 120 or 240 degrees for a six-ring.
void PolygonAngles(XqLayoutWork& w, Ring& R, int o) {
  const int n = R.Count();
  const float c = kTwoPi / static_cast<float>(n);
  const float d = o == 1 ? kPi - c : kPi + c;
  for (int i = 0; i < n; ++i) {
    const unsigned a = R.At(i)->GetIndex();
    float& P = w.Slot(a, R.At(i - 1)->GetIndex());
    float& N = w.Slot(a, R.At(i + 1)->GetIndex());
    if (P < 0.0f && N < 0.0f) {
      P = 0.0f;
      N = d;
    } else if (N < 0.0f) {
      N = XqReduceAngle(P + d);
    } else if (P < 0.0f) {
      P = XqReduceAngle(N - d);
    }
  }
  R.placed = true;
}

// Depth-first placement of the rings fused to the placed ring ai. PolygonAngles sets placed before
// the recursion, which therefore ends.
void FusedPropagation(XqLayoutWork& w, RingList& list, std::size_t ai, int o) {
  for (std::size_t bi = 0; bi < list.size(); ++bi) {
    if (list[bi].placed) continue;
    XqBondBase* e = FusionBond(list, list[ai], list[bi]);
    if (!e) continue;
    const int i = list[ai].PositionOf(e);
    const int j = list[bi].PositionOf(e);
    const bool fa = e->GetBeginAtom() == list[ai].At(i);
    const bool fb = e->GetBeginAtom() == list[bi].At(j);
    // Rings on opposite sides of a bond run along it in opposite directions when they turn the
    // same way, so the turn flips if both lists run the same way. With A's shared bond at 120
    // degrees on a six-ring atom, B's other bond lands at 240 in either case.
    const int ob = (fa != fb) ? o : 1 - o;
    PolygonAngles(w, list[bi], ob);
    const unsigned x = e->GetBeginIndex(), y = e->GetEndIndex();
    XqApplyFusionSubstituentRule(w, x, y);
    XqApplyFusionSubstituentRule(w, y, x);
    FusedPropagation(w, list, bi, ob);
  }
}

// The shared atom must have exactly four ring bonds, two for each ring and none in common.
XqAtomBase* SpiroAtom(const Ring& A, const Ring& B) {
  for (XqAtomBase* s : A.atoms) {
    if (RingBondCount(*s) != 4 || B.PositionOf(s) < 0) continue;
    const int pa = A.PositionOf(s), pb = B.PositionOf(s);
    XqBondBase* a1 = s->GetBond(A.At(pa - 1));
    XqBondBase* a2 = s->GetBond(A.At(pa + 1));
    XqBondBase* b1 = s->GetBond(B.At(pb - 1));
    XqBondBase* b2 = s->GetBond(B.At(pb + 1));
    if (a1 != b1 && a1 != b2 && a2 != b1 && a2 != b2) return s;
  }
  return nullptr;
}

// Repeats until a pass places nothing, since a ring may hang on one that was itself placed late.
// Each new ring first pulls in its fused neighbours.
void SpiroPropagation(XqLayoutWork& w, RingList& list) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (std::size_t bi = 0; bi < list.size(); ++bi) {
      if (list[bi].placed) continue;
      for (std::size_t ai = 0; ai < list.size() && !list[bi].placed; ++ai) {
        if (!list[ai].placed) continue;
        XqAtomBase* s = SpiroAtom(list[ai], list[bi]);
        if (!s) continue;
        const unsigned si = s->GetIndex();
        float u, v;
        XqFindFreeAngle(w.atoms[si].degree, w.Slots(si), -1.0f, u, v);
        Ring& B = list[bi];
        const int p = B.PositionOf(s);
        float& tr = w.Slot(si, B.At(p - 1)->GetIndex());
        float& tt = w.Slot(si, B.At(p + 1)->GetIndex());
        // A slot that already has a direction is kept, and the ring merely counts as placed.
        if (tr >= 0.0f || tt >= 0.0f) {
          B.placed = true;
        } else {
          const float b = kPi - kTwoPi / static_cast<float>(B.Count());
          // The ring's two bonds sit evenly about the middle of the gap u to v. For a six-ring in
          // a gap from 120 to 360 degrees they get 180 and 300, exactly the step that
          // PolygonAngles adds for o = 1.
          tr = XqReduceAngle((u + v - b) * 0.5f);
          tt = XqReduceAngle((u + v + b) * 0.5f);
          PolygonAngles(w, B, 1);
        }
        FusedPropagation(w, list, bi, 1);
        changed = true;
      }
    }
  }
}

// Depth-first walk that takes each ring bond once. A bond to an atom already marked closes a
// cycle, and only such bonds are searched for rings.
void RingWalk(XqLayoutWork& w, XqAtomBase* p, RingList& list) {
  for (XqBondBase& bond : XqBondsOf(*p)) {
    if (!bond.IsInRing()) continue;
    XqBondRecord& br = w.bonds[bond.GetIndex()];
    if (br.walkMark) continue;
    br.walkMark = 1;
    XqAtomBase* t = bond.GetNbr(p);
    XqAtomRecord& tr = w.atoms[t->GetIndex()];
    if (!tr.mark) {
      tr.mark = 1;
      RingWalk(w, t, list);
    } else {
      SmallestRingsThrough(w.mol, p, t, list);
    }
  }
}

}  // namespace

// Points the substituent of a away from its fusion partner f: a shared bond at 120 degrees gives
// 300. Atoms with fewer than four bonds are left as they are, and f must be a neighbour whose slot
// is already set.
void XqApplyFusionSubstituentRule(XqLayoutWork& w, unsigned a, unsigned f) {
  XqAtomRecord& r = w.atoms[a];
  if (r.degree < 4) return;
  const int s = w.SlotOf(a, f);
  if (s < 0) return;
  r.freeDir = XqReduceAngle(w.slots[r.first + s] + kPi);
  if (r.degree == 4) r.crossKind = 1;
}

void XqRingSystemStage(XqLayoutWork& w) {
  for (XqAtomBase* atom : w.order) {
    XqAtomRecord& r = w.atoms[atom->GetIndex()];
    // Atoms marked by XqRingTemplateStage already have their geometry and are skipped.
    if (!atom->IsInRing() || r.mark) continue;
    r.mark = 1;
    RingList list;
    RingWalk(w, atom, list);
    if (list.empty()) continue;
    std::size_t smallest = 0;
    for (std::size_t i = 1; i < list.size(); ++i)
      if (list[i].Count() < list[smallest].Count()) smallest = i;
    PolygonAngles(w, list[smallest], 1);
    FusedPropagation(w, list, smallest, 1);
    // Spiro rings come last because the free angle at their atom depends on the slots filled
    // before.
    SpiroPropagation(w, list);
  }
}

bool XqIsOrthoFusionBond(XqMolBase& mol, XqBondBase& e) {
  RingList list;
  XqAtomBase* a = e.GetBeginAtom();
  XqAtomBase* b = e.GetEndAtom();
  // Rings through e alone are not enough: FusionBond also weighs the rings at the neighbouring
  // bonds, so those of every ring bond at both ends are added.
  SmallestRingsThrough(mol, a, b, list);
  for (XqAtomBase* end : {a, b})
    for (XqBondBase& g : XqBondsOf(*end))
      if (g.IsInRing()) SmallestRingsThrough(mol, end, g.GetNbr(end), list);
  if (RingsHolding(list, &e) != 2) return false;
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      if (FusionBond(list, list[j], list[i]) == &e) return true;
  return false;
}

}  // namespace XqDepict
