// Placement: a depth-first walk that turns slot angles and bond lengths into
// coordinates; then a greedy search over flips, cross rearrangements and
// stretched bonds that keeps every change lowering the overlap score.
#include <algorithm>
#include <cmath>

#include "xqlayoutwork.h"

namespace XqDepict {

using namespace XqChem;

// Lays out the atoms around a start atom and looks for a drawing in which atoms of different
// segments keep clear of each other. Each trial changes a flip, slot angles or a bond length in
// the shared XqLayoutWork, places the atoms anew and sums the penalties of all pairs. A rejected
// change is put back by the pass that made it, but the coordinates of that trial stay behind, so
// Search keeps its own copy of the best ones. A total of 0 ends the search. Penalties go by
// squared distance: a pair 0.8 apart gives 0.64 and costs 10.
int XqPairPenalty(const XqAtomRecord& i, const XqAtomRecord& j) {
  if (i.segment == j.segment) return 0;
  const float dx = i.x - j.x;
  const float dy = i.y - j.y;
  if (dx >= 1.0f || dy >= 1.0f) return 0;
  const float d2 = dx * dx + dy * dy;
  if (d2 < 0.5f) return 100;
  if (d2 < 0.75f) return 10;
  if (d2 < 0.979f) return 1;
  return 0;
}

int XqOverlapScore(const XqLayoutWork& w) {
  int score = 0;
  const std::size_t n = w.atoms.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) score += XqPairPenalty(w.atoms[i], w.atoms[j]);
  return score;
}

namespace {

// Slot angles of atom p are measured from the direction (a, b); h gives the sense, 1 subtracting
// the angle and 0 adding it. From (1, 0) with h = 1, a slot of a quarter turn puts the neighbour
// at (0, -1) times the bond length. The rotations keep the length of (a, b), so it must be 1 for
// bonds to be drawn at their own length.
void Walk(XqLayoutWork& w, unsigned p, float a, float b, int h) {
  const XqAtomRecord& pr = w.atoms[p];
  for (unsigned i = 0; i < pr.degree; ++i) {
    const unsigned t = w.slotNbr[pr.first + i];
    XqAtomRecord& tr = w.atoms[t];
    if (tr.mark) continue;
    // Marked before the recursion, so an atom reached again around a ring keeps its first
    // position; the bond that closes the ring is not followed and its length follows from the
    // other atoms.
    tr.mark = 1;
    const float f = w.slots[pr.first + i];
    const float cf = std::cos(f), sf = std::sin(f);
    float dx, dy;
    if (h == 1) {
      dx = a * cf + b * sf;
      dy = b * cf - a * sf;
    } else {
      dx = a * cf - b * sf;
      dy = b * cf + a * sf;
    }
    const XqBondRecord& br = w.bonds[w.slotBond[pr.first + i]->GetIndex()];
    tr.x = pr.x + dx * br.length;
    tr.y = pr.y + dy * br.length;
    // A flipped bond reverses the sense for everything placed beyond it, which mirrors that part
    // of the drawing.
    const int ht = br.flip ? 1 - h : h;
    const float bx = -dx, by = -dy;
    // The new reference direction is the way back to p turned by the inverse of t's own rotation,
    // so that t's slot for this bond points exactly at p.
    const int back = w.SlotOf(t, p);
    const float th = back >= 0 ? w.slots[tr.first + back] : 0.0f;
    const float ct = std::cos(th), st = std::sin(th);
    float na, nb;
    if (ht == 1) {
      na = bx * ct - by * st;
      nb = bx * st + by * ct;
    } else {
      na = bx * ct + by * st;
      nb = by * ct - bx * st;
    }
    Walk(w, t, na, nb, ht);
  }
}

}  // namespace

// The start atom keeps the coordinates it already has, and so does any atom that cannot be reached
// from it.
void XqFullPlacement(XqLayoutWork& w, unsigned start, float a, float b) {
  for (XqAtomRecord& r : w.atoms) r.mark = 0;
  for (XqBondRecord& r : w.bonds) r.walkMark = 0;
  w.atoms[start].mark = 1;
  Walk(w, start, a, b, 1);
}

namespace {

class Search {
 public:
  Search(XqLayoutWork& w, unsigned start, float a, float b)
      : m_w(w), m_start(start), m_a(a), m_b(b) {}

