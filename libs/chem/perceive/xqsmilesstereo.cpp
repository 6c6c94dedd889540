// SMILES stereo output: tetrahedral marks from the walk order and "/" "\"
// directions on the single bonds around stereo double bonds.
#include <algorithm>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmileswriterstate.h"
#include "xqstereopred.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

// Works out the stereo marks for written SMILES, once the walk has numbered atoms and bonds.
// AssignAtomStereo turns the order in which a centre's neighbours are written into a chirality
// value in the atom's record. AssignBondDirections runs depth-first walks that store slash
// directions in the bond records; a direction set for one double bond is the starting point for
// the next, so those records are state shared along the walk. The free functions decide which
// bonds may carry marks, and the predicates wrap the test for specified stereo.
XqHasAtomStereoSpecified::~XqHasAtomStereoSpecified() = default;
bool XqHasAtomStereoSpecified::operator()(const XqAtomBase& atom) const {
  return atom.HasStereoSpecified(kind);
}
XqHasAtomStereoSpecified* XqHasAtomStereoSpecified::CreateCopy() const {
  return new XqHasAtomStereoSpecified(kind);
}
XqHasBondStereoSpecified::~XqHasBondStereoSpecified() = default;
bool XqHasBondStereoSpecified::operator()(const XqBondBase& bond) const {
  return bond.HasStereoSpecified(kind);
}
XqHasBondStereoSpecified* XqHasBondStereoSpecified::CreateCopy() const {
  return new XqHasBondStereoSpecified(kind);
}

void XqSmilesWriterState::AssignAtomStereo(const XqMolBase& mol) {
  struct Entry {
    XqAtomBase* atom;
    long long key;
  };
  std::vector<Entry> entries;
  std::vector<XqAtomBase*> list;
  for (const XqAtomBase& a : XqAtomsOf(mol)) {
    if (!a.HasStereoSpecified(65)) continue;
    entries.clear();
    const XqSmilesAtomRecord& ar = Atom(&a);
    for (const XqBondBase& b : XqBondsOf(a)) {
      const XqSmilesBondRecord& br = Bond(&b);
      if (br.walkNumber <= 0) continue;
      XqAtomBase* n = b.GetNbr(&a);
      long long key = br.walkNumber - 1;
      // Bonds walked outwards to a later atom sort after the rest, so the preceding atom and ring
      // closures come before the branches, as SMILES reads them. With bondLimit 10, an outward
      // bond with walk number 3 gets key 22, while a ring closure with number 7 keeps key 6.
      if (br.walkOrigin == static_cast<int>(a.GetIndex()) && Atom(n).walkNumber > ar.walkNumber)
        key += 2LL * bondLimit;
      entries.push_back({n, key});
    }
    if (entries.size() < 2) continue;
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& x, const Entry& y) { return x.key < y.key; });
    list.clear();
    for (const Entry& e : entries) list.push_back(e.atom);
    bool root = IsWalkRoot(a);
    bool inserted = false;
    for (const XqBondBase& b : XqBondsOf(a)) {
      XqAtomBase* n = b.GetNbr(&a);
      if (Bond(&b).walkNumber >= 0 || n->GetAtomicNum() != 1) continue;
      // A hydrogen on a bond with a negative walk number counts as first when the atom begins the
      // walk, otherwise as next after the preceding atom. The test for two entries above keeps
      // begin() + 1 valid.
      list.insert(root ? list.begin() : list.begin() + 1, n);
      inserted = true;
      break;
    }
    unsigned value = a.GetStereo(list, 57);
    if (value != 2 && value != 3) continue;
    // A counted hydrogen is not in the list. At a root it is read before the neighbours, elsewhere
    // second; the two orders differ by one swap, which exchanges 2 and 3.
    if (!inserted && a.GetImplicitHCount() == 1 && root) value = value == 2 ? 3 : 2;
    Atom(&a).chirality = static_cast<int>(value);
  }
}

// Only a plain single bond carries a direction mark (/ or \ ) : the mark
// replaces the bond's own symbol, so on a triple, quadruple or aromatic bond
// the order would be lost, and between two aromatic atoms the marked bond
// would read as aromatic.
bool XqTakesDirectionMark(const XqBondBase& b) {
  return b.GetOrder() == 1 && !b.IsAromatic() &&
         !(b.GetBeginAtom()->IsAromatic() && b.GetEndAtom()->IsAromatic());
}

// Lets the aromatic ring bond e carry the mark at x for d, a bond outside rings. This is a last
// resort: one other plain single bond at x rules it out.
bool XqTakesRingDirectionMark(const XqBondBase& e, const XqAtomBase& x, const XqBondBase& d) {
  if (&e == &d || !e.IsAromatic() || !e.IsInRing() || d.IsInRing() || d.IsAromatic()) return false;
  if (!e.GetBeginAtom()->IsAromatic() || !e.GetEndAtom()->IsAromatic()) return false;
  for (const XqBondBase& b : XqBondsOf(x))
    if (&b != &d && XqTakesDirectionMark(b)) return false;
  return true;
}

