// Bridged ring systems without a template, drawn ring first: the longest
// cycle of the system becomes the outline, a convex polygon; every other part
// of the system (a bridge between outline atoms, or a bond across it) is drawn
// as a chord inside the outline or as an arc outside it, the two sides chosen
// so that bridges whose ends interleave never share a side. The picture is
// then relaxed toward unit bonds and ring angles, and the best of a few
// variants (sides swapped, bridges bent to the one or the other side of their
// chord) is kept.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "xqlayoutwork.h"

namespace XqDepict {

namespace {

using Adjacency = std::vector<std::vector<unsigned>>;

constexpr unsigned kMostAtoms = 90;  // larger systems are left to the ring stage
constexpr long kCycleSearchSteps = 200000;
// Every variant is relaxed briefly, the chosen one to the end.
constexpr int kTrialRounds = 60;
constexpr int kPolishRounds = 300;
constexpr double kBuriedWeight = 500.0;  // a substituted atom in a closed face
constexpr double kGoodEnough = 50.0;     // no fault left: the search stops
constexpr std::size_t kOutlines = 3;     // outlines tried of each kind, best first
constexpr int kSwaps = 2;                // side swaps tried per outline

// Shortest path from a to b that avoids the atom skip and the direct bond a-b
// (empty when there is none), a and b included.
std::vector<unsigned> ShortestPath(const Adjacency& adj, unsigned a, unsigned b, int skip) {
  const std::size_t n = adj.size();
  std::vector<int> pred(n, -1);
  pred[a] = static_cast<int>(a);
  if (skip >= 0) pred[static_cast<unsigned>(skip)] = skip;
  std::vector<unsigned> queue{a};
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const unsigned s = queue[q];
    for (unsigned t : adj[s]) {
      if (s == a && t == b) continue;
      if (pred[t] >= 0) continue;
      pred[t] = static_cast<int>(s);
      if (t == b) {
        std::vector<unsigned> path{b};
        for (unsigned x = b; x != a;) path.push_back(x = static_cast<unsigned>(pred[x]));
        std::reverse(path.begin(), path.end());
        return path;
      }
      queue.push_back(t);
    }
  }
  return {};
}

// A ring system is bridged when two of the smallest rings through its bonds
// share more than two atoms; fused and spiro systems share two or one.
bool IsBridged(const Adjacency& adj) {
  std::vector<std::vector<unsigned>> rings;
  for (unsigned a = 0; a < adj.size(); ++a)
    for (unsigned b : adj[a]) {
      if (b < a) continue;
      std::vector<unsigned> ring = ShortestPath(adj, a, b, -1);
      if (ring.empty()) continue;
      std::sort(ring.begin(), ring.end());
      if (std::find(rings.begin(), rings.end(), ring) == rings.end()) rings.push_back(ring);
    }
  for (std::size_t x = 0; x < rings.size(); ++x)
    for (std::size_t y = x + 1; y < rings.size(); ++y) {
      std::vector<unsigned> common;
      std::set_intersection(rings[x].begin(), rings[x].end(), rings[y].begin(), rings[y].end(),
                            std::back_inserter(common));
      if (common.size() > 2) return true;
    }
  return false;
}

// The best simple cycles (up to a few, distinct as atom sets, best first)
// found within a bounded search: the longest, or (with atoms marked) those
// through the most marked atoms, then the longest. Each cycle is met from its
// lowest atom, and a branch stops when it cannot beat the last one kept.
class LongestCycles {
 public:
  LongestCycles(const Adjacency& adj, std::size_t keep, const std::vector<bool>* marked = nullptr)
      : m_adj(adj), m_on(adj.size(), false), m_keep(keep), m_marked(marked) {}

  std::vector<std::vector<unsigned>> Find() {
    const unsigned n = static_cast<unsigned>(m_adj.size());
    for (m_start = 0; m_start < n && m_steps > 0; ++m_start) {
      m_left = n - m_start - 1;
      m_markedLeft = 0;
      for (unsigned i = m_start + 1; i < n; ++i) m_markedLeft += Marked(i);
      m_path.assign(1, m_start);
      m_markedOn = Marked(m_start);
      m_on[m_start] = true;
      Extend();
      m_on[m_start] = false;
    }
    std::vector<std::vector<unsigned>> out;
    for (auto& f : m_found) out.push_back(std::move(f.second));
    return out;
  }