  // Places, scores and keeps an improvement; true when the change stays.
  bool Trial() {
    XqFullPlacement(m_w, m_start, m_a, m_b);
    const int s = XqOverlapScore(m_w);
    // Ties are rejected: the score is a whole number that must drop with each accepted change,
    // which is why the repeated passes in Run come to an end.
    if (s < m_best) {
      m_best = s;
      SaveBest();
      m_improved = true;
      if (s == 0) m_done = true;
      return true;
    }
    return false;
  }

  bool Run() {
    XqFullPlacement(m_w, m_start, m_a, m_b);
    m_best = XqOverlapScore(m_w);
    if (m_best == 0) return true;
    std::vector<unsigned> flippable, stretchable, cross1, cross2, cross3;
    for (std::size_t i = 0; i < m_w.bonds.size(); ++i) {
      if (!m_w.bondAt[i]) continue;
      if (m_w.bonds[i].flippable) flippable.push_back(static_cast<unsigned>(i));
      if (m_w.bonds[i].stretchable) stretchable.push_back(static_cast<unsigned>(i));
    }
    for (XqAtomBase* atom : m_w.order) {
      const unsigned i = atom->GetIndex();
      switch (m_w.atoms[i].crossKind) {
        case 1: cross1.push_back(i); break;
        case 2: cross2.push_back(i); break;
        case 3: cross3.push_back(i); break;
        default: break;
      }
    }
    // Stretchable bonds alone do not start a search; the first placement then stands as it is.
    if (flippable.empty() && cross1.empty() && cross2.empty() && cross3.empty()) return false;
    SaveBest();
    // Any gain sends control back to the flips, so a later pass runs only once the ones before it
    // find nothing more.
    for (;;) {
      if (FlipPass(flippable)) { if (m_done) return true; continue; }
      if (BisectorPass(cross1)) { if (m_done) return true; continue; }
      if (PermutationPass(cross2)) { if (m_done) return true; continue; }
      if (cross3.empty()) break;
      if (SwapPass(cross3)) { if (m_done) return true; continue; }
      break;
    }
    // Two flips together can help where neither does alone. Bond i stays flipped while each later
    // bond is tried with it, and goes back if no partner helped. With 12 bonds this costs at most
    // 66 trials.
    if (flippable.size() >= 2 && flippable.size() <= 12) {
      for (std::size_t i = 0; i < flippable.size(); ++i) {
        m_w.bonds[flippable[i]].flip ^= 1;
        bool any = false;
        for (std::size_t j = i + 1; j < flippable.size(); ++j) {
          m_w.bonds[flippable[j]].flip ^= 1;
          if (Trial()) {
            any = true;
            if (m_done) return true;
          } else {
            m_w.bonds[flippable[j]].flip ^= 1;
          }
        }
        if (!any) m_w.bonds[flippable[i]].flip ^= 1;
      }
    }
    if (StretchSweeps(stretchable)) return true;
    // The last trial may have been a rejected one, so its coordinates are replaced by the best.
    RestoreBest();
    return false;
  }

 private:
  bool FlipPass(const std::vector<unsigned>& flippable) {
    m_improved = false;
    for (unsigned bi : flippable) {
      m_w.bonds[bi].flip ^= 1;
      if (Trial()) {
        if (m_done) return true;
      } else {
        m_w.bonds[bi].flip ^= 1;
      }
    }
    return m_improved;
  }

  bool BisectorPass(const std::vector<unsigned>& atoms) {
    m_improved = false;
    for (unsigned ai : atoms) {
      const XqAtomRecord& r = m_w.atoms[ai];
      int ts = -1;
      for (unsigned i = 0; i < r.degree; ++i)
        if (!m_w.slotBond[r.first + i]->IsInRing()) {
          ts = static_cast<int>(i);
          break;
        }
      if (ts < 0 || ts > 3 || r.degree < 4) continue;
      float* sl = m_w.Slots(ai);
      float others[4];
      unsigned n = 0;
      for (int i = 0; i < 4; ++i)
        if (i != ts) others[n++] = sl[i];
      std::sort(others, others + 3);
      // The sorted angles split the range from 0 to kTwoPi into four gaps, and the chain bond is
      // tried in the middle of each. With the others at 1, 2 and 4 it goes to 0.5, 1.5, 3 and
      // halfway between 4 and kTwoPi.
      others[3] = kTwoPi;
      float lo = 0.0f;
      for (int g = 0; g < 4; ++g) {
        const float keep = sl[ts];
        sl[ts] = (lo + others[g]) * 0.5f;
        if (Trial()) {
          if (m_done) return true;
        } else {
          sl[ts] = keep;
        }
        lo = others[g];
      }
    }
    return m_improved;
  }

