// Match-time decisions of the primitives that one atom or bond alone cannot
// settle: tetrahedral stereo, cis/trans stereo and terminal atoms.
#include <algorithm>
#include <vector>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqstereorefnbr.h"
#include "xqchem/xqsubsearchimpl.h"

namespace XqChem {

namespace {

using Tri = XqTriState;

// Evaluates a tree with And, Or and Not in three-valued logic (both children,
// the right one first); special(e) decides the primitives it knows and
// answers null for the others, which are evaluated on the placed target
// object (unknown when nothing is placed).
template <class T, class Special>
const Tri* Evaluate(const XqExprBase* e, const T* target, Special& special) {
  // A missing expression is false here, while the matcher's own Passes lets one through.
  if (!e) return &Tri::False;
  switch (e->GetType()) {
    case XqExprType::And: {
      auto* b = static_cast<const XqBinaryExpr*>(e);
      // Both sides run even if one settles the result, and the order counts: special may have side
      // effects, as the terminal-atom primitive claims neighbours while it is evaluated.
      const Tri* r = Evaluate(b->GetRight(), target, special);
      const Tri* l = Evaluate(b->GetLeft(), target, special);
      return l->And(*r);
    }
    case XqExprType::Or: {
      auto* b = static_cast<const XqBinaryExpr*>(e);
      const Tri* r = Evaluate(b->GetRight(), target, special);
      const Tri* l = Evaluate(b->GetLeft(), target, special);
      return l->Or(*r);
    }
    case XqExprType::Not:
      return Evaluate(static_cast<const XqNotExpr*>(e)->GetChild(), target, special)->Not();
    default:
      if (const Tri* r = special(e)) return r;
      return target ? e->IsEquivalent(target) : &Tri::Unknown;
  }
}

const XqAtomBase* Placed(const XqAtomBase* const* atomMap, const XqAtomBase* patternAtom) {
  return atomMap[patternAtom->GetIndex()];
}

bool Contains(const std::vector<XqAtomBase*>& list, const XqAtomBase* a) {
  return std::find(list.begin(), list.end(), a) != list.end();
}

// Tetrahedral parity of one pattern atom against its target.
struct AtomStereo {
  const XqAtomBase* q;
  const XqAtomBase* const* atomMap;

  const Tri* operator()(const XqExprBase* e) const {
    if (e->GetType() != XqExprType::Stereo) return nullptr;
    const int v = static_cast<const XqStereoExpr*>(e)->GetValue();
    const XqAtomBase* t = Placed(atomMap, q);
    // True here, and below where too few neighbours are known, means not decided against, so the
    // search may go on.
    if (!t) return &Tri::True;
    if (!t->HasStereoSpecified(XqMolTag::AtomStereo)) return &Tri::False;
    std::vector<XqAtomBase*> list;
    bool missing = false, flip = false;
    for (XqAtomBase& n : XqNbrsOf(*q)) {
      if (const XqAtomBase* placed = Placed(atomMap, &n)) {
        list.push_back(const_cast<XqAtomBase*>(placed));
      } else {
        missing = true;
        // An unplaced neighbour is treated as standing last. Moving it there from place 0 takes
        // three swaps and from place 2 one, both odd, so the parity turns over; from place 1 it
        // takes two and nothing changes.
        if (list.size() == 0 || list.size() == 2) flip = true;
      }
    }
    if (missing && list.size() < 3) return &Tri::True;
    // No pattern neighbour is missing at this point, so the pattern has just two. A hydrogen of
    // the target fills in at the second place.
    if (list.size() == 2) {
      for (XqAtomBase& n : XqNbrsOf(*t))
        if (n.IsHydrogen() && !Contains(list, &n)) {
          list.insert(list.begin() + 1, &n);
          break;
        }
    }
    if (list.size() < 3) return &Tri::True;
    // Three of four neighbours: the remaining one stands last, the position
    // the flip flag above assumes for an unplaced neighbour.
    if (list.size() == 3 && t->GetExplicitDegree() == 4) {
      for (XqAtomBase& n : XqNbrsOf(*t))
        if (!Contains(list, &n)) {
          list.push_back(&n);
          break;
        }
    }
    const unsigned s = t->GetStereo(list, XqMolTag::AtomStereo);
    const bool same = s == static_cast<unsigned>(v);
    // With flip set, the target must show a parity other than the one asked for.
    return XqTriOf(flip ? !same : same);
  }
};

// Shortest ring path (at most 7 atoms) between the ends of tb that avoids tb.
struct RingPath {
  const XqAtomBase* goal;
  std::vector<char> bondUsed;
  std::vector<const XqAtomBase*> path, best;
  // An exclusive bound: paths of up to 7 atoms pass, and a path that is kept lowers it, so only
  // strictly shorter ones replace best. In a lone 8-membered ring the walk stops at 7 atoms and
  // best stays empty.
  unsigned bound = 8;

