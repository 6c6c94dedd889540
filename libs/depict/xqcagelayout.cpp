// Cages drawn as their Schlegel diagram: a polyhedral ring system (its atoms
// of three bonds or more, joined by bonds or by chains of two-bonded atoms,
// make a polyhedron) seen through one face. The faces are the rings without
// a chord that leave the rest of the cage connected; the faces with the most
// substituted atoms are tried as the outline, a regular polygon, with every
// other atom at the weighted mean of its neighbours (a drawing without
// crossings for any such cage and any positive weights). The weights are
// then evened out round by round, chains inside bent into their larger face,
// and the picture with the fewest faults and the shortest longest bond kept.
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

}  // namespace

bool XqLayoutCage(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                  const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out) {
  if (n < 4 || n > kMostAtoms || substituted.size() != n) return false;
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
    const std::size_t k = outline.size();
    const double r = 0.5 / std::sin(std::numbers::pi / static_cast<double>(k));
    std::vector<XqRelaxPoint> p(n, XqRelaxPoint{0.0, 0.0});
    for (std::size_t i = 0; i < k; ++i) {
      const double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(k);
      p[outline[i]] = {r * std::cos(t), r * std::sin(t)};
    }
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
  if (!have || bestQuality.crossings > 0) return false;
  // Unit median bond, as the other pictures.
  std::vector<double> lengths;
  for (auto [a, b] : bonds) lengths.push_back(std::hypot(out[a].x - out[b].x, out[a].y - out[b].y));
  std::sort(lengths.begin(), lengths.end());
  const double unit = lengths[lengths.size() / 2];
  for (XqRelaxPoint& pt : out) pt.x /= unit, pt.y /= unit;
  return true;
}

}  // namespace XqDepict