bool XqTakesDirectionMark(const XqBondBase& e, const XqAtomBase& x, const XqBondBase& d,
                          bool ringMarks) {
  return XqTakesDirectionMark(e) || (ringMarks && XqTakesRingDirectionMark(e, x, d));
}

bool XqSmilesWriterState::TakesMark(const XqBondBase& e, const XqAtomBase& x,
                                    const XqBondBase& d) const {
  return XqTakesDirectionMark(e, x, d, RingMarks());
}

namespace {
// A direction mark needs a written bond on each side: a hydrogen counted on
// the atom is not written as a bond and cannot carry one.
bool HasMarkableBond(const XqAtomBase& atom, const XqBondBase& dbl, bool ringMarks) {
  for (const XqBondBase& b : XqBondsOf(atom))
    if (&b != &dbl && XqTakesDirectionMark(b, atom, dbl, ringMarks)) return true;
  return false;
}
}  // namespace

bool XqIsWrittenStereoDoubleBond(const XqBondBase& b, bool ringMarks) {
  return b.HasStereoSpecified(64) && XqDoubleBondTakesMarks(b, ringMarks);
}

// Both ends must pass, since marks on one side alone say nothing. In C=CF without explicit
// hydrogens the left carbon has no second bond to mark, so the answer is false.
bool XqDoubleBondTakesMarks(const XqBondBase& b, bool ringMarks) {
  if (b.GetOrder() != 2) return false;
  const XqAtomBase* p = b.GetBeginAtom();
  const XqAtomBase* q = b.GetEndAtom();
  if (!XqHasSingleBondOrHydrogen(*p) || !XqHasSingleBondOrHydrogen(*q)) return false;
  if (!HasMarkableBond(*p, b, ringMarks) || !HasMarkableBond(*q, b, ringMarks)) return false;
  // Ring bonds qualify only from a smallest ring of 8 upwards.
  if (b.IsInRing() && XqBondSmallestRingSize(b) <= 7) return false;
  return p->GetDegree() <= 3 && q->GetDegree() <= 3;
}

// Starting from each atom not yet seen covers separate fragments and also atoms cut off when a
// walk gave up. Results are ignored: a failed start leaves its remaining bonds unseen, open to a
// later walk.
void XqSmilesWriterState::AssignBondDirections(const XqMolBase&) {
  std::vector<unsigned char> atomSeen(atomLimit, 0), bondSeen(bondLimit, 0);
  for (unsigned i = 0; i < orderCount; ++i)
    if (!atomSeen[order[i]->GetIndex()]) DirectBondsFrom(order[i], atomSeen, bondSeen);
}

