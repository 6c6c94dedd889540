// Cages drawn as their Schlegel diagram: a polyhedral ring system (its atoms
// of three bonds or more, joined by bonds or by chains of two-bonded atoms,
// make a polyhedron) seen through one face. The faces are the rings without
// a chord that leave the rest of the cage connected; the faces with the most
// substituted atoms are tried as the outline, a regular polygon, with every
// other atom at the weighted mean of its neighbours (a drawing without
// crossings for any such cage and any positive weights). The weights are
// then evened out round by round, chains inside bent into their larger face,
// and the picture with the fewest faults and the shortest longest bond kept.
// A system that is no polyhedron (a ring fused onto a cage bond) is drawn
// around its longest ring and then relaxed without letting bonds cross.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "xqlayoutwork.h"

namespace XqDepict {

namespace {

using Adjacency = std::vector<std::vector<unsigned>>;

constexpr unsigned kMostAtoms = 60;
constexpr std::size_t kLongestFace = 10;  // faces are searched up to this many corners
constexpr int kMeanRounds = 400;
constexpr int kWeightRounds = 12;
constexpr std::size_t kOutlines = 6;  // faces tried as the outline
constexpr double kSettled = 1e-10;    // the means stop moving
// Readable limits, in units of the median bond.
constexpr double kClearAtoms = 0.5;
constexpr double kClearBonds = 0.3;
constexpr double kShortestBond = 0.55;
constexpr double kStraightCosine = -0.94;          // angles above about 160 degrees
constexpr double kChainBows[] = {0.3, 0.2, 0.45};  // a chain's bend, in units of its span
constexpr long kCycleSteps = 200000;               // the search for the longest ring
constexpr std::size_t kMostChains = 12;            // chains opened into polygons
constexpr double kTouching = 0.05;                 // an atom this near a bond, in bonds, is on it
constexpr int kRelaxRounds = 3000;
constexpr double kRelaxStep = 0.05;       // the longest move of one round, in bonds
constexpr double kBondPull = 2.0;         // against the angles and the parting
constexpr double kRepelBondWithin = 0.6;  // atoms kept this far from bonds
constexpr double kBondPush = 4.0;         // how hard they are pushed off
constexpr double kRepelWithin = 1.6;      // atoms not bonded kept this far apart, in bonds

// Crossings, then atoms near atoms or bonds (and bonds drawn short), then the
// longest bond in median bonds: the smaller the better.
struct Quality {
  unsigned crossings = 0;
  unsigned faults = 0;
  double longest = 0.0;
  bool operator<(const Quality& o) const {
    if (crossings != o.crossings) return crossings < o.crossings;
    if (faults != o.faults) return faults < o.faults;
    return longest < o.longest - 1e-9;
  }
};

Quality Measure(const std::vector<XqRelaxPoint>& p,
                const std::vector<std::pair<unsigned, unsigned>>& bonds, const Adjacency& adj) {
  Quality q;
  std::vector<double> lengths;
  for (auto [a, b] : bonds) lengths.push_back(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y));
  std::vector<double> sorted = lengths;
  std::sort(sorted.begin(), sorted.end());
  const double unit = std::max(1e-9, sorted[sorted.size() / 2]);
  for (double l : lengths) {
    if (l < kShortestBond * unit) ++q.faults;
    q.longest = std::max(q.longest, l / unit);
  }
  // A two-bonded atom drawn nearly straight reads as no atom.
  for (unsigned i = 0; i < p.size(); ++i) {
    if (adj[i].size() != 2) continue;
    const XqRelaxPoint& a = p[adj[i][0]];
    const XqRelaxPoint& b = p[adj[i][1]];
    const double ux = a.x - p[i].x, uy = a.y - p[i].y, vx = b.x - p[i].x, vy = b.y - p[i].y;
    const double norms = std::hypot(ux, uy) * std::hypot(vx, vy);
    if (norms > 0.0 && (ux * vx + uy * vy) / norms < kStraightCosine) ++q.faults;
  }
  for (unsigned i = 0; i < p.size(); ++i)
    for (unsigned j = i + 1; j < p.size(); ++j)
      if (std::find(adj[i].begin(), adj[i].end(), j) == adj[i].end() &&
          std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) < kClearAtoms * unit)
        ++q.faults;
  for (std::size_t x = 0; x < bonds.size(); ++x) {
    const auto [a, b] = bonds[x];
    for (unsigned i = 0; i < p.size(); ++i)
      if (i != a && i != b && XqSegmentDistance(p[i], p[a], p[b]) < kClearBonds * unit) ++q.faults;
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const auto [c, d] = bonds[y];
      if (a == c || a == d || b == c || b == d) continue;
      if (XqSegmentsCross(p[a], p[b], p[c], p[d])) ++q.crossings;
    }
  }
  return q;
}

