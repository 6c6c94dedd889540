// Refinement of a finished placement that still has faults the overlap search
// could not remove without lengthening bonds: atoms on top of each other or
// bonds far from their drawn length. The picture is relaxed (bonds toward
// their length, the angle at each atom toward its slots, non-bonded atoms
// pushed apart) and the result is kept only when it has fewer faults.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <tuple>
#include <utility>

#include "xqchem/xqmolrange.h"

#include "xqlayoutwork.h"

namespace XqDepict {

using namespace XqChem;

namespace {

constexpr double kCloseBelow = 0.5;    // a non-bonded pair closer than this is a fault
constexpr double kOnBondBelow = 0.3;   // an atom this near a bond not its own lies on it
constexpr double kLengthSlack = 0.25;  // a bond off its length by more is a fault
constexpr double kRepelBelow = 1.0;    // non-bonded pairs are pushed this far apart
constexpr double kNearBelow = 2.0;     // pairs watched for the push
constexpr double kCoincident = 1e-6;   // two atoms this near stand on one point
constexpr double kStep = 0.08;
constexpr int kMovableReach = 4;  // bonds from a fault within which atoms move
// Rounds of the relaxation: most faults are gone well before; more rounds
// only polish, at a price.
constexpr int kRelaxRounds = 100;
constexpr double kEsterShrink = 0.8;  // a four-atom substituent drawn smaller
// A face opened around a substituent: atoms this many bonds from a fault
// move, the ring system's drawn shape held this loosely.
constexpr int kOpenReach = 2;
constexpr double kOpenShapeWeight = 0.3;
constexpr int kOpenRuns = 10;
constexpr double kOpenClear = 0.45;  // atoms nearer a bond are pushed off it
// Groups tried, smallest first, in the way of a substituent without room.
constexpr std::size_t kGiveWayGroups = 8;
// The weight of a fault that no group can clear, while a part looks for room.
constexpr unsigned kVisibleFault = 1u << 16;

// Plain length of a 2D vector (std::hypot guards against overflow, which
// drawings never meet, at many times the cost).
inline double Length(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

struct Spring {
  unsigned a, b;
  double target, weight;
};

// Crossing bond pairs, found by a sweep along x: only bonds whose x ranges
// overlap are compared. Bonds for which skip answers true are left out.
template <class Skip>
unsigned CountCrossings(const std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds,
                        Skip&& skip) {
  std::vector<std::pair<double, unsigned>> byLeft;
  byLeft.reserve(bonds.size());
  for (std::size_t x = 0; x < bonds.size(); ++x)
    if (!skip(bonds[x]))
      byLeft.emplace_back(std::min(p[bonds[x].a].x, p[bonds[x].b].x), static_cast<unsigned>(x));
  std::sort(byLeft.begin(), byLeft.end());
  unsigned crossings = 0;
  for (std::size_t x = 0; x < byLeft.size(); ++x) {
    const XqRelaxBond& s = bonds[byLeft[x].second];
    const double right = std::max(p[s.a].x, p[s.b].x);
    for (std::size_t y = x + 1; y < byLeft.size() && byLeft[y].first <= right; ++y) {
      const XqRelaxBond& t = bonds[byLeft[y].second];
      if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) continue;
      if (XqSegmentsCross(p[s.a], p[s.b], p[t.a], p[t.b])) ++crossings;
    }
  }
  return crossings;
}

unsigned CountCrossings(const std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds) {
  return CountCrossings(p, bonds, [](const XqRelaxBond&) { return false; });
}

// Calls f(i, j, d) for every pair of points closer than below, found by a
// sweep along x (pairs whose x differ by below or more are never compared).
template <class F>
void ForNearPairs(const std::vector<XqRelaxPoint>& p, double below, F&& f) {
  std::vector<unsigned> byX(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) byX[i] = static_cast<unsigned>(i);
  std::sort(byX.begin(), byX.end(), [&](unsigned i, unsigned j) { return p[i].x < p[j].x; });
  for (std::size_t x = 0; x < byX.size(); ++x) {
    const XqRelaxPoint& a = p[byX[x]];
    for (std::size_t y = x + 1; y < byX.size() && p[byX[y]].x - a.x < below; ++y) {
      const double dy = p[byX[y]].y - a.y;
      if (std::fabs(dy) >= below) continue;
      const double d = Length(p[byX[y]].x - a.x, dy);
      if (d < below) f(std::min(byX[x], byX[y]), std::max(byX[x], byX[y]), d);
    }
  }
}

// The bonded neighbours of each point, in one array: those of point i at
// list[first[i]] up to list[first[i + 1]].
struct Neighbours {
  std::vector<unsigned> first, list;
  const unsigned* begin(unsigned i) const { return list.data() + first[i]; }
  const unsigned* end(unsigned i) const { return list.data() + first[i + 1]; }
  bool Bonded(unsigned i, unsigned j) const { return std::find(begin(i), end(i), j) != end(i); }
};

Neighbours NeighboursOf(std::size_t n, const std::vector<XqRelaxBond>& bonds) {
  Neighbours nb;
  nb.first.assign(n + 1, 0);
  for (const XqRelaxBond& b : bonds) ++nb.first[b.a + 1], ++nb.first[b.b + 1];
  for (std::size_t i = 0; i < n; ++i) nb.first[i + 1] += nb.first[i];
  nb.list.resize(nb.first[n]);
  std::vector<unsigned> at(nb.first.begin(), nb.first.end() - 1);
  for (const XqRelaxBond& b : bonds) nb.list[at[b.a]++] = b.b, nb.list[at[b.b]++] = b.a;
  return nb;
}

// Whether atom i lies on bond b (not its own): nearer to the segment than
// kOnBondBelow.
inline bool OnBond(const std::vector<XqRelaxPoint>& p, unsigned i, const XqRelaxBond& b) {
  if (i == b.a || i == b.b) return false;
  const XqRelaxPoint& a = p[b.a];
  const XqRelaxPoint& e = p[b.b];
  if (p[i].x < std::min(a.x, e.x) - kOnBondBelow || p[i].x > std::max(a.x, e.x) + kOnBondBelow ||
      p[i].y < std::min(a.y, e.y) - kOnBondBelow || p[i].y > std::max(a.y, e.y) + kOnBondBelow)
    return false;
  const double dx = e.x - a.x, dy = e.y - a.y;
  const double l2 = dx * dx + dy * dy;
  const double t =
      l2 > 0.0 ? std::clamp(((p[i].x - a.x) * dx + (p[i].y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return Length(p[i].x - a.x - t * dx, p[i].y - a.y - t * dy) < kOnBondBelow;
}

// Atoms lying on bonds, counted over the atoms and bonds for which count
// answers true.
template <class Count>
unsigned CountOnBonds(const std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds,
                      Count&& count) {
  unsigned n = 0;
  for (unsigned i = 0; i < p.size(); ++i)
    for (std::size_t y = 0; y < bonds.size(); ++y)
      if (count(i, y) && OnBond(p, i, bonds[y])) ++n;
  return n;
}

// Whether non-bonded atoms come closer than 0.5, bonds cross or atoms lie
// on bonds.
bool HasCloseOrCrossing(const std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds) {
  const auto nbrs = NeighboursOf(p.size(), bonds);
  bool close = false;
  ForNearPairs(p, kCloseBelow, [&](unsigned i, unsigned j, double) {
    if (!nbrs.Bonded(i, j)) close = true;
  });
  return close || CountCrossings(p, bonds) > 0 ||
         CountOnBonds(p, bonds, [](unsigned, std::size_t) { return true; }) > 0;
}

}  // namespace

unsigned XqCountLayoutFaults(const std::vector<XqRelaxPoint>& p,
                             const std::vector<XqRelaxBond>& bonds, bool withCrossings,
                             std::vector<bool>* faulty) {
  unsigned faults = 0;
  auto mark = [&](unsigned a, unsigned b) {
    ++faults;
    if (faulty) (*faulty)[a] = (*faulty)[b] = true;
  };
  for (const XqRelaxBond& b : bonds) {
    const double d = Length(p[b.a].x - p[b.b].x, p[b.a].y - p[b.b].y);
    if (std::fabs(d - b.length) > kLengthSlack * b.length) mark(b.a, b.b);
  }
  const auto nbrs = NeighboursOf(p.size(), bonds);
  ForNearPairs(p, kCloseBelow, [&](unsigned i, unsigned j, double) {
    if (!nbrs.Bonded(i, j)) mark(i, j);
  });
  if (withCrossings) faults += CountCrossings(p, bonds);
  return faults;
}

namespace {

// The relaxation's inner step, kept inline.
inline void Pull(const XqRelaxPoint* p, XqRelaxPoint* g, unsigned a, unsigned b, double target,
                 double weight) {
  const double dx = p[a].x - p[b].x, dy = p[a].y - p[b].y;
  const double d = std::max(1e-6, Length(dx, dy));
  const double f = weight * (d - target) / d;
  g[a].x += f * dx, g[a].y += f * dy;
  g[b].x -= f * dx, g[b].y -= f * dy;
}

}  // namespace

void XqPullPair(const std::vector<XqRelaxPoint>& p, std::vector<XqRelaxPoint>& g, unsigned a,
                unsigned b, double target, double weight) {
  Pull(p.data(), g.data(), a, b, target, weight);
}

namespace {

// The way atom i leaves atom j when both stand on one point: from the middle
// of j's other neighbours toward the middle of i's (two bonds drawn on top of
// each other part sideways, each toward its own ring); where those middles
// meet too, a turn fixed by the two indices.
XqRelaxPoint ApartDirection(const std::vector<XqRelaxPoint>& p, const Neighbours& nbrs, unsigned i,
                            unsigned j) {
  auto middle = [&](unsigned a, unsigned other) {
    XqRelaxPoint m{0.0, 0.0};
    double k = 0.0;
    for (const unsigned* t = nbrs.begin(a); t != nbrs.end(a); ++t)
      if (*t != other) m.x += p[*t].x, m.y += p[*t].y, k += 1.0;
    return k > 0.0 ? XqRelaxPoint{m.x / k, m.y / k} : p[a];
  };
  const XqRelaxPoint mi = middle(i, j), mj = middle(j, i);
  double ux = mi.x - mj.x, uy = mi.y - mj.y;
  double len = Length(ux, uy);
  if (len < kCoincident) {
    const double turn = 2.0 * std::numbers::pi * 0.618034 * static_cast<double>(i + 7 * j);
    ux = std::cos(turn), uy = std::sin(turn), len = 1.0;
  }
  return {ux / len, uy / len};
}

}  // namespace

void XqRelaxPicture(std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds,
                    const std::vector<XqRelaxAngle>& angles, const std::vector<bool>& movable,
                    int iterations) {
  const std::size_t n = p.size();
  std::vector<Spring> springs;
  // Pairs held by a bond or an angle, as sorted keys (never pushed apart).
  std::vector<std::uint64_t> related;
  auto key = [](unsigned a, unsigned b) {
    return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
  };
  for (const XqRelaxBond& b : bonds) {
    if (movable[b.a] || movable[b.b]) springs.push_back({b.a, b.b, b.length, 2.0});
    related.push_back(key(b.a, b.b));
  }
  for (const XqRelaxAngle& t : angles) {
    if (movable[t.a] || movable[t.b]) springs.push_back({t.a, t.b, t.distance, t.weight});
    related.push_back(key(t.a, t.b));
  }
  std::sort(related.begin(), related.end());
  // Each atom steps by its gradient over its stiffness (the weights of its
  // springs and pushes), which keeps crowded atoms from overshooting.
  std::vector<double> fixedStiffness(n, 0.0), stiffness(n, 0.0);
  for (const Spring& s : springs) {
    fixedStiffness[s.a] += s.weight;
    fixedStiffness[s.b] += s.weight;
  }
  std::vector<XqRelaxPoint> g(n);
  std::vector<std::pair<unsigned, unsigned>> near;
  Neighbours nbrs;  // made when two atoms share a point
  for (int iter = 0; iter < iterations; ++iter) {
    std::fill(g.begin(), g.end(), XqRelaxPoint{0.0, 0.0});
    stiffness = fixedStiffness;
    auto pull = [&](unsigned a, unsigned b, double target, double weight) {
      Pull(p.data(), g.data(), a, b, target, weight);
    };
    for (const Spring& s : springs) pull(s.a, s.b, s.target, s.weight);
    // The pairs that may come near, listed afresh every few rounds (atoms move
    // far less than the margin in between).
    if (iter % 20 == 0) {
      near.clear();
      ForNearPairs(p, kNearBelow, [&](unsigned i, unsigned j, double) {
        if ((movable[i] || movable[j]) &&
            !std::binary_search(related.begin(), related.end(), key(i, j)))
          near.emplace_back(i, j);
      });
      std::sort(near.begin(), near.end());  // pairs in index order
    }
    for (auto [i, j] : near) {
      const double dx = p[i].x - p[j].x, dy = p[i].y - p[j].y;
      if (dx * dx + dy * dy < kCoincident * kCoincident) {
        // On the same point the push has no direction: each atom goes
        // toward its own neighbours.
        if (nbrs.first.empty()) nbrs = NeighboursOf(n, bonds);
        const XqRelaxPoint u = ApartDirection(p, nbrs, i, j);
        g[i].x -= kRepelBelow * u.x, g[i].y -= kRepelBelow * u.y;
        g[j].x += kRepelBelow * u.x, g[j].y += kRepelBelow * u.y;
        stiffness[i] += 1.0;
        stiffness[j] += 1.0;
      } else if (dx * dx + dy * dy < kRepelBelow * kRepelBelow) {
        pull(i, j, kRepelBelow, 1.0);
        stiffness[i] += 1.0;
        stiffness[j] += 1.0;
      }
    }
    double largest = 0.0;
    for (unsigned i = 0; i < n; ++i) {
      if (!movable[i]) continue;
      const double step = std::min(kStep, 0.5 / std::max(1.0, stiffness[i]));
      p[i].x -= step * g[i].x;
      p[i].y -= step * g[i].y;
      largest = std::max(largest, step * (std::fabs(g[i].x) + std::fabs(g[i].y)));
    }
    if (largest < 1e-3) break;  // settled
  }
}

namespace {

// The placement as plain points, atoms in iteration order, with its bonds
// (at the given drawn lengths) and the bond of each.
struct Picture {
  std::vector<unsigned> at;  // point of each atom index
  std::vector<XqRelaxPoint> p;
  std::vector<XqRelaxBond> bonds;
  std::vector<const XqBondBase*> bondOf;
};

Picture PictureOf(const XqLayoutWork& w, const std::vector<float>& lengths) {
  Picture pic;
  const std::size_t n = w.order.size();
  pic.at.assign(w.atoms.size(), 0);
  pic.p.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const unsigned i = w.order[k]->GetIndex();
    pic.at[i] = static_cast<unsigned>(k);
    pic.p[k] = {w.atoms[i].x, w.atoms[i].y};
  }
  for (std::size_t bi = 0; bi < w.bondAt.size(); ++bi) {
    const XqBondBase* bond = w.bondAt[bi];
    if (!bond) continue;
    pic.bonds.push_back({pic.at[bond->GetBeginIndex()], pic.at[bond->GetEndIndex()], lengths[bi]});
    pic.bondOf.push_back(bond);
  }
  return pic;
}

}  // namespace

namespace {

// The angle at each atom as its slots give it, as the distance of its
// neighbours at their drawn lengths; and the drawn shape of each ring
// system (a projection has atoms closer than the push would allow) as the
// distances of its atoms, for the pairs with a movable atom.
std::vector<XqRelaxAngle> KeptShapes(const XqLayoutWork& w, const std::vector<float>& lengths,
                                     const Picture& pic, const std::vector<bool>& movable,
                                     double shapeWeight) {
  const std::size_t n = w.order.size();
  const std::vector<unsigned>& at = pic.at;
  const std::vector<XqRelaxPoint>& p = pic.p;
  std::vector<XqRelaxAngle> angles;
  for (XqAtomBase* atom : w.order) {
    const XqAtomRecord& r = w.atoms[atom->GetIndex()];
    for (unsigned x = 0; x < r.degree; ++x)
      for (unsigned y = x + 1; y < r.degree; ++y) {
        const float sx = w.slots[r.first + x], sy = w.slots[r.first + y];
        if (sx < 0.0f || sy < 0.0f) continue;
        const double lx = lengths[w.slotBond[r.first + x]->GetIndex()];
        const double ly = lengths[w.slotBond[r.first + y]->GetIndex()];
        const double d2 = lx * lx + ly * ly - 2.0 * lx * ly * std::cos(sx - sy);
        angles.push_back({at[w.slotNbr[r.first + x]], at[w.slotNbr[r.first + y]],
                          std::sqrt(std::max(0.0, d2)), 0.4});
      }
  }
  std::vector<std::pair<int, unsigned>> ringAtoms;  // (segment, point)
  for (std::size_t i = 0; i < n; ++i)
    if (w.order[i]->IsInRing())
      ringAtoms.emplace_back(w.atoms[w.order[i]->GetIndex()].segment, static_cast<unsigned>(i));
  std::sort(ringAtoms.begin(), ringAtoms.end());
  std::vector<std::pair<unsigned, unsigned>> shape;
  for (std::size_t x = 0; x < ringAtoms.size(); ++x)
    for (std::size_t y = x + 1; y < ringAtoms.size() && ringAtoms[y].first == ringAtoms[x].first;
         ++y)
      if (movable[ringAtoms[x].second] || movable[ringAtoms[y].second])
        shape.emplace_back(ringAtoms[x].second, ringAtoms[y].second);
  std::sort(shape.begin(), shape.end());
  // Atoms drawn too close (the ends of a helix drawn on one another) are a
  // fault of the shape, not part of it: the push parts them.
  for (auto [i, j] : shape) {
    const double d = Length(p[i].x - p[j].x, p[i].y - p[j].y);
    if (d >= kCloseBelow) angles.push_back({i, j, d, shapeWeight});
  }
  return angles;
}

// Atoms within reach bonds of a marked one, marked too.
void Grow(std::vector<bool>& movable, const std::vector<XqRelaxBond>& bonds, int reach) {
  for (int round = 0; round < reach; ++round) {
    std::vector<bool> grown = movable;
    for (const XqRelaxBond& b : bonds)
      if (movable[b.a] || movable[b.b]) grown[b.a] = grown[b.b] = true;
    movable.swap(grown);
  }
}

void Store(XqLayoutWork& w, const std::vector<XqRelaxPoint>& p) {
  for (std::size_t k = 0; k < w.order.size(); ++k) {
    XqAtomRecord& r = w.atoms[w.order[k]->GetIndex()];
    r.x = static_cast<float>(p[k].x);
    r.y = static_cast<float>(p[k].y);
  }
}

bool Finite(const std::vector<XqRelaxPoint>& p) {
  for (const XqRelaxPoint& q : p)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  return true;
}

}  // namespace

bool XqRefinePlacement(XqLayoutWork& w, const std::vector<float>& lengths) {
  const std::size_t n = w.order.size();
  Picture pic = PictureOf(w, lengths);
  std::vector<XqRelaxPoint>& p = pic.p;
  const std::vector<XqRelaxBond>& bonds = pic.bonds;
  std::vector<bool> movable(n, false);
  const unsigned before = XqCountLayoutFaults(p, bonds, false, &movable);
  if (before == 0) return HasCloseOrCrossing(p, bonds);
  // Only atoms within a few bonds of a fault move.
  Grow(movable, bonds, kMovableReach);
  const std::vector<XqRelaxAngle> angles = KeptShapes(w, lengths, pic, movable, 2.0);
  std::vector<XqRelaxPoint> relaxed = p;
  XqRelaxPicture(relaxed, bonds, angles, movable, kRelaxRounds);
  if (!Finite(relaxed)) return HasCloseOrCrossing(p, bonds);
  if (CountCrossings(relaxed, bonds) > CountCrossings(p, bonds) ||
      XqCountLayoutFaults(relaxed, bonds, true) >= XqCountLayoutFaults(p, bonds, true))
    return HasCloseOrCrossing(p, bonds);
  Store(w, relaxed);
  return HasCloseOrCrossing(relaxed, bonds);
}

void XqOpenFaces(XqLayoutWork& w, const std::vector<float>& lengths) {
  const std::size_t n = w.order.size();
  Picture pic = PictureOf(w, lengths);
  const std::vector<XqRelaxPoint>& p = pic.p;
  const std::vector<XqRelaxBond>& bonds = pic.bonds;
  // Faults: atoms on bonds, crossings (twice), bonds off their length and
  // close pairs. Only atoms on bonds or crossings call for the run; close
  // pairs alone were the refinement's business.
  auto sharpFaults = [&](const std::vector<XqRelaxPoint>& q, std::vector<bool>* faulty) {
    unsigned f = 2 * CountCrossings(q, bonds);
    for (unsigned i = 0; i < n; ++i)
      for (const XqRelaxBond& b : bonds)
        if (OnBond(q, i, b)) {
          ++f;
          if (faulty) (*faulty)[i] = (*faulty)[b.a] = (*faulty)[b.b] = true;
        }
    return f;
  };
  std::vector<bool> movable(n, false);
  const unsigned sharp = sharpFaults(p, &movable);
  if (sharp == 0) return;
  const unsigned before = sharp + XqCountLayoutFaults(p, bonds, false, &movable);
  std::vector<XqRelaxPoint> relaxed = p;
  Grow(movable, bonds, kOpenReach);
  const std::vector<XqRelaxAngle> angles = KeptShapes(w, lengths, pic, movable, kOpenShapeWeight);
  // Relaxed in short runs, between which atoms near bonds not their own are
  // pushed off them (the bond's atoms the other way).
  for (int run = 0; run < kOpenRuns; ++run) {
    XqRelaxPicture(relaxed, bonds, angles, movable, kRelaxRounds / kOpenRuns);
    for (unsigned i = 0; i < n; ++i)
      for (const XqRelaxBond& b : bonds) {
        if (i == b.a || i == b.b || (!movable[i] && !movable[b.a] && !movable[b.b])) continue;
        const XqRelaxPoint& a = relaxed[b.a];
        const XqRelaxPoint& e = relaxed[b.b];
        const double dx = e.x - a.x, dy = e.y - a.y;
        const double l2 = dx * dx + dy * dy;
        if (l2 <= 0.0) continue;
        const double t = ((relaxed[i].x - a.x) * dx + (relaxed[i].y - a.y) * dy) / l2;
        if (t <= 0.0 || t >= 1.0) continue;
        const double qx = a.x + t * dx, qy = a.y + t * dy;
        const double ox = relaxed[i].x - qx, oy = relaxed[i].y - qy;
        const double d = Length(ox, oy);
        if (d >= kOpenClear || d <= 1e-9) continue;
        const double push = 0.5 * (kOpenClear - d) / d;
        if (movable[i]) relaxed[i].x += push * ox, relaxed[i].y += push * oy;
        if (movable[b.a]) relaxed[b.a].x -= push * ox, relaxed[b.a].y -= push * oy;
        if (movable[b.b]) relaxed[b.b].x -= push * ox, relaxed[b.b].y -= push * oy;
      }
  }
  const auto nbrsOf = NeighboursOf(n, bonds);
  auto closePairs = [&](const std::vector<XqRelaxPoint>& q) {
    unsigned c = 0;
    ForNearPairs(q, kCloseBelow, [&](unsigned i, unsigned j, double) {
      if (!nbrsOf.Bonded(i, j)) ++c;
    });
    return c;
  };
  if (!Finite(relaxed) || CountCrossings(relaxed, bonds) > CountCrossings(p, bonds) ||
      closePairs(relaxed) > closePairs(p) ||
      sharpFaults(relaxed, nullptr) + XqCountLayoutFaults(relaxed, bonds, false) >= before)
    return;
  Store(w, relaxed);
}

void XqUncrossSubstituents(XqLayoutWork& w) {
  const std::size_t n = w.order.size();
  Picture pic = PictureOf(w, std::vector<float>(w.bondAt.size(), 1.0f));
  std::vector<XqRelaxPoint>& p = pic.p;
  const std::vector<XqRelaxBond>& bonds = pic.bonds;
  const std::vector<const XqBondBase*>& bondOf = pic.bondOf;
  const auto nbrs = NeighboursOf(n, bonds);
  // Score of a picture: crossings (twice), close pairs and atoms on bonds
  // first (an atom drawn on another or on a bond is a fault, but a turn that
  // trades it for a crossing is no gain), then how far the turned part's
  // bond is drawn from its length (a fraction of it), then the closest
  // distance up to 2.0 (larger is better). While a part turns, the pairs
  // of atoms and of bonds that stay where they are are counted once.
  using Score = std::tuple<unsigned, double, double>;
  std::vector<bool> moved(n, false);
  std::vector<unsigned> movedBonds;
  auto stays = [&](const XqRelaxBond& b) { return !moved[b.a] && !moved[b.b]; };
  // Atoms left out of the counts while a part looks for the place that only
  // other groups block (none otherwise).
  const std::vector<bool>* hidden = nullptr;
  auto seen = [&](unsigned i) { return !hidden || !(*hidden)[i]; };
  auto seenBond = [&](const XqRelaxBond& b) { return seen(b.a) && seen(b.b); };
  // A fault of a moving part with hidden atoms weighs one, any other as much
  // as all of those together could.
  auto weight = [&](bool visible) { return hidden && visible ? kVisibleFault : 1u; };
  auto fixedFaults = [&](const std::vector<XqRelaxPoint>& q, double& closest) {
    unsigned close = 0;
    ForNearPairs(q, kNearBelow, [&](unsigned i, unsigned j, double d) {
      if (moved[i] || moved[j] || nbrs.Bonded(i, j) || !seen(i) || !seen(j)) return;
      closest = std::min(closest, d);
      if (d < kCloseBelow) ++close;
    });
    return close +
           2 * CountCrossings(q, bonds,
                              [&](const XqRelaxBond& b) { return !stays(b) || !seenBond(b); }) +
           CountOnBonds(q, bonds, [&](unsigned i, std::size_t y) {
             return !moved[i] && stays(bonds[y]) && seen(i) && seenBond(bonds[y]);
           });
  };
  auto movedFaults = [&](const std::vector<XqRelaxPoint>& q, const std::vector<unsigned>& part,
                         double& closest) {
    unsigned faults = 0;
    for (unsigned a : part)
      for (unsigned b = 0; b < n; ++b) {
        if (b == a || (moved[b] && b < a) || nbrs.Bonded(a, b)) continue;
        const double d = Length(q[a].x - q[b].x, q[a].y - q[b].y);
        if (seen(b)) closest = std::min(closest, d);
        if (d < kCloseBelow) faults += weight(seen(b));
      }
    for (unsigned x : movedBonds) {
      const XqRelaxBond& s = bonds[x];
      for (unsigned y = 0; y < bonds.size(); ++y) {
        const XqRelaxBond& t = bonds[y];
        if ((!stays(t) && y <= x) || s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) continue;
        if (XqSegmentsCross(q[s.a], q[s.b], q[t.a], q[t.b])) faults += 2 * weight(seenBond(t));
      }
    }
    // Atoms on bonds where the atom or the bond moves.
    for (unsigned a : part)
      for (const XqRelaxBond& b : bonds)
        if (OnBond(q, a, b)) faults += weight(seenBond(b));
    for (unsigned x : movedBonds)
      for (unsigned i = 0; i < n; ++i)
        if (!moved[i] && OnBond(q, i, bonds[x])) faults += weight(seen(i));
    return faults;
  };
  auto offLength = [](double drawn, double length) {
    return std::round(std::fabs(1.0 - drawn / length) * 100.0) / 100.0;
  };
  std::vector<std::pair<unsigned, unsigned>> onBond;  // (atom, bond)
  bool onBondStale = true;
  // The atoms of the side of chain bond x away from its pivot (empty when
  // that side is the larger one).
  auto sideAtoms = [&](std::size_t x, int side) {
    const unsigned pivot = side ? bonds[x].b : bonds[x].a;
    const unsigned root = side ? bonds[x].a : bonds[x].b;
    std::vector<unsigned> part{root};
    std::vector<bool> in(n, false);
    in[root] = in[pivot] = true;
    for (std::size_t q = 0; q < part.size(); ++q)
      for (const unsigned* b = nbrs.begin(part[q]); b != nbrs.end(part[q]); ++b)
        if (!in[*b]) in[*b] = true, part.push_back(*b);
    if (part.size() * 2 > n) part.clear();
    return part;
  };
  bool changed = false;
  // The side of chain bond x away from its pivot turns about the pivot (side
  // 0: the pivot is the bond's first atom); with onlyFaulty, only a side
  // with a fault of its own. Answers the faults of the picture after the
  // search and those of everything but the side (none when the side was
  // not searched).
  constexpr unsigned kNone = ~0u;
  const std::pair<unsigned, unsigned> none{kNone, kNone};
  auto turnSide = [&](std::size_t x, int side, bool onlyFaulty) -> std::pair<unsigned, unsigned> {
    const XqBondBase* bond = bondOf[x];
    const unsigned pivot = side ? bonds[x].b : bonds[x].a;
    const unsigned root = side ? bonds[x].a : bonds[x].b;
    const std::vector<unsigned> part = sideAtoms(x, side);
    if (part.empty()) return none;
    std::vector<bool> in(n, false);
    in[pivot] = true;
    for (unsigned a : part) in[a] = true;
    // A substituent of a double-bond atom keeps its side.
    bool doubleAtPivot = false;
    for (XqBondBase& pb : XqBondsOf(*w.order[pivot]))
      if (pb.GetOrder() == 2 && pb.GetNbr(w.order[pivot]) != w.order[root]) doubleAtPivot = true;
    if (doubleAtPivot) return none;
    // Atoms on bonds, listed afresh after each turn.
    if (onlyFaulty && onBondStale) {
      onBond.clear();
      for (unsigned a = 0; a < n; ++a)
        for (std::size_t y = 0; y < bonds.size(); ++y)
          if (OnBond(p, a, bonds[y])) onBond.emplace_back(a, static_cast<unsigned>(y));
      onBondStale = false;
    }
    bool crossed = !onlyFaulty;
    for (auto [a, y] : onBond) {
      const XqRelaxBond& s = bonds[y];
      crossed = crossed || (in[a] && a != pivot) || (in[s.a] && s.a != pivot) ||
                (in[s.b] && s.b != pivot);
    }
    for (unsigned a : part)
      for (std::size_t b = 0; b < n && !crossed; ++b)
        crossed = !in[b] && Length(p[a].x - p[b].x, p[a].y - p[b].y) < kCloseBelow;
    for (std::size_t y = 0; y < bonds.size() && !crossed; ++y) {
      const XqRelaxBond& s = bonds[y];
      if (!(in[s.a] && s.a != pivot) && !(in[s.b] && s.b != pivot)) continue;
      for (std::size_t z = 0; z < bonds.size() && !crossed; ++z) {
        const XqRelaxBond& t = bonds[z];
        if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) continue;
        crossed = XqSegmentsCross(p[s.a], p[s.b], p[t.a], p[t.b]);
      }
    }
    if (!crossed) return none;
    const XqRelaxPoint c = p[pivot];
    const std::vector<XqRelaxPoint> from = p;  // every trial starts from here
    std::vector<XqRelaxPoint> trial = p;
    // The part turns at its bond's full length, up to three atoms also
    // drawn smaller (0.75), a single atom smaller still (0.6); four atoms
    // (an ester group) that found no room are drawn smaller last (0.8).
    const double length = XqBondLayoutLength(*bond);
    const double reach = std::max(1e-6, Length(p[root].x - c.x, p[root].y - c.y));
    const int sizes = part.size() == 1 ? 3 : part.size() <= 3 ? 2 : 1;
    movedBonds.clear();
    for (unsigned a : part) moved[a] = true;
    for (std::size_t y = 0; y < bonds.size(); ++y)
      if (!stays(bonds[y])) movedBonds.push_back(static_cast<unsigned>(y));
    double fixedClosest = kNearBelow;
    const unsigned fixed = fixedFaults(p, fixedClosest);
    double closest = fixedClosest;
    Score best{fixed + movedFaults(p, part, closest), offLength(reach, length), -closest};
    const double ux = (from[root].x - c.x) / reach, uy = (from[root].y - c.y) / reach;
    auto tryTurn = [&](double phi, double f, bool mirrored = false) {
      const double cs = std::cos(phi), sn = std::sin(phi);
      for (unsigned a : part) {
        // Slid along the bond to its full length, mirrored at the bond
        // when asked, then drawn smaller about the pivot and turned.
        double dx = from[a].x - c.x + (length - reach) * ux;
        double dy = from[a].y - c.y + (length - reach) * uy;
        if (mirrored) {
          const double along = 2.0 * (dx * ux + dy * uy);
          dx = along * ux - dx;
          dy = along * uy - dy;
        }
        dx *= f;
        dy *= f;
        trial[a] = {c.x + cs * dx - sn * dy, c.y + sn * dx + cs * dy};
      }
      closest = fixedClosest;
      const unsigned trialFaults = fixed + movedFaults(trial, part, closest);
      const Score s{trialFaults, offLength(f * length, length), -closest};
      if (s < best) {
        best = s;
        for (unsigned a : part) p[a] = trial[a];
        changed = true;
        onBondStale = true;
      }
    };
    for (int step = 0; step < 48; ++step)
      for (int shrink = 0; shrink < sizes; ++shrink)
        tryTurn(step * std::numbers::pi / 24.0, shrink == 0 ? 1.0 : shrink == 1 ? 0.75 : 0.6);
    // A branched part that found no room is tried mirrored at its bond
    // (the part's own shape, and the side of any double bond within it,
    // kept); not across a double bond, whose side it would change.
    if (part.size() > 1 && std::get<0>(best) > fixed && bond->GetOrder() != 2)
      for (int step = 0; step < 48; ++step)
        for (int shrink = 0; shrink < sizes; ++shrink)
          tryTurn(step * std::numbers::pi / 24.0, shrink == 0 ? 1.0 : 0.75, true);
    if (part.size() == 4 && std::get<0>(best) > fixed)
      for (const bool mirrored : {false, true})
        for (int step = 0; step < 48 && (!mirrored || bond->GetOrder() != 2); ++step)
          tryTurn(step * std::numbers::pi / 24.0, kEsterShrink, mirrored);
    // A single atom still on a bond or near an atom (a methyl in a narrow
    // face of a cage) is tried in finer turns, a little smaller still.
    if (part.size() == 1 && std::get<0>(best) > fixed)
      for (int step = 0; step < 360; ++step)
        for (const double f : {0.6, 0.575}) tryTurn(step * std::numbers::pi / 180.0, f);
    for (unsigned a : part) moved[a] = false;
    return {std::get<0>(best), fixed};
  };
  auto totalFaults = [&](const std::vector<XqRelaxPoint>& q) {
    unsigned f = 2 * CountCrossings(q, bonds) +
                 CountOnBonds(q, bonds, [](unsigned, std::size_t) { return true; });
    ForNearPairs(q, kCloseBelow, [&](unsigned i, unsigned j, double) {
      if (!nbrs.Bonded(i, j)) ++f;
    });
    return f;
  };
  // A side that found no room anywhere, blocked in part by other groups (the
  // smaller sides of other chain bonds, away from it): it takes the place
  // where nothing else blocks it, and each of those groups in turn (smallest
  // first) turns out of its way. Kept when the picture has fewer faults.
  auto giveWay = [&](std::size_t x, int side) {
    const std::vector<unsigned> part = sideAtoms(x, side);
    if (part.empty()) return false;
    const unsigned pivot = side ? bonds[x].b : bonds[x].a;
    std::vector<bool> mine(n, false);
    mine[pivot] = true;
    for (unsigned a : part) mine[a] = true;
    struct Group {
      std::size_t bond;
      int side;
      std::vector<unsigned> atoms;
    };
    std::vector<Group> groups;
    std::vector<bool> grouped(n, false);
    for (std::size_t y = 0; y < bonds.size(); ++y) {
      if (y == x || bondOf[y]->IsInRing()) continue;
      for (int s = 0; s < 2; ++s) {
        std::vector<unsigned> atoms = sideAtoms(y, s);
        if (atoms.empty() ||
            std::any_of(atoms.begin(), atoms.end(), [&](unsigned a) { return mine[a]; }))
          continue;
        for (unsigned a : atoms) grouped[a] = true;
        groups.push_back({y, s, std::move(atoms)});
      }
    }
    if (groups.empty()) return false;
    const std::vector<XqRelaxPoint> saved = p;
    const bool wasChanged = changed;
    auto undo = [&] {
      p = saved;
      changed = wasChanged;
      onBondStale = true;
      return false;
    };
    const unsigned before = totalFaults(p);
    hidden = &grouped;
    const auto [own, rest] = turnSide(x, side, false);
    hidden = nullptr;
    if (own - rest >= kVisibleFault) return undo();
    // The groups now in a fault with the side, smallest first.
    std::vector<bool> inPart(n, false);
    for (unsigned a : part) inPart[a] = true;
    auto touches = [&](const Group& g) {
      std::vector<bool> inGroup(n, false);
      for (unsigned a : g.atoms) inGroup[a] = true;
      for (unsigned a : part)
        for (unsigned b : g.atoms)
          if (Length(p[a].x - p[b].x, p[a].y - p[b].y) < kCloseBelow) return true;
      for (const XqRelaxBond& s : bonds) {
        const bool sPart = inPart[s.a] || inPart[s.b], sGroup = inGroup[s.a] || inGroup[s.b];
        if (!sPart && !sGroup) continue;
        for (const XqRelaxBond& t : bonds) {
          const bool tGroup = inGroup[t.a] || inGroup[t.b], tPart = inPart[t.a] || inPart[t.b];
          if (!((sPart && tGroup) || (sGroup && tPart))) continue;
          if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) continue;
          if (XqSegmentsCross(p[s.a], p[s.b], p[t.a], p[t.b])) return true;
        }
        for (unsigned i = 0; i < n; ++i)
          if (((sPart && inGroup[i]) || (sGroup && inPart[i])) && OnBond(p, i, s)) return true;
      }
      return false;
    };
    std::vector<const Group*> blocking;
    for (const Group& g : groups)
      if (touches(g)) blocking.push_back(&g);
    std::stable_sort(blocking.begin(), blocking.end(), [](const Group* a, const Group* b) {
      return a->atoms.size() < b->atoms.size();
    });
    unsigned now = totalFaults(p);
    std::vector<const Group*> turned;
    for (std::size_t k = 0; k < blocking.size() && k < kGiveWayGroups && now >= before; ++k) {
      turnSide(blocking[k]->bond, blocking[k]->side, false);
      const unsigned after = totalFaults(p);
      if (after < now) turned.push_back(blocking[k]);
      now = after;
    }
    if (now < before) {
      // The side and the groups that gave way settle once more (a group
      // turned early may go back to its full length).
      turnSide(x, side, false);
      for (const Group* g : turned) turnSide(g->bond, g->side, false);
      onBondStale = true;
      changed = true;
      return true;
    }
    return undo();
  };
  unsigned faults = HasCloseOrCrossing(p, bonds) ? 1 : 0;
  for (int round = 0; round < 3 && faults > 0; ++round) {
    changed = false;
    for (std::size_t x = 0; x < bonds.size() && faults > 0; ++x) {
      if (bondOf[x]->IsInRing()) continue;
      for (int side = 0; side < 2 && faults > 0; ++side) {
        const unsigned after = turnSide(x, side, true).first;
        if (after != kNone) faults = after;
      }
    }
    if (faults == 0) break;
    // Sides still at fault make room by turning the groups in their way.
    if (!changed)
      for (std::size_t x = 0; x < bonds.size() && !changed; ++x) {
        if (bondOf[x]->IsInRing()) continue;
        for (int side = 0; side < 2 && !changed; ++side) {
          const auto [after, rest] = turnSide(x, side, true);
          if (after != kNone && after > rest && giveWay(x, side)) faults = totalFaults(p);
        }
      }
    if (!changed) break;
  }
  for (std::size_t k = 0; k < n; ++k) {
    XqAtomRecord& r = w.atoms[w.order[k]->GetIndex()];
    r.x = static_cast<float>(p[k].x);
    r.y = static_cast<float>(p[k].y);
  }
}

}  // namespace XqDepict