 private:
  unsigned Marked(unsigned i) const { return m_marked && (*m_marked)[i] ? 1u : 0u; }
  std::size_t Score(std::size_t marked, std::size_t length) const {
    return marked * (m_adj.size() + 1) + length;
  }
  std::size_t Bar() const { return m_found.size() < m_keep ? 0 : m_found.back().first; }

  void Keep() {
    const std::size_t score = Score(m_markedOn, m_path.size());
    std::vector<unsigned> set = m_path;
    std::sort(set.begin(), set.end());
    for (const auto& f : m_found) {
      if (f.second.size() != set.size()) continue;
      std::vector<unsigned> other = f.second;
      std::sort(other.begin(), other.end());
      if (other == set) return;
    }
    auto at = std::find_if(m_found.begin(), m_found.end(),
                           [&](const auto& f) { return f.first < score; });
    m_found.insert(at, {score, m_path});
    if (m_found.size() > m_keep) m_found.pop_back();
  }

  void Extend() {
    if (--m_steps <= 0) return;
    const unsigned last = m_path.back();
    for (unsigned t : m_adj[last]) {
      if (t == m_start && m_path.size() >= 3 && Score(m_markedOn, m_path.size()) > Bar()) Keep();
      if (t <= m_start || m_on[t]) continue;
      // Cannot beat the kept ones.
      if (Score(m_markedOn + m_markedLeft, m_path.size() + m_left) <= Bar()) return;
      m_on[t] = true;
      m_path.push_back(t);
      --m_left;
      m_markedOn += Marked(t);
      m_markedLeft -= Marked(t);
      Extend();
      m_markedLeft += Marked(t);
      m_markedOn -= Marked(t);
      ++m_left;
      m_path.pop_back();
      m_on[t] = false;
      if (m_steps <= 0) return;
    }
  }

  const Adjacency& m_adj;
  std::vector<bool> m_on;
  std::size_t m_keep;
  const std::vector<bool>* m_marked;
  std::vector<unsigned> m_path;
  std::vector<std::pair<std::size_t, std::vector<unsigned>>> m_found;  // (score, cycle)
  unsigned m_start = 0;
  std::size_t m_left = 0, m_markedOn = 0, m_markedLeft = 0;
  long m_steps = kCycleSearchSteps;
};

// A part of the system off the outline: its atoms (in walk order from its
// first end; none for a bond across the outline) and the outline positions
// it is bonded to, sorted.
struct Bridge {
  std::vector<unsigned> atoms;
  std::vector<unsigned> ends;
  bool path = false;          // the atoms form a chain from ends-side a to ends-side b
  unsigned from = 0, to = 0;  // outline positions at the chain's two ends
};

// Whether two bridges on the same side of the outline would cross: the ends
// of one fall into more than one of the arcs the other's ends cut.
bool Interleave(const Bridge& x, const Bridge& y) {
  int arc = -1;
  for (unsigned p : y.ends) {
    if (std::binary_search(x.ends.begin(), x.ends.end(), p)) continue;
    int k = static_cast<int>(std::lower_bound(x.ends.begin(), x.ends.end(), p) - x.ends.begin());
    if (k == static_cast<int>(x.ends.size())) k = 0;
    if (arc < 0) arc = k;
    else if (arc != k) return true;
  }
  return false;
}

// Faults of a picture, worst first: crossings, then atoms on each other or on
// bonds and bonds off their length; the rest measures how far the bonds are
// from 1.0 and the angles from their targets.
double Badness(const std::vector<XqRelaxPoint>& p, const std::vector<XqRelaxBond>& bonds,
               const std::vector<XqRelaxAngle>& angles) {
  double bad = 0.0;
  const std::size_t n = p.size();
  for (std::size_t x = 0; x < bonds.size(); ++x)
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const XqRelaxBond& s = bonds[x];
      const XqRelaxBond& t = bonds[y];
      if (s.a == t.a || s.a == t.b || s.b == t.a || s.b == t.b) continue;
      if (XqSegmentsCross(p[s.a], p[s.b], p[t.a], p[t.b])) bad += 1000.0;
    }
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) {
      const double d = std::hypot(p[i].x - p[j].x, p[i].y - p[j].y);
      if (d < 0.5) bad += 100.0;
      else if (d < 0.8) bad += 2.0 * (0.8 - d);
    }
  for (const XqRelaxBond& b : bonds) {
    const double l = std::hypot(p[b.a].x - p[b.b].x, p[b.a].y - p[b.b].y);
    if (std::fabs(l - 1.0) > 0.25) bad += 100.0;
    bad += std::fabs(l - 1.0);
    for (std::size_t i = 0; i < n; ++i) {
      if (i == b.a || i == b.b) continue;
      const double d = XqSegmentDistance(p[i], p[b.a], p[b.b]);
      if (d < 0.3) bad += 100.0;
      else if (d < 0.5) bad += 0.5 - d;
    }
  }
  for (const XqRelaxAngle& t : angles) {
    const double d = std::hypot(p[t.a].x - p[t.b].x, p[t.a].y - p[t.b].y);
    bad += 0.2 * std::fabs(d - t.distance);
  }
  return bad;
}