// Whether the atoms not on the cycle stay connected without it (a cage's
// faces do; its other rings cut it in two).
bool LeavesConnected(const Adjacency& adj, const std::vector<unsigned>& cycle) {
  std::vector<bool> off(adj.size(), false);
  for (unsigned a : cycle) off[a] = true;
  unsigned rest = 0, first = 0;
  for (unsigned a = 0; a < adj.size(); ++a)
    if (!off[a]) ++rest, first = a;
  if (rest == 0) return true;
  std::vector<unsigned> queue{first};
  off[first] = true;
  for (std::size_t q = 0; q < queue.size(); ++q)
    for (unsigned t : adj[queue[q]])
      if (!off[t]) off[t] = true, queue.push_back(t);
  return queue.size() == rest;
}

// The rings without a chord that leave the rest connected, each met once
// from its lowest atom.
std::vector<std::vector<unsigned>> Faces(const Adjacency& adj) {
  const unsigned n = static_cast<unsigned>(adj.size());
  std::vector<std::vector<unsigned>> faces;
  std::vector<unsigned> path;
  std::vector<bool> on(n, false);
  auto bonded = [&](unsigned a, unsigned b) {
    return std::find(adj[a].begin(), adj[a].end(), b) != adj[a].end();
  };
  // Extends the path from its last atom; an atom joins only when it is
  // bonded to no path atom but the last (and, closing, the first).
  auto extend = [&](auto&& self) -> void {
    const unsigned last = path.back();
    for (unsigned t : adj[last]) {
      if (t == path.front() && path.size() >= 3) {
        if (path[1] < path.back() && LeavesConnected(adj, path)) faces.push_back(path);
        continue;
      }
      if (t <= path.front() || on[t] || path.size() >= kLongestFace) continue;
      bool chord = false;
      for (std::size_t k = 1; k + 1 < path.size() && !chord; ++k) chord = bonded(t, path[k]);
      if (chord) continue;
      // Bonded to the first atom only when it closes the ring next.
      if (path.size() >= 2 && bonded(t, path.front())) {
        path.push_back(t);
        if (path[1] < path.back() && LeavesConnected(adj, path)) faces.push_back(path);
        path.pop_back();
        continue;
      }
      on[t] = true;
      path.push_back(t);
      self(self);
      path.pop_back();
      on[t] = false;
    }
  };
  for (unsigned s = 0; s < n; ++s) {
    path.assign(1, s);
    on[s] = true;
    extend(extend);
    on[s] = false;
  }
  return faces;
}

// The longest rings through the system's atoms (a few, each on its own set
// of atoms), searched within a budget of steps.
std::vector<std::vector<unsigned>> LongestCycles(const Adjacency& adj) {
  const unsigned n = static_cast<unsigned>(adj.size());
  std::vector<std::vector<unsigned>> best, sets;
  std::vector<unsigned> path;
  std::vector<bool> on(n, false);
  long steps = kCycleSteps;
  auto extend = [&](auto&& self) -> void {
    if (--steps < 0) return;
    for (unsigned t : adj[path.back()]) {
      if (t == path.front() && path.size() >= 3) {
        if (!best.empty() && path.size() < best.front().size()) continue;
        if (!best.empty() && path.size() > best.front().size()) best.clear(), sets.clear();
        std::vector<unsigned> set = path;
        std::sort(set.begin(), set.end());
        if (best.size() < kOutlines && std::find(sets.begin(), sets.end(), set) == sets.end())
          best.push_back(path), sets.push_back(set);
      }
      if (t <= path.front() || on[t]) continue;
      on[t] = true;
      path.push_back(t);
      self(self);
      path.pop_back();
      on[t] = false;
    }
  };
  for (unsigned s = 0; s < n && steps > 0; ++s) {
    path.assign(1, s);
    on[s] = true;
    extend(extend);
    on[s] = false;
  }
  return best;
}