  void Walk(const XqAtomBase* at) {
    path.push_back(at);
    if (at == goal) {
      if (path.size() < bound) {
        best = path;
        bound = static_cast<unsigned>(path.size());
      }
    } else if (path.size() + 1 < bound) {
      for (XqBondBase& b : XqBondsOf(*at)) {
        if (!b.IsInRing() || bondUsed[b.GetIndex()]) continue;
        const XqAtomBase* n = b.GetNbr(at);
        if (!n || std::find(path.begin(), path.end(), n) != path.end()) continue;
        // Released after the recursion so that other branches can use the bond.
        bondUsed[b.GetIndex()] = 1;
        Walk(n);
        bondUsed[b.GetIndex()] = 0;
      }
    }
    path.pop_back();
  }
};

// Finds the class without coordinates, from the short ring around tb. If both or neither of l and
// w lie on the ring path the class is Cis, and if just one does it is Trans; in cyclohexene the
// two ring neighbours give Cis. The answer is 0 when no such path exists or when tb, l or w is in
// no ring.
unsigned RingClass(const XqBondBase* tb, const XqAtomBase* l, const XqAtomBase* w,
                   const XqMolBase& target) {
  if (!tb->IsInRing() || !l->IsInRing() || !w->IsInRing()) return 0;
  RingPath rp;
  rp.goal = tb->GetEndAtom();
  rp.bondUsed.assign(target.GetBondIndexLimit(), 0);
  // Marking tb as used forces the walk round the other side of the ring instead of straight across
  // the bond.
  rp.bondUsed[tb->GetIndex()] = 1;
  rp.Walk(tb->GetBeginAtom());
  if (rp.best.empty()) return 0;
  const bool lOn = std::find(rp.best.begin(), rp.best.end(), l) != rp.best.end();
  const bool wOn = std::find(rp.best.begin(), rp.best.end(), w) != rp.best.end();
  return lOn != wOn ? XqStereo::Trans : XqStereo::Cis;
}

// The limits are 30 and 150 degrees in radians. An angle of 10 degrees is Cis, 170 is Trans, and
// 90 falls between and gives 0.
unsigned GeometricClass(const XqBondBase* tb, const XqAtomBase* l, const XqAtomBase* w,
                        const XqMolBase& target) {
  float p[4][3] = {};
  target.GetCoords(l, p[0]);
  target.GetCoords(tb->GetBeginAtom(), p[1]);
  target.GetCoords(tb->GetEndAtom(), p[2]);
  target.GetCoords(w, p[3]);
  const double angle = XqPointUnsignedTorsion(p[0], p[1], p[2], p[3]);
  if (angle < 0.5235987755982989) return XqStereo::Cis;
  if (angle > 2.617993877991495) return XqStereo::Trans;
  return 0;
}

// Decides a stereo primitive from the placed target bond and one reference neighbour at either
// end. An unplaced bond or reference passes; a pattern bond that lacks a reference at one end
// fails.
struct BondStereo {
  const XqBondBase* p;
  const XqAtomBase* const* atomMap;
  const XqBondBase* const* bondMap;
  const XqMolBase& target;