// The widest free direction at atom k among its drawn neighbours.
void FreeDirection(const std::vector<XqRelaxPoint>& p, const Adjacency& adj, unsigned k, double& ex,
                   double& ey) {
  std::vector<double> dirs;
  for (unsigned t : adj[k]) dirs.push_back(std::atan2(p[t].y - p[k].y, p[t].x - p[k].x));
  std::sort(dirs.begin(), dirs.end());
  double width = -1.0, middle = 0.0;
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    const double from = dirs[i];
    const double to = i + 1 < dirs.size() ? dirs[i + 1] : dirs[0] + 2 * std::numbers::pi;
    if (to - from > width + 1e-9) width = to - from, middle = (from + to) / 2;
  }
  ex = std::cos(middle);
  ey = std::sin(middle);
}

// Atoms that carry substituents drawn in a closed face: the way out from the
// middle of their widest free angle meets a bond, or the substituent one bond
// out would lie within 0.6 of another atom.
unsigned CountBuried(const std::vector<XqRelaxPoint>& p, const Adjacency& adj,
                     const std::vector<std::pair<unsigned, unsigned>>& bonds,
                     const std::vector<bool>& substituted) {
  unsigned buried = 0;
  for (unsigned k = 0; k < p.size(); ++k) {
    if (!substituted[k] || adj[k].empty()) continue;
    double ex, ey;
    FreeDirection(p, adj, k, ex, ey);
    const XqRelaxPoint s{p[k].x + ex, p[k].y + ey};
    const XqRelaxPoint far{p[k].x + 1000 * ex, p[k].y + 1000 * ey};
    bool closed = false;
    for (unsigned i = 0; i < p.size() && !closed; ++i)
      closed = i != k && std::hypot(p[i].x - s.x, p[i].y - s.y) < 0.6;
    for (auto [a, b] : bonds) {
      if (closed) break;
      closed = a != k && b != k && XqSegmentsCross(p[k], far, p[a], p[b]);
    }
    if (closed) ++buried;
  }
  return buried;
}