// Whether any bond of atom a crosses another bond, or comes to touch an
// atom, or atom a touches a bond.
bool CrossesAt(const std::vector<XqRelaxPoint>& p,
               const std::vector<std::pair<unsigned, unsigned>>& bonds, unsigned a) {
  for (auto [u, v] : bonds) {
    if (u != a && v != a) {
      if (XqSegmentDistance(p[a], p[u], p[v]) < kTouching) return true;
      continue;
    }
    for (unsigned i = 0; i < p.size(); ++i)
      if (i != u && i != v && XqSegmentDistance(p[i], p[u], p[v]) < kTouching) return true;
    for (auto [c, d] : bonds)
      if (c != u && c != v && d != u && d != v && XqSegmentsCross(p[u], p[v], p[c], p[d]))
        return true;
  }
  return false;
}

// The outline as a regular polygon of unit sides about the origin, every
// other atom at the origin (where the means of its neighbours will move it).
std::vector<XqRelaxPoint> OutlinePolygon(unsigned n, const std::vector<unsigned>& outline) {
  const std::size_t k = outline.size();
  const double r = 0.5 / std::sin(std::numbers::pi / static_cast<double>(k));
  std::vector<XqRelaxPoint> p(n, XqRelaxPoint{0.0, 0.0});
  for (std::size_t i = 0; i < k; ++i) {
    const double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(k);
    p[outline[i]] = {r * std::cos(t), r * std::sin(t)};
  }
  return p;
}