  bool PermutationPass(const std::vector<unsigned>& atoms) {
    static const int kPerms[5][3] = {{0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    m_improved = false;
    for (unsigned ai : atoms) {
      if (m_w.atoms[ai].degree < 3) continue;
      float* sl = m_w.Slots(ai);
      float base[3] = {sl[0], sl[1], sl[2]};
      for (const auto& perm : kPerms) {
        for (int i = 0; i < 3; ++i) sl[i] = base[perm[i]];
        if (Trial()) {
          if (m_done) return true;
          // Later permutations start from the accepted arrangement, and a failed one returns to
          // it.
          base[0] = sl[0], base[1] = sl[1], base[2] = sl[2];
        } else {
          sl[0] = base[0], sl[1] = base[1], sl[2] = base[2];
        }
      }
    }
    return m_improved;
  }

  bool SwapPass(const std::vector<unsigned>& atoms) {
    m_improved = false;
    for (unsigned ai : atoms) {
      const XqAtomRecord& r = m_w.atoms[ai];
      int firstChain = -1, lastChain = -1;
      for (unsigned i = 0; i < r.degree; ++i)
        if (!m_w.slotBond[r.first + i]->IsInRing()) {
          if (firstChain < 0) firstChain = static_cast<int>(i);
          lastChain = static_cast<int>(i);
        }
      // A swap needs two different chain bonds.
      if (firstChain < 0 || firstChain == lastChain) continue;
      float* sl = m_w.Slots(ai);
      std::swap(sl[firstChain], sl[lastChain]);
      if (Trial()) {
        if (m_done) return true;
      } else {
        std::swap(sl[firstChain], sl[lastChain]);
      }
    }
    return m_improved;
  }

  bool StretchSweeps(std::vector<unsigned> stretchable) {
    if (stretchable.empty()) return false;
    int sweeps = 0;
    while (sweeps < 4 && !stretchable.empty()) {
      m_improved = false;
      int bestBond = -1;
      for (std::size_t i = 0; i < stretchable.size(); ++i) {
        XqBondRecord& br = m_w.bonds[stretchable[i]];
        br.length = 1.75f;
        // Each bond is stretched alone, on top of those fixed in earlier sweeps. As Trial accepts
        // only a lower score, the last success is the best: from 12, scores of 11, 5 and 7 leave
        // the second bond chosen.
        if (Trial()) bestBond = static_cast<int>(i);
        br.length = 1.0f;
        if (m_done) {
          br.length = 1.75f;
          return true;
        }
      }
      if (!m_improved) return false;
      m_w.bonds[stretchable[bestBond]].length = 1.75f;
      m_w.bonds[stretchable[bestBond]].stretchable = 0;
      stretchable.erase(stretchable.begin() + bestBond);
      ++sweeps;
    }
    // After four full sweeps the remaining bonds get one pass in which every gain is kept at once.
    if (sweeps == 4) {
      for (unsigned bi : stretchable) {
        XqBondRecord& br = m_w.bonds[bi];
        br.length = 1.75f;
        if (Trial()) {
          if (m_done) return true;
        } else {
          br.length = 1.0f;
        }
      }
    }
    return false;
  }

  void SaveBest() {
    m_bestXY.resize(2 * m_w.atoms.size());
    for (std::size_t i = 0; i < m_w.atoms.size(); ++i) {
      m_bestXY[2 * i] = m_w.atoms[i].x;
      m_bestXY[2 * i + 1] = m_w.atoms[i].y;
    }
  }

  void RestoreBest() {
    for (std::size_t i = 0; i < m_w.atoms.size(); ++i) {
      m_w.atoms[i].x = m_bestXY[2 * i];
      m_w.atoms[i].y = m_bestXY[2 * i + 1];
    }
  }

  XqLayoutWork& m_w;
  unsigned m_start;
  float m_a, m_b;
  int m_best = 0;
  bool m_improved = false;
  bool m_done = false;
  std::vector<float> m_bestXY;
};

}  // namespace

// Returns true only when the score reached 0. Otherwise w holds the best placement found, together
// with the flips, slots and lengths that produced it.
bool XqPlaceAndSearch(XqLayoutWork& w, unsigned start, float a, float b) {
  Search search(w, start, a, b);
  return search.Run();
}

}  // namespace XqDepict