  const Tri* operator()(const XqExprBase* e) const {
    if (e->GetType() != XqExprType::Stereo) return nullptr;
    const int k = static_cast<const XqStereoExpr*>(e)->GetValue();
    const XqBondBase* tb = bondMap[p->GetIndex()];
    if (!tb) return &Tri::True;
    const XqAtomBase* pb = p->GetBeginAtom();
    const XqAtomBase* pe = p->GetEndAtom();
    const XqAtomBase* l = pb ? XqStereoReferenceNbr(pb, pe) : nullptr;
    const XqAtomBase* w = pe ? XqStereoReferenceNbr(pe, pb) : nullptr;
    if (!l || !w) return &Tri::False;
    const XqAtomBase* tl = Placed(atomMap, l);
    const XqAtomBase* tw = Placed(atomMap, w);
    if (!tl || !tw) return &Tri::True;
    unsigned c;
    // Stereo stored on the bond goes first. Without it, a target with fewer than two dimensions is
    // judged by its rings and another by its coordinates.
    if (tb->HasStereoSpecified(XqMolTag::AnyStereo)) {
      const std::vector<XqAtomBase*> refs = {const_cast<XqAtomBase*>(tl),
                                             const_cast<XqAtomBase*>(tw)};
      c = tb->GetStereo(refs, XqMolTag::BondStereo);
    } else if (target.GetDimension() < 2) {
      c = RingClass(tb, tl, tw, target);
    } else {
      c = GeometricClass(tb, tl, tw, target);
    }
    if (c == static_cast<unsigned>(k)) return &Tri::True;
    // Values 7 and 8 are wider: besides an equal class they accept Cis and Trans respectively. A
    // class of 0, no decision, fails them both.
    if (k == 7) return XqTriOf(c == XqStereo::Cis);
    if (k == 8) return XqTriOf(c == XqStereo::Trans);
    return &Tri::False;
  }
};

// Looks for a neighbour of the placed atom that is not yet taken and whose element is in the set.
// The claimed list is shared by the whole test, so a neighbour serves one primitive only: two such
// primitives joined by And on a target atom with a single free chlorine as neighbour fail.
struct TerminalAtoms {
  const XqAtomBase* t;
  std::vector<char>& claimed;

  const Tri* operator()(const XqExprBase* e) const {
    if (e->GetType() != XqExprType::TerminalAtom) return nullptr;
    if (!t) return &Tri::False;
    const XqSystem::XqBitVector& set = static_cast<const XqTerminalAtomExpr*>(e)->GetValue();
    for (XqBondBase& b : XqBondsOf(*t)) {
      const XqAtomBase* n = b.GetNbr(t);
      if (!n || claimed[n->GetIndex()]) continue;
      const unsigned z = n->GetAtomicNum();
      if (z < set.GetSize() && set.IsBitOn(z)) {
        claimed[n->GetIndex()] = 1;
        return &Tri::True;
      }
    }
    return &Tri::False;
  }
};

}  // namespace

bool XqAtomStereoTest(const std::vector<XqAtomBase*>& stereoAtoms,
                      const XqAtomBase* const* atomMap) {
  for (const XqAtomBase* q : stereoAtoms) {
    const XqAtomBase* t = Placed(atomMap, q);
    if (!t) continue;
    AtomStereo special{q, atomMap};
    // Stricter than the two tests below: an unknown result rejects as well.
    if (!Evaluate(XqExprOf(q), t, special)->IsTrue()) return false;
  }
  return true;
}

bool XqBondStereoTest(const std::vector<XqBondBase*>& stereoBonds, const XqAtomBase* const* atomMap,
                      const XqBondBase* const* bondMap, const XqMolBase& target) {
  for (const XqBondBase* p : stereoBonds) {
    BondStereo special{p, atomMap, bondMap, target};
    // Only a definite false rejects, so primitives that stay unknown on an unplaced bond do not
    // lose the match.
    if (Evaluate(XqExprOf(p), bondMap[p->GetIndex()], special)->IsFalse()) return false;
  }
  return true;
}

bool XqTerminalAtomTest(const std::vector<XqAtomBase*>& terminalAtoms,
                        const XqAtomBase* const* atomMap, const XqQMolBase& pattern,
                        const XqMolBase& target) {
  std::vector<char> claimed(target.GetAtomIndexLimit(), 0);
  // Atoms that the match itself uses are claimed from the start, so a terminal atom has to lie
  // outside the match.
  for (XqAtomBase& a : XqAtomsOf(pattern))
    if (const XqAtomBase* t = Placed(atomMap, &a)) claimed[t->GetIndex()] = 1;
  for (const XqAtomBase* q : terminalAtoms) {
    const XqAtomBase* t = Placed(atomMap, q);
    TerminalAtoms special{t, claimed};
    if (Evaluate(XqExprOf(q), t, special)->IsFalse()) return false;
  }
  return true;
}

}  // namespace XqChem