// A ring system that is no polyhedron (rings fused onto a cage bond, as
// triptycene's benzo rings, put two links between one pair of atoms): its
// longest ring as the outline, the other atoms at the means of their
// neighbours (a drawing without crossings, though with long and squeezed
// bonds); then every atom moved, a little at a time, toward even bonds and
// angles and away from atoms and bonds it is not bonded to, a move kept
// only when none of its bonds comes to cross another or to touch an atom.
bool LayoutAroundCycle(const std::vector<std::pair<unsigned, unsigned>>& bonds,
                       const Adjacency& adj, const std::vector<unsigned>& outline,
                       std::vector<XqRelaxPoint>& out) {
  const unsigned n = static_cast<unsigned>(adj.size());
  std::vector<bool> held(n, false);
  for (unsigned a : outline) held[a] = true;
  std::vector<XqRelaxPoint> p = OutlinePolygon(n, outline);
  for (int sweep = 0; sweep < kMeanRounds; ++sweep)
    for (unsigned a = 0; a < n; ++a) {
      if (held[a]) continue;
      XqRelaxPoint m{0.0, 0.0};
      for (unsigned t : adj[a]) m.x += p[t].x, m.y += p[t].y;
      p[a] = {m.x / static_cast<double>(adj[a].size()), m.y / static_cast<double>(adj[a].size())};
    }
  // The chains inside (a fused ring's outer atoms, drawn on its fused bond)
  // opened into regular polygons, each on the side that crosses least.
  std::vector<std::vector<unsigned>> chains;
  std::vector<bool> walked(held);
  for (unsigned a = 0; a < n; ++a) {
    if (walked[a] || adj[a].size() != 2) continue;
    std::vector<unsigned> chain{a};
    walked[a] = true;
    for (int end = 0; end < 2; ++end) {
      unsigned prev = a, at = adj[a][end];
      while (!walked[at] && adj[at].size() == 2) {
        walked[at] = true;
        if (end == 0) chain.push_back(at);
        else chain.insert(chain.begin(), at);
        const unsigned next = adj[at][0] == prev ? adj[at][1] : adj[at][0];
        prev = at, at = next;
      }
      if (end == 0) chain.push_back(at);
      else chain.insert(chain.begin(), at);
    }
    if (chain.front() != chain.back() && chains.size() < kMostChains) chains.push_back(chain);
  }
  for (const auto& c : chains) {
    // The regular polygon of the chain's atoms with u-v one of its bonds,
    // the bond shortened where the polygon would not fit.
    const std::size_t m = c.size();
    const double turn = 2 * std::numbers::pi / static_cast<double>(m);
    std::vector<XqRelaxPoint> best;
    Quality bestQuality;
    const bool fixedEnds = held[c.front()] || held[c.back()];
    for (const double shrink : {1.0, 0.5, 0.25, 0.1})
      for (const double sign : {1.0, -1.0}) {
        if (fixedEnds && shrink < 1.0) continue;
        std::vector<XqRelaxPoint> q = p;
        const XqRelaxPoint mid{(p[c.front()].x + p[c.back()].x) / 2,
                               (p[c.front()].y + p[c.back()].y) / 2};
        const XqRelaxPoint u{mid.x + shrink * (p[c.front()].x - mid.x),
                             mid.y + shrink * (p[c.front()].y - mid.y)};
        const XqRelaxPoint v{mid.x + shrink * (p[c.back()].x - mid.x),
                             mid.y + shrink * (p[c.back()].y - mid.y)};
        q[c.front()] = u, q[c.back()] = v;
        const double dx = v.x - u.x, dy = v.y - u.y;
        const double side = std::hypot(dx, dy);
        if (side <= 0.0) return false;
        double hx = -dx / side, hy = -dy / side;  // from v back toward u, then turned
        XqRelaxPoint at = u;
        for (std::size_t i = 1; i + 1 < m; ++i) {
          const double c0 = std::cos(sign * turn), s0 = std::sin(sign * turn);
          const double nx = hx * c0 - hy * s0, ny = hx * s0 + hy * c0;
          hx = nx, hy = ny;
          at = {at.x + side * hx, at.y + side * hy};
          q[c[i]] = at;
        }
        const Quality quality = Measure(q, bonds, adj);
        if (best.empty() || quality < bestQuality) best = q, bestQuality = quality;
      }
    p = best;
  }
  if (Measure(p, bonds, adj).crossings > 0) return false;
  // Pairs kept about two bonds apart: the neighbours of one atom.
  std::vector<std::vector<bool>> near(n, std::vector<bool>(n, false));
  for (unsigned m = 0; m < n; ++m)
    for (unsigned j : adj[m]) {
      near[m][j] = true;
      for (unsigned l : adj[m])
        if (l != j) near[j][l] = true;
    }
  const double angled = std::sqrt(3.0);
  for (int round = 0; round < kRelaxRounds; ++round) {
    const double step = kRelaxStep * (1.0 - static_cast<double>(round) / kRelaxRounds) + 0.005;
    for (unsigned x = 0; x < n; ++x) {
      const unsigned a = round % 2 == 0 ? x : n - 1 - x;  // swept both ways by turns
      XqRelaxPoint f{0.0, 0.0};
      auto pull = [&](unsigned b, double want, double strength) {
        const double dx = p[b].x - p[a].x, dy = p[b].y - p[a].y;
        const double d = std::max(1e-9, std::hypot(dx, dy));
        f.x += strength * (d - want) * dx / d, f.y += strength * (d - want) * dy / d;
      };
      for (unsigned b = 0; b < n; ++b) {
        if (b == a) continue;
        const bool bonded = std::find(adj[a].begin(), adj[a].end(), b) != adj[a].end();
        if (bonded) pull(b, 1.0, kBondPull);
        else if (near[a][b]) pull(b, angled, 0.5);
        else if (std::hypot(p[b].x - p[a].x, p[b].y - p[a].y) < kRepelWithin)
          pull(b, kRepelWithin, 0.5);
      }
      // Away from bonds it nearly touches.
      for (auto [u, v] : bonds) {
        if (u == a || v == a) continue;
        const double dx = p[v].x - p[u].x, dy = p[v].y - p[u].y;
        const double l2 = std::max(1e-12, dx * dx + dy * dy);
        const double t =
            std::clamp(((p[a].x - p[u].x) * dx + (p[a].y - p[u].y) * dy) / l2, 0.0, 1.0);
        const double ox = p[a].x - p[u].x - t * dx, oy = p[a].y - p[u].y - t * dy;
        const double d = std::max(1e-9, std::hypot(ox, oy));
        if (d < kRepelBondWithin)
          f.x += kBondPush * (kRepelBondWithin - d) * ox / d,
              f.y += kBondPush * (kRepelBondWithin - d) * oy / d;
      }
      const double len = std::hypot(f.x, f.y);
      if (len <= 0.0) continue;
      const double move = std::min(step, 0.5 * len);
      const XqRelaxPoint was = p[a];
      // A move that would cross is tried shorter, then given up.
      for (const double part : {1.0, 0.25}) {
        p[a] = {was.x + part * move * f.x / len, was.y + part * move * f.y / len};
        if (!CrossesAt(p, bonds, a)) break;
        p[a] = was;
      }
    }
  }
  // Kept only when clean: no crossing, no atom on an atom or a bond.
  if (Measure(p, bonds, adj).crossings > 0) return false;
  std::vector<double> lengths;
  for (auto [a, b] : bonds) lengths.push_back(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y));
  std::sort(lengths.begin(), lengths.end());
  const double unit = lengths[lengths.size() / 2];
  for (unsigned i = 0; i < n; ++i) {
    for (unsigned j = i + 1; j < n; ++j)
      if (std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) < kClearAtoms * unit) return false;
    for (auto [a, b] : bonds)
      if (i != a && i != b && XqSegmentDistance(p[i], p[a], p[b]) < kClearBonds * unit)
        return false;
  }
  out = p;
  return true;
}