// The picture around one outline: the bridges, their sides, and the best of
// the variants after relaxation (with its badness).
bool DrawAroundOutline(const Adjacency& adj,
                       const std::vector<std::pair<unsigned, unsigned>>& bondList,
                       const std::vector<unsigned>& outline, const std::vector<XqRelaxBond>& bonds,
                       const std::vector<XqRelaxAngle>& angles,
                       const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& picture,
                       double& outBad) {
  const unsigned n = static_cast<unsigned>(adj.size());
  const unsigned L = static_cast<unsigned>(outline.size());
  if (L < 3) return false;
  std::vector<int> posOf(n, -1);
  for (unsigned i = 0; i < L; ++i) posOf[outline[i]] = static_cast<int>(i);

  // The bridges: bonds across the outline and the pieces off it.
  std::vector<Bridge> bridges;
  for (auto [a, b] : bondList) {
    if (posOf[a] < 0 || posOf[b] < 0) continue;
    const unsigned pa = static_cast<unsigned>(posOf[a]), pb = static_cast<unsigned>(posOf[b]);
    const unsigned gap = (pa + L - pb) % L;
    if (gap == 1 || gap == L - 1) continue;  // an outline bond
    Bridge br;
    br.ends = {std::min(pa, pb), std::max(pa, pb)};
    br.path = true;
    br.from = pa;
    br.to = pb;
    bridges.push_back(br);
  }
  std::vector<bool> seen(n, false);
  for (unsigned s = 0; s < n; ++s) {
    if (posOf[s] >= 0 || seen[s]) continue;
    Bridge br;
    seen[s] = true;
    br.atoms.push_back(s);
    for (std::size_t q = 0; q < br.atoms.size(); ++q)
      for (unsigned t : adj[br.atoms[q]]) {
        if (posOf[t] >= 0) {
          br.ends.push_back(static_cast<unsigned>(posOf[t]));
        } else if (!seen[t]) {
          seen[t] = true;
          br.atoms.push_back(t);
        }
      }
    std::sort(br.ends.begin(), br.ends.end());
    br.ends.erase(std::unique(br.ends.begin(), br.ends.end()), br.ends.end());
    // A chain: every atom has two bonds within the piece and to the outline
    // together, the two chain ends one outline bond each.
    std::vector<unsigned> ends;
    bool chain = br.ends.size() == 2;
    for (unsigned a : br.atoms) {
      unsigned inner = 0, toOutline = 0;
      for (unsigned t : adj[a]) (posOf[t] >= 0 ? toOutline : inner)++;
      if (inner + toOutline != 2) chain = false;
      if (toOutline > 0) ends.push_back(a);
    }
    if (chain && (ends.size() == 2 || (ends.size() == 1 && br.atoms.size() == 1))) {
      // Walk the chain from the end at the lower outline position.
      unsigned first = ends.front();
      auto outlineNbr = [&](unsigned a, unsigned other) {
        for (unsigned t : adj[a])
          if (posOf[t] >= 0 && static_cast<unsigned>(posOf[t]) != other) return t;
        for (unsigned t : adj[a])
          if (posOf[t] >= 0) return t;
        return a;
      };
      std::vector<unsigned> walk{first};
      std::vector<bool> in(n, false);
      in[first] = true;
      while (walk.size() < br.atoms.size()) {
        unsigned next = walk.back();
        for (unsigned t : adj[walk.back()])
          if (posOf[t] < 0 && !in[t]) next = t;
        if (in[next]) break;
        in[next] = true;
        walk.push_back(next);
      }
      if (walk.size() == br.atoms.size()) {
        br.path = true;
        br.atoms = walk;
        br.from = static_cast<unsigned>(posOf[outlineNbr(walk.front(), ~0u)]);
        br.to = static_cast<unsigned>(posOf[outlineNbr(walk.back(), br.from)]);
        if (br.from == br.to) br.path = false;
      }
    }
    bridges.push_back(br);
  }

  // Sides: bridges that interleave go to opposite sides, by a walk of the
  // conflicts; the first bridge of each group of conflicts goes inside.
  const std::size_t B = bridges.size();
  std::vector<std::vector<std::size_t>> conflicts(B);
  for (std::size_t x = 0; x < B; ++x)
    for (std::size_t y = x + 1; y < B; ++y)
      if (Interleave(bridges[x], bridges[y]) || Interleave(bridges[y], bridges[x])) {
        conflicts[x].push_back(y);
        conflicts[y].push_back(x);
      }
  std::vector<int> side(B, -1), group(B, -1);
  int groups = 0;
  for (std::size_t s = 0; s < B; ++s) {
    if (side[s] >= 0) continue;
    side[s] = 0;
    group[s] = groups;
    std::vector<std::size_t> queue{s};
    for (std::size_t q = 0; q < queue.size(); ++q)
      for (std::size_t t : conflicts[queue[q]])
        if (side[t] < 0) {
          side[t] = 1 - side[queue[q]];
          group[t] = groups;
          queue.push_back(t);
        }
    ++groups;
  }
  // Only pieces that are chains may go outside.
  for (std::size_t s = 0; s < B; ++s)
    if (!bridges[s].path) side[s] = 0;

  const double R = 0.5 / std::sin(std::numbers::pi / L);
  std::vector<XqRelaxPoint> start(n, XqRelaxPoint{0.0, 0.0});
  for (unsigned i = 0; i < L; ++i) {
    const double t = 2 * std::numbers::pi * i / L;
    start[outline[i]] = {R * std::cos(t), R * std::sin(t)};
  }
  std::vector<bool> movable(n, true);
  double bestBad = 0.0;
  bool have = false;
  std::vector<XqRelaxPoint>& out = picture;
  // Variants: the sides as chosen, each group of bridges swapped, each chain
  // alone swapped (a few of each); the chains bent to the one or the other
  // side of their chord.
  std::vector<std::vector<int>> sideSets{side};
  for (int g = 0; g < std::min(groups, kSwaps); ++g) {
    std::vector<int> v = side;
    for (std::size_t s = 0; s < B; ++s)
      if (group[s] == g && bridges[s].path) v[s] = 1 - v[s];
    if (v != side) sideSets.push_back(v);
  }
  for (std::size_t s = 0, k = 0; s < B && k < static_cast<std::size_t>(kSwaps); ++s) {
    if (!bridges[s].path || conflicts[s].empty()) continue;
    std::vector<int> v = side;
    v[s] = 1 - v[s];
    if (std::find(sideSets.begin(), sideSets.end(), v) == sideSets.end())
      sideSets.push_back(v), ++k;
  }
  for (const std::vector<int>& sides : sideSets)
    for (int bend = 0; bend < 2 && !(have && bestBad < kGoodEnough); ++bend) {
      std::vector<XqRelaxPoint> p = start;
      for (std::size_t s = 0; s < B; ++s) {
        const Bridge& br = bridges[s];
        if (br.atoms.empty()) continue;
        const int sd = sides[s];
        if (!br.path) {
          // Gathered inside near the middle of its ends, spread a little.
          double cx = 0.0, cy = 0.0;
          for (unsigned e : br.ends) cx += p[outline[e]].x, cy += p[outline[e]].y;
          cx *= 0.5 / static_cast<double>(br.ends.size());
          cy *= 0.5 / static_cast<double>(br.ends.size());
          for (std::size_t k = 0; k < br.atoms.size(); ++k) {
            const double t = 2.4 * static_cast<double>(k) + (bend ? 1.0 : 0.0);
            const double r = 0.35 * std::sqrt(static_cast<double>(k) + 1.0);
            p[br.atoms[k]] = {cx + r * std::cos(t), cy + r * std::sin(t)};
          }
          continue;
        }
        const XqRelaxPoint u = p[outline[br.from]], v = p[outline[br.to]];
        const double dx = v.x - u.x, dy = v.y - u.y;
        const double len = std::max(1e-6, std::hypot(dx, dy));
        // Unit normal pointing away from the centre of the outline.
        double nx = -dy / len, ny = dx / len;
        const double mx = (u.x + v.x) / 2, my = (u.y + v.y) / 2;
        if (nx * mx + ny * my < 0) nx = -nx, ny = -ny;
        const std::size_t k = br.atoms.size();
        for (std::size_t m = 0; m < k; ++m) {
          const double t = static_cast<double>(m + 1) / static_cast<double>(k + 1);
          const double bow = std::sin(std::numbers::pi * t);
          double off;
          if (sd == 0) {
            // Inside: along the chord, bent off it to one side.
            off = (bend ? 0.35 : -0.35) * bow * std::min(1.0, len);
          } else {
            // Outside: an arc beyond the outline.
            off = (0.6 + 0.4 * static_cast<double>(k)) * bow + (R - std::hypot(mx, my));
          }
          p[br.atoms[m]] = {u.x + t * dx + off * nx, u.y + t * dy + off * ny};
        }
      }
      XqRelaxPicture(p, bonds, angles, movable, kTrialRounds);
      bool finite = true;
      for (const XqRelaxPoint& q : p) finite = finite && std::isfinite(q.x) && std::isfinite(q.y);
      if (!finite) continue;
      const double bad =
          Badness(p, bonds, angles) + kBuriedWeight * CountBuried(p, adj, bondList, substituted);
      if (!have || bad < bestBad) {
        have = true;
        bestBad = bad;
        out = p;
        if (bad < kGoodEnough) break;
      }
    }
  outBad = bestBad;
  return have;
}

}  // namespace