bool XqSmilesWriterState::DirectBondsFrom(const XqAtomBase* origin, std::vector<unsigned char>& atomSeen,
                                          std::vector<unsigned char>& bondSeen) {
  // Of the bonds at x that already have a direction, takes the one to the neighbour of highest
  // class; the first wins a tie, and null means none is directed yet.
  auto choose = [this](const XqAtomBase* x, const XqBondBase* dbl) -> const XqBondBase* {
    const XqBondBase* best = nullptr;
    for (const XqBondBase& b : XqBondsOf(*x)) {
      if (&b == dbl || Bond(&b).direction == XqSmilesDirection::None) continue;
      if (!best || Atom(b.GetNbr(x)).classIndex > Atom(best->GetNbr(x)).classIndex) best = &b;
    }
    return best;
  };
  // Two substituents on the same end lie on opposite sides, so the other markable bonds at x get
  // the reverse of d, both seen from x.
  auto opposite = [this](const XqBondBase* d, const XqBondBase* dbl, const XqAtomBase* x) {
    int v = XqSmilesOtherDirection(DirectionSeenFrom(*d, x));
    for (const XqBondBase& b : XqBondsOf(*x))
      if (&b != dbl && &b != d && TakesMark(b, *x, *dbl) && MayMark(b))
        SetDirectionSeenFrom(b, x, v);
  };
  // Carries the direction of d across the double bond to the markable bonds at y. Each direction
  // is seen from its own double-bond atom, so equal ones mean the same side. In F/C=C/F the first
  // is a backslash seen from its carbon and the second a slash: opposite sides. Stereo value 4
  // therefore reverses the direction, and other values keep it.
  auto transfer = [this](const XqBondBase* d, const XqBondBase* dbl, const XqAtomBase* y) {
    const XqAtomBase* n = dbl->GetNbr(y);
    XqAtomBase* s = d->GetNbr(n);
    int v = DirectionSeenFrom(*d, n);
    std::vector<XqAtomBase*> pair(2);
    for (const XqBondBase& q : XqBondsOf(*y)) {
      if (&q == dbl || !TakesMark(q, *y, *dbl) || !MayMark(q)) continue;
      pair[0] = s;
      pair[1] = q.GetNbr(y);
      int w = v;
      if (dbl->GetStereo(pair, 64) == 4) w = XqSmilesOtherDirection(w);
      SetDirectionSeenFrom(q, y, w);
    }
  };
  // Used when neither end has a direction yet, so the choice is free: the bond walked first gets a
  // backslash seen from x, which reads as a slash when written towards x, as in F/C. A second bond
  // gets the reverse. Null means no bond here can be marked.
  auto startDirections = [this](const XqBondBase* dbl, const XqAtomBase* x) -> const XqBondBase* {
    const XqBondBase* s1 = nullptr;
    const XqBondBase* s2 = nullptr;
    for (const XqBondBase& b : XqBondsOf(*x)) {
      if (&b == dbl || !TakesMark(b, *x, *dbl) || !MayMark(b) ||
          Bond(&b).walkOrigin == XqSmilesWalkOrigin::FoldedHydrogen)
        continue;
      if (!s1) s1 = &b;
      s2 = &b;
    }
    if (!s1) return nullptr;
    if (s1 == s2) {
      SetDirectionSeenFrom(*s1, x, XqSmilesDirection::Backslash);
      return s1;
    }
    const XqBondBase* first = Bond(s1).walkNumber < Bond(s2).walkNumber ? s1 : s2;
    const XqBondBase* other = first == s1 ? s2 : s1;
    SetDirectionSeenFrom(*first, x, XqSmilesDirection::Backslash);
    SetDirectionSeenFrom(*other, x, XqSmilesDirection::Slash);
    return first;
  };

  // Depth-first over bonds with an explicit stack (chains may be long).
  struct Frame {
    const XqAtomBase* atom;
    std::vector<const XqBondBase*> pending;
    std::size_t next;
    const XqBondBase* via;  // bond by which the walk reached the atom
  };
  std::vector<Frame> stack;
  // Each finished frame overwrites this, so the value returned is that of the origin's own frame;
  // a failure deeper down does not fail its parent.
  bool result = true;
  auto enter = [&](const XqAtomBase* a, const XqBondBase* via) {
    atomSeen[a->GetIndex()] = 1;
    Frame f{a, {}, 0, via};
    if (!a->IsHydrogen()) {
      for (const XqBondBase& b : XqBondsOf(*a))
        if (!bondSeen[b.GetIndex()]) f.pending.push_back(&b);
      // Walk order makes directions spread the way the text is written. Hydrogens get no pending
      // bonds, so the walk turns back there.
      std::stable_sort(f.pending.begin(), f.pending.end(),
                       [this](const XqBondBase* x, const XqBondBase* y) {
                         return Bond(x).walkNumber < Bond(y).walkNumber;
                       });
    }
    stack.push_back(std::move(f));
  };
  // Leaves the top frame with its result; a failed atom takes the
  // direction off the bond that led to it.
  auto leave = [&](bool ok) {
    const XqBondBase* via = stack.back().via;
    stack.pop_back();
    if (!ok && via) Bond(via).direction = XqSmilesDirection::None;
    result = ok;
  };
  enter(origin, nullptr);
  while (!stack.empty()) {
    // The reference dies when enter or leave changes the stack, so atom and bond are copied out
    // before either call.
    Frame& f = stack.back();
    if (f.next == f.pending.size()) {
      leave(true);
      continue;
    }
    const XqAtomBase* a = f.atom;
    const XqBondBase* b = f.pending[f.next++];
    // In a ring, the bond may have been walked from its other end since this frame listed it.
    if (bondSeen[b->GetIndex()]) continue;
    if (WritesBondStereo(*b)) {
      const XqAtomBase* p = b->GetBeginAtom();
      const XqAtomBase* q = b->GetEndAtom();
      const XqAtomBase* nearAtom = Atom(p).walkNumber <= Atom(q).walkNumber ? p : q;
      const XqAtomBase* farAtom = nearAtom == p ? q : p;
      const XqBondBase* fb = choose(nearAtom, b);
      const XqBondBase* eb = choose(farAtom, b);
      // Directions reached both ends by separate routes and may contradict each other, so none is
      // changed here; the frame fails and its remaining bonds are dropped.
      if (fb && eb) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "bond stereochemistry may be assigned incorrectly for molecule %s",
            molecule->GetTitle());
        leave(false);
        continue;
      }
      // In C/C=C/C=C/C the middle single bond is directed for the first double bond. The second
      // finds it here and builds on it, so one mark serves both.
      if (fb) {
        opposite(fb, b, nearAtom);
        transfer(fb, b, farAtom);
      } else if (eb) {
        opposite(eb, b, farAtom);
        transfer(eb, b, nearAtom);
      } else {
        const XqBondBase* g = startDirections(b, nearAtom);
        if (!g) {
          leave(false);
          continue;
        }
        transfer(g, b, farAtom);
      }
    }
    // Marking before entering keeps the neighbour from listing this bond and walking back over it.
    bondSeen[b->GetIndex()] = 1;
    enter(b->GetNbr(a), b);
  }
  return result;
}

}  // namespace XqChem