// The polyhedral drawing; false when the system is no polyhedron.
bool LayoutPolyhedron(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                      const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out);

}  // namespace

bool XqLayoutCage(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                  const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out) {
  if (n < 4 || n > kMostAtoms || substituted.size() != n) return false;
  if (!LayoutPolyhedron(n, bonds, substituted, out)) {
    Adjacency adj(n);
    for (auto [a, b] : bonds) {
      adj[a].push_back(b);
      adj[b].push_back(a);
    }
    unsigned branched = 0;
    for (const auto& nb : adj) {
      if (nb.size() < 2) return false;
      if (nb.size() >= 3) ++branched;
    }
    if (branched < 4) return false;
    // The longest rings tried as the outline, the best picture kept.
    bool have = false;
    Quality bestQuality;
    std::vector<XqRelaxPoint> p;
    for (const std::vector<unsigned>& outline : LongestCycles(adj)) {
      if (!LayoutAroundCycle(bonds, adj, outline, p)) continue;
      const Quality quality = Measure(p, bonds, adj);
      if (!have || quality < bestQuality) have = true, bestQuality = quality, out = p;
    }
    if (!have) return false;
  }
  // Unit median bond, as the other pictures.
  std::vector<double> lengths;
  for (auto [a, b] : bonds) lengths.push_back(std::hypot(out[a].x - out[b].x, out[a].y - out[b].y));
  std::sort(lengths.begin(), lengths.end());
  const double unit = lengths[lengths.size() / 2];
  for (XqRelaxPoint& pt : out) pt.x /= unit, pt.y /= unit;
  return true;
}