unsigned XqCountBuriedAtoms(const std::vector<XqRelaxPoint>& p,
                            const std::vector<std::pair<unsigned, unsigned>>& bondList,
                            const std::vector<bool>& substituted) {
  Adjacency adj(p.size());
  for (auto [a, b] : bondList) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  return CountBuried(p, adj, bondList, substituted);
}

bool XqIsBridgedSystem(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bondList) {
  Adjacency adj(n);
  for (auto [a, b] : bondList) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  return IsBridged(adj);
}

bool XqLayoutBridgedSystem(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bondList,
                           const std::vector<bool>& substituted, std::vector<XqRelaxPoint>& out,
                           double* badness) {
  if (n < 5 || n > kMostAtoms) return false;
  Adjacency adj(n);
  for (auto [a, b] : bondList) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  if (!IsBridged(adj)) return false;
  // The targets: unit bonds; at each atom, the angle of the smallest ring
  // holding both of two neighbours.
  std::vector<XqRelaxBond> bonds;
  for (auto [a, b] : bondList) bonds.push_back({a, b, 1.0});
  std::vector<XqRelaxAngle> angles;
  for (unsigned a = 0; a < n; ++a)
    for (std::size_t x = 0; x < adj[a].size(); ++x)
      for (std::size_t y = x + 1; y < adj[a].size(); ++y) {
        const std::vector<unsigned> path =
            ShortestPath(adj, adj[a][x], adj[a][y], static_cast<int>(a));
        const double ring = path.empty() ? 1e9 : static_cast<double>(path.size() + 1);
        double angle =
            path.empty() ? std::numbers::pi : std::numbers::pi - 2 * std::numbers::pi / ring;
        if (adj[a].size() >= 3) angle = std::min(angle, 2 * std::numbers::pi / 3);
        angles.push_back({adj[a][x], adj[a][y], 2.0 * std::sin(angle / 2), 0.5});
      }
  bool have = false;
  double bestBad = 0.0;
  // Outlines: the longest cycles, and those through the most substituted
  // atoms (their substituents then point out of the picture).
  std::vector<std::vector<unsigned>> outlines;
  if (std::find(substituted.begin(), substituted.end(), true) != substituted.end())
    outlines = LongestCycles(adj, kOutlines, &substituted).Find();
  for (std::vector<unsigned>& c : LongestCycles(adj, kOutlines).Find())
    if (std::find(outlines.begin(), outlines.end(), c) == outlines.end())
      outlines.push_back(std::move(c));
  for (const std::vector<unsigned>& outline : outlines) {
    std::vector<XqRelaxPoint> p;
    double bad = 0.0;
    if (!DrawAroundOutline(adj, bondList, outline, bonds, angles, substituted, p, bad)) continue;
    if (!have || bad < bestBad) {
      have = true;
      bestBad = bad;
      out = p;
      if (bad < kGoodEnough) break;
    }
  }
  if (!have) return false;
  // The chosen picture relaxed to the end.
  const std::vector<bool> movable(n, true);
  std::vector<XqRelaxPoint> polished = out;
  XqRelaxPicture(polished, bonds, angles, movable, kPolishRounds);
  const double plain = Badness(polished, bonds, angles);
  bool finite = true;
  for (const XqRelaxPoint& q : polished)
    finite = finite && std::isfinite(q.x) && std::isfinite(q.y);
  if (finite &&
      plain + kBuriedWeight * CountBuried(polished, adj, bondList, substituted) <= bestBad)
    out = polished;
  if (badness) *badness = Badness(out, bonds, angles);
  return true;
}

}  // namespace XqDepict
