// Chain and branch angles: 120-degree zigzags, straight lines through linear
// atoms, crosses at four-neighbour atoms, substituents spread over the widest
// free angle; then stored cis/trans of chain double bonds.
#include <algorithm>
#include <cmath>

#include "xqchem/xqmolrange.h"
#include "xqlayoutwork.h"

namespace XqDepict {

using namespace XqChem;

// Negative slots count as unset. The gap runs from u to v, and v is the smallest angle plus a full
// turn when the gap wraps through zero, so callers must bring angles back into range.
void XqFindFreeAngle(unsigned count, const float* slots, float pref, float& u, float& v) {
  float set[64];
  std::vector<float> big;
  float* s = set;
  if (count > 64) {
    big.resize(count);
    s = big.data();
  }
  unsigned k = 0;
  for (unsigned i = 0; i < count; ++i)
    if (slots[i] >= 0.0f) s[k++] = slots[i];
  if (k == 0) {
    u = 0.0f;
    v = kTwoPi;
    return;
  }
  if (k == 1) {
    u = s[0];
    v = s[0] + kTwoPi;
    return;
  }
  std::sort(s, s + k);
  // A preferred direction picks the gap that holds it, however narrow; one outside the sorted
  // angles lies in the wrapping gap.
  if (pref >= 0.0f) {
    for (unsigned i = 1; i < k; ++i) {
      if (s[i - 1] <= pref && pref <= s[i]) {
        u = s[i - 1];
        v = s[i];
        return;
      }
    }
    u = s[k - 1];
    v = s[0] + kTwoPi;
    return;
  }
  // The wrapping gap also wins ties, as only a strictly wider one replaces it.
  u = s[k - 1];
  v = s[0] + kTwoPi;
  for (unsigned i = 1; i < k; ++i) {
    if (s[i] - s[i - 1] > v - u) {
      u = s[i - 1];
      v = s[i];
    }
  }
}

namespace {

bool Eligible(const XqLayoutWork& w, unsigned atom) {
  const XqAtomBase& a = *w.atomAt[atom];
  const unsigned d = w.atoms[atom].degree;
  if (a.IsInRing() || d < 2 || d > 3) return false;
  return !(d == 2 && XqIsLinearAtom(a));
}

bool Terminal(const XqLayoutWork& w, unsigned atom) { return w.atoms[atom].degree == 1; }

// Puts the bond back to q at zero and the onward bond at x, then recurses with the mirrored angle,
// so turns alternate 120, 240, 120 degrees instead of curling round. An atom with an angle already
// set is left alone, which also ends the walk.
void Zigzag(XqLayoutWork& w, unsigned p, unsigned q, float x) {
  const XqAtomRecord& r = w.atoms[p];
  float* sl = w.Slots(p);
  for (unsigned i = 0; i < r.degree; ++i)
    if (sl[i] >= 0.0f) return;
  const int qs = w.SlotOf(p, q);
  if (qs < 0) return;
  if (r.degree == 2) {
    const int ts = 1 - qs;
    sl[qs] = 0.0f;
    sl[ts] = x;
    const unsigned t = w.slotNbr[r.first + ts];
    if (Eligible(w, t)) Zigzag(w, t, p, kTwoPi - x);
    return;
  }
  // Three neighbours: P and C are the other two, in slot order.
  sl[qs] = 0.0f;
  int ps = -1, cs = -1;
  for (int i = 0; i < 3; ++i) {
    if (i == qs) continue;
    if (ps < 0)
      ps = i;
    else
      cs = i;
  }
  const unsigned P = w.slotNbr[r.first + ps];
  const unsigned C = w.slotNbr[r.first + cs];
  const bool pt = Terminal(w, P), ct = Terminal(w, C);
  const bool p1 = w.slotBond[r.first + ps]->GetOrder() == 1;
  const bool c1 = w.slotBond[r.first + cs]->GetOrder() == 1;
  int gets = -1, other = -1;
  // The chain goes on through the neighbour that is not terminal or, when both are alike in that,
  // through the only single bond.
  if ((pt && !ct) || (pt == ct && c1 && !p1)) {
    gets = cs;
    other = ps;
  } else if ((ct && !pt) || (pt == ct && p1 && !c1)) {
    gets = ps;
    other = cs;
  } else {
    // No clear way on: only the bond to q is set, and Unset spreads the other two from it.
    return;
  }
  sl[gets] = x;
  sl[other] = kTwoPi - x;
  const unsigned t = w.slotNbr[r.first + gets];
  if (Eligible(w, t)) Zigzag(w, t, p, kTwoPi - x);
}

unsigned ClassBits(const XqLayoutWork& w, unsigned atom, unsigned slot) {
  const unsigned n = w.slotNbr[w.atoms[atom].first + slot];
  const XqAtomBase& nbr = *w.atomAt[n];
  const unsigned d = w.atoms[n].degree;
  unsigned bits = 0;
  if (d == 1) bits |= 1;
  if (w.slotBond[w.atoms[atom].first + slot]->GetOrder() == 2) bits |= 2;
  if (nbr.IsInRing()) bits |= 4;
  if (nbr.GetAtomicNum() != 6) bits |= 8;
  if (d >= 4) bits |= 16;
  return bits;
}

// Scores how well two neighbours suit opposite arms of a cross, by the class bits they share. Two
// terminal double bonds give 190, so the oxygens of a sulfone face each other.
int PairScore(unsigned m, unsigned n) {
  const unsigned c = m & n;
  if ((c & 3) == 3) return 190;
  if (c & 2) return 94;
  if ((c & 1) && !(m & 2) && !(n & 2)) return 46;
  if (c & 1) return 21;
  if (c & 16) return 10;
  if (c & 4) return 4;
  if (c & 8) return 1;
  return 0;
}

void EvenSpread(float* sl, unsigned k) {
  for (unsigned j = 0; j < k; ++j) sl[j] = static_cast<float>(j) * kTwoPi / static_cast<float>(k);
}

void Unset(XqLayoutWork& w, XqAtomBase& s, const unsigned char* fixedAtoms) {
  const unsigned si = s.GetIndex();
  XqAtomRecord& r = w.atoms[si];
  const unsigned k = r.degree;
  float* sl = w.Slots(si);
  if (k == 0) return;
  if (k == 1) {
    if (sl[0] < 0.0f) sl[0] = 0.0f;
    return;
  }
  unsigned m = 0;
  for (unsigned i = 0; i < k; ++i)
    if (sl[i] >= 0.0f) ++m;
  if (m == k) return;
  if (m > 0) {
    float u, v;
    XqFindFreeAngle(k, sl, r.freeDir, u, v);
    float step;
    // With one of two angles set the gap is a full turn, and halving it would draw every such atom
    // straight. Otherwise the gap is shared evenly: angles at 0 and 120 with two bonds to place
    // leave 240 degrees, a step of 80, and new angles at 200 and 280.
    if (k == 2)
      step = XqIsLinearAtom(s) ? kPi : kTwoPiThirds;
    else
      step = (v - u) / static_cast<float>(k - m + 1);
    unsigned n = 0;
    for (unsigned i = 0; i < k; ++i) {
      if (sl[i] >= 0.0f) continue;
      float a = u + step * static_cast<float>(++n);
      if (a >= kTwoPi) a -= kTwoPi;
      sl[i] = a;
    }
    if ((!fixedAtoms || !fixedAtoms[si]) && k == 4 && m == 2) r.crossKind = 3;
    return;
  }
  const bool eligible = Eligible(w, si);
  if (k == 2) {
    sl[0] = 0.0f;
    sl[1] = XqIsLinearAtom(s) ? kPi : kTwoPiThirds;
    if (eligible) {
      // Mirrored angles on the two sides keep the turns alternating through this atom.
      const unsigned n0 = w.slotNbr[r.first], n1 = w.slotNbr[r.first + 1];
      if (Eligible(w, n0)) Zigzag(w, n0, si, kTwoPiThirds);
      if (Eligible(w, n1)) Zigzag(w, n1, si, kFourPiThirds);
    }
    return;
  }
  if (k == 3 && eligible) {
    unsigned terminals = 0, singles = 0;
    int term = -1, nonSingle = -1;
    for (unsigned i = 0; i < 3; ++i) {
      if (Terminal(w, w.slotNbr[r.first + i])) {
        ++terminals;
        term = static_cast<int>(i);
      }
      if (w.slotBond[r.first + i]->GetOrder() == 1)
        ++singles;
      else
        nonSingle = static_cast<int>(i);
    }
    int lead = -1;
    // The lead bond takes zero and the other two carry the chain past it at 120 and 240 degrees.
    if (terminals == 1)
      lead = term;
    else if (terminals != 3 && singles == 2)
      lead = nonSingle;
    if (lead >= 0) {
      sl[lead] = 0.0f;
      float angle = kTwoPiThirds;
      for (unsigned i = 0; i < 3; ++i) {
        if (static_cast<int>(i) == lead) continue;
        sl[i] = angle;
        const unsigned n = w.slotNbr[r.first + i];
        if (Eligible(w, n)) Zigzag(w, n, si, angle);
        angle = kFourPiThirds;
      }
      return;
    }
    EvenSpread(sl, k);
    return;
  }
  if (k == 4) {
    unsigned b[4];
    for (unsigned i = 0; i < 4; ++i) b[i] = ClassBits(w, si, i);
    const int t1 = PairScore(b[0], b[1]) + PairScore(b[2], b[3]);
    const int t2 = PairScore(b[0], b[2]) + PairScore(b[1], b[3]);
    const int t3 = PairScore(b[0], b[3]) + PairScore(b[1], b[2]);
    // The pairs of the winning sum are placed opposite each other; on ties t3 goes before t2, and
    // t2 before t1.
    if (t3 >= t1 && t3 >= t2) {
      sl[0] = 0.0f, sl[1] = kHalfPi, sl[2] = kThreeHalfPi, sl[3] = kPi;
    } else if (t2 >= t1 && t2 >= t3) {
      sl[0] = 0.0f, sl[1] = kHalfPi, sl[2] = kPi, sl[3] = kThreeHalfPi;
    } else {
      sl[0] = 0.0f, sl[1] = kPi, sl[2] = kHalfPi, sl[3] = kThreeHalfPi;
    }
    r.crossKind = 2;
    return;
  }
  // Reached with five or more neighbours, or with three at a ring atom.
  EvenSpread(sl, k);
}

}  // namespace

// Order matters: an early atom can start a zigzag that sets atoms further along, whose own visit
// then fills only what is still unset.
void XqChainAngleStage(XqLayoutWork& w, const unsigned char* fixedAtoms) {
  for (XqAtomBase* atom : w.order) Unset(w, *atom, fixedAtoms);
}

// Reads the drawn geometry from the slot angles, so these must be set first.
void XqDoubleBondStereoStage(XqLayoutWork& w) {
  for (XqBondBase& e : XqBondsOf(w.mol)) {
    if (e.IsInRing() || !e.HasStereoSpecified(64)) continue;
    XqAtomBase* r = e.GetBeginAtom();
    XqAtomBase* s = e.GetEndAtom();
    XqAtomBase* A = nullptr;
    XqAtomBase* B = nullptr;
    for (XqAtomBase& n : XqNbrsOf(*r))
      if (&n != s) {
        A = &n;
        break;
      }
    for (XqAtomBase& n : XqNbrsOf(*s))
      if (&n != r) {
        B = &n;
        break;
      }
    if (!A || !B) continue;
    const unsigned ri = r->GetIndex(), si = s->GetIndex();
    float beta = w.Slot(ri, A->GetIndex()) - w.Slot(ri, si);
    if (beta < 0.0f) beta += kTwoPi;
    float gamma = w.Slot(si, B->GetIndex()) - w.Slot(si, ri);
    if (gamma < 0.0f) gamma += kTwoPi;
    // Each angle is measured from the double bond at its own end, so equal halves mean opposite
    // sides: 120 and 120 degrees give 4, while 120 and 240 put A and B on one side and give 3.
    const unsigned drawn = ((beta < kPi && gamma < kPi) || (beta > kPi && gamma > kPi)) ? 4 : 3;
    const unsigned stored = e.GetStereo({A, B}, 64);
    // Zero leaves the record untouched; any other value clears flippable, whether or not a flip is
    // needed.
    if (stored != 0) {
      XqBondRecord& br = w.bonds[e.GetIndex()];
      br.flip = drawn != stored ? 1 : 0;
      br.flippable = 0;
    }
  }
}

}  // namespace XqDepict