namespace {

bool LayoutPolyhedron(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                      const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out) {
  Adjacency adj(n);
  for (auto [a, b] : bonds) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  for (const auto& nb : adj)
    if (nb.size() < 2) return false;
  // The cage proper: the atoms of three bonds or more, joined by the chains
  // of two-bonded atoms between them; two chains (or a chain and a bond)
  // between the same pair make no cage.
  std::vector<int> node(n, -1);
  unsigned nodes = 0;
  for (unsigned a = 0; a < n; ++a)
    if (adj[a].size() >= 3) node[a] = static_cast<int>(nodes++);
  if (nodes < 4) return false;
  Adjacency cage(nodes);
  std::vector<std::vector<unsigned>> chains;  // node atom, inner atoms..., node atom
  std::vector<bool> walked(n, false);
  for (unsigned a = 0; a < n; ++a) {
    if (node[a] < 0) continue;
    for (unsigned t : adj[a]) {
      std::vector<unsigned> chain{a};
      unsigned prev = a, at = t;
      while (node[at] < 0) {
        chain.push_back(at);
        const unsigned next = adj[at][0] == prev ? adj[at][1] : adj[at][0];
        prev = at;
        at = next;
        if (chain.size() > n) return false;
      }
      chain.push_back(at);
      if (at == a) return false;
      const unsigned u = static_cast<unsigned>(node[a]), v = static_cast<unsigned>(node[at]);
      if (u > v || (chain.size() > 2 && walked[chain[1]])) continue;
      if (std::find(cage[u].begin(), cage[u].end(), v) != cage[u].end()) return false;
      for (std::size_t k = 1; k + 1 < chain.size(); ++k) walked[chain[k]] = true;
      cage[u].push_back(v);
      cage[v].push_back(u);
      chains.push_back(chain);
    }
  }
  std::size_t cageBonds = 0;
  for (const auto& nb : cage) cageBonds += nb.size();
  cageBonds /= 2;
  // A polyhedron: its faces as many as Euler's formula asks, every bond on
  // two of them.
  const std::vector<std::vector<unsigned>> faces = Faces(cage);
  if (faces.size() != cageBonds + 2 - nodes) return false;
  std::vector<std::vector<int>> onFaces(nodes, std::vector<int>(nodes, 0));
  for (const auto& f : faces)
    for (std::size_t k = 0; k < f.size(); ++k) {
      const unsigned u = f[k], v = f[(k + 1) % f.size()];
      ++onFaces[u][v];
      ++onFaces[v][u];
    }
  for (unsigned u = 0; u < nodes; ++u)
    for (unsigned v : cage[u])
      if (onFaces[u][v] != 2) return false;
  std::vector<unsigned> atomOf(nodes);
  for (unsigned a = 0; a < n; ++a)
    if (node[a] >= 0) atomOf[static_cast<unsigned>(node[a])] = a;
  auto chainOf = [&](unsigned u, unsigned v) {
    for (const auto& c : chains)
      if ((c.front() == atomOf[u] && c.back() == atomOf[v]) ||
          (c.front() == atomOf[v] && c.back() == atomOf[u]))
        return c;
    return std::vector<unsigned>{};
  };
  // A face as its atoms in order, chains included.
  auto faceAtoms = [&](const std::vector<unsigned>& f) {
    std::vector<unsigned> ring;
    for (std::size_t k = 0; k < f.size(); ++k) {
      std::vector<unsigned> c = chainOf(f[k], f[(k + 1) % f.size()]);
      if (c.front() != atomOf[f[k]]) std::reverse(c.begin(), c.end());
      ring.insert(ring.end(), c.begin(), c.end() - 1);
    }
    return ring;
  };
  // The outlines: the faces with the most substituted atoms (their
  // substituents then point out of the picture), the largest tried.
  std::vector<std::vector<unsigned>> outlines;
  int most = -1;
  for (const auto& f : faces) {
    const std::vector<unsigned> ring = faceAtoms(f);
    int marked = 0;
    for (unsigned a : ring) marked += substituted[a] ? 1 : 0;
    if (marked > most) most = marked, outlines.clear();
    if (marked == most) outlines.push_back(ring);
  }
  // The largest first, a few of them.
  std::stable_sort(outlines.begin(), outlines.end(),
                   [](const auto& x, const auto& y) { return x.size() > y.size(); });
  if (outlines.size() > kOutlines) outlines.resize(kOutlines);
  Quality bestQuality;
  bool have = false;
  // Other bends are tried only where chains inside are bent.
  bool bentChains = false;
  for (const auto& c : chains) bentChains = bentChains || c.size() > 2;
  for (const std::vector<unsigned>& outline : outlines) {
    std::vector<bool> held(n, false);
    for (unsigned a : outline) held[a] = true;

    // The outline a regular polygon; every other atom at the weighted mean of
    // its neighbours. The weights start even; each round a bond's weight grows
    // with its drawn length (long bonds pull harder and shorten, short ones
    // lengthen), and the best picture of the rounds is kept. Any positive
    // weights keep a cage's drawing free of crossings.
    std::vector<XqRelaxPoint> p = OutlinePolygon(n, outline);
    std::vector<std::vector<double>> weight(n);
    for (unsigned a = 0; a < n; ++a) weight[a].assign(adj[a].size(), 1.0);
    for (int round = 0; round < kWeightRounds; ++round) {
      for (int sweep = 0; sweep < kMeanRounds; ++sweep) {
        double moved = 0.0;
        for (unsigned a = 0; a < n; ++a) {
          if (held[a]) continue;
          XqRelaxPoint m{0.0, 0.0};
          double total = 0.0;
          for (std::size_t x = 0; x < adj[a].size(); ++x) {
            m.x += weight[a][x] * p[adj[a][x]].x, m.y += weight[a][x] * p[adj[a][x]].y;
            total += weight[a][x];
          }
          moved =
              std::max(moved, std::fabs(m.x / total - p[a].x) + std::fabs(m.y / total - p[a].y));
          p[a] = {m.x / total, m.y / total};
        }
        if (moved < kSettled) break;
      }
      for (double chainBow : kChainBows) {
        if (chainBow != kChainBows[0] && !bentChains) break;
        std::vector<XqRelaxPoint> q = p;
        // A chain inside is bent into the larger of its two faces (straight, it
        // reads as one bond).
        for (const auto& c : chains) {
          if (c.size() < 3 || held[c[1]]) continue;
          const XqRelaxPoint u = q[c.front()], v = q[c.back()];
          double largest = -1.0, side = 0.0;
          for (const auto& f : faces) {
            const std::vector<unsigned> ring = faceAtoms(f);
            if (std::find(ring.begin(), ring.end(), c[1]) == ring.end()) continue;
            double area = 0.0, cx = 0.0, cy = 0.0;
            for (std::size_t i = 0; i < ring.size(); ++i) {
              const XqRelaxPoint& a = p[ring[i]];
              const XqRelaxPoint& b = p[ring[(i + 1) % ring.size()]];
              area += a.x * b.y - a.y * b.x;
              cx += a.x, cy += a.y;
            }
            cx /= static_cast<double>(ring.size()), cy /= static_cast<double>(ring.size());
            if (std::fabs(area) > largest)
              largest = std::fabs(area), side = (v.x - u.x) * (cy - u.y) - (v.y - u.y) * (cx - u.x);
          }
          const double dx = v.x - u.x, dy = v.y - u.y;
          const double len = std::hypot(dx, dy);
          if (len <= 0.0) continue;
          const double sign = side < 0.0 ? -1.0 : 1.0;
          for (std::size_t m = 1; m + 1 < c.size(); ++m) {
            const double bow = chainBow * len *
                               std::sin(std::numbers::pi * static_cast<double>(m) /
                                        static_cast<double>(c.size() - 1));
            q[c[m]].x -= sign * bow * dy / len, q[c[m]].y += sign * bow * dx / len;
          }
        }
        bool finite = true;
        for (const XqRelaxPoint& pt : q)
          finite = finite && std::isfinite(pt.x) && std::isfinite(pt.y);
        if (!finite) continue;
        const Quality quality = Measure(q, bonds, adj);
        if (!have || quality < bestQuality) have = true, bestQuality = quality, out = q;
      }
      // The next weights.
      std::vector<double> lengths;
      for (auto [a, b] : bonds) lengths.push_back(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y));
      std::sort(lengths.begin(), lengths.end());
      const double unit = std::max(1e-9, lengths[lengths.size() / 2]);
      for (unsigned a = 0; a < n; ++a)
        for (std::size_t x = 0; x < adj[a].size(); ++x) {
          const unsigned t = adj[a][x];
          weight[a][x] *= std::max(0.05, std::hypot(p[a].x - p[t].x, p[a].y - p[t].y) / unit);
        }
    }
  }
  return have && bestQuality.crossings == 0;
}

}  // namespace

}  // namespace XqDepict
