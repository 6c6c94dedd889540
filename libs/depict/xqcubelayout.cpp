// The cube cage (cubane and its aza and oxa analogues) with substituted
// corners that no single face holds. The template draws the cube as two
// nested squares, one face outside; a substituent on an inner corner then has
// only a narrow face to go into. Here the face with the most substituted
// corners becomes the outer square, every other substituted corner sits on the
// inner square with its substituent pointing into it, and the inner square is
// made just wide enough to hold those substituents clear of its corners and
// bonds. The drawing has no crossing; its outer bonds grow with the inner
// square (about three bonds long around a carboxyl group).
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "xqlayoutwork.h"

namespace XqDepict {

namespace {

// Every substituent atom is kept this far from atoms (and from bonds) not its
// own in the predicted picture, in units of the median bond: a little more
// than the readable limits, which the drawn substituents meet only roughly.
constexpr double kClearAtoms = 0.62;
constexpr double kClearBonds = 0.4;
constexpr double kSpoke = 0.8;  // the bonds between the squares
constexpr double kSmallestInner = 0.5;
constexpr double kLargestInner = 4.0;
constexpr double kInnerStep = 0.05;

double SegmentDistance(const XqRelaxPoint& p, const XqRelaxPoint& a, const XqRelaxPoint& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double l2 = dx * dx + dy * dy;
  const double t =
      l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

bool Crosses(const XqRelaxPoint& a, const XqRelaxPoint& b, const XqRelaxPoint& c,
             const XqRelaxPoint& d) {
  auto orient = [](const XqRelaxPoint& p, const XqRelaxPoint& q, const XqRelaxPoint& r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return orient(a, b, c) * orient(a, b, d) < -1e-9 && orient(c, d, a) * orient(c, d, b) < -1e-9;
}

// Whether a picture keeps its atoms apart, off the bonds of others and its
// bonds uncrossed, measured against the median bond.
bool Clear(const std::vector<XqRelaxPoint>& p,
           const std::vector<std::pair<unsigned, unsigned>>& bonds) {
  std::vector<double> lengths;
  for (auto [a, b] : bonds) lengths.push_back(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y));
  std::sort(lengths.begin(), lengths.end());
  const double unit = lengths[lengths.size() / 2];
  auto bonded = [&](unsigned i, unsigned j) {
    for (auto [a, b] : bonds)
      if ((a == i && b == j) || (a == j && b == i)) return true;
    return false;
  };
  for (unsigned i = 0; i < p.size(); ++i)
    for (unsigned j = i + 1; j < p.size(); ++j)
      if (!bonded(i, j) && std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) < kClearAtoms * unit)
        return false;
  for (std::size_t x = 0; x < bonds.size(); ++x) {
    const auto [a, b] = bonds[x];
    for (unsigned i = 0; i < p.size(); ++i)
      if (i != a && i != b && SegmentDistance(p[i], p[a], p[b]) < kClearBonds * unit) return false;
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const auto [c, d] = bonds[y];
      if (a == c || a == d || b == c || b == d) continue;
      if (Crosses(p[a], p[b], p[c], p[d])) return false;
    }
  }
  return true;
}

}  // namespace

bool XqLayoutOpenCube(unsigned n, const std::vector<std::pair<unsigned, unsigned>>& bonds,
                      const std::vector<int>& branches, std::vector<XqRelaxPoint>& out,
                      std::vector<XqRelaxPoint>& inward) {
  if (n != 8 || bonds.size() != 12 || branches.size() != n) return false;
  std::vector<std::vector<unsigned>> adj(n);
  for (auto [a, b] : bonds) {
    adj[a].push_back(b);
    adj[b].push_back(a);
  }
  for (const auto& nb : adj)
    if (nb.size() != 3) return false;
  auto bonded = [&](unsigned a, unsigned b) {
    return std::find(adj[a].begin(), adj[a].end(), b) != adj[a].end();
  };
  // The faces: the four-membered rings, each as a cycle a-b-c-d; a cube has
  // six, every atom in three.
  std::vector<std::array<unsigned, 4>> faces;
  for (unsigned a = 0; a < n; ++a)
    for (unsigned c = a + 1; c < n; ++c) {
      if (bonded(a, c)) continue;
      std::vector<unsigned> common;
      for (unsigned b : adj[a])
        if (bonded(b, c)) common.push_back(b);
      if (common.size() != 2) continue;
      std::array<unsigned, 4> f{a, common[0], c, common[1]};
      std::array<unsigned, 4> key = f;
      std::sort(key.begin(), key.end());
      bool seen = false;
      for (const auto& g : faces) {
        std::array<unsigned, 4> other = g;
        std::sort(other.begin(), other.end());
        seen = seen || other == key;
      }
      if (!seen) faces.push_back(f);
    }
  if (faces.size() != 6) return false;
  std::vector<int> inFaces(n, 0);
  for (const auto& f : faces)
    for (unsigned a : f) ++inFaces[a];
  for (int k : inFaces)
    if (k != 3) return false;
  // The outer face: the most substituted corners, then the larger
  // substituents (the smaller ones go inside); the first such face.
  std::size_t best = 0;
  std::pair<int, int> bestScore{-1, -1};
  for (std::size_t k = 0; k < faces.size(); ++k) {
    std::pair<int, int> score{0, 0};
    for (unsigned a : faces[k])
      if (branches[a] >= 0) score.first += 1, score.second += 1 + branches[a];
    if (score > bestScore) bestScore = score, best = k;
  }
  const std::array<unsigned, 4>& outer = faces[best];
  int substituted = 0;
  for (int b : branches)
    if (b >= 0) ++substituted;
  if (bestScore.first == substituted) return false;  // the template serves
  std::array<unsigned, 4> inner{};
  for (int i = 0; i < 4; ++i)
    for (unsigned t : adj[outer[i]])
      if (std::find(outer.begin(), outer.end(), t) == outer.end()) inner[i] = t;

  // The predicted picture: the squares (corners on the diagonals, the inner
  // square's half diagonal r), each substituent's first atom one bond out
  // along the diagonal, its further atoms one bond on at 60 degrees to
  // either side and straight on.
  std::vector<std::pair<unsigned, unsigned>> all = bonds;
  std::vector<XqRelaxPoint> p(n);
  for (unsigned a = 0; a < n; ++a) {
    if (branches[a] < 0) continue;
    const unsigned first = static_cast<unsigned>(p.size());
    p.push_back({0.0, 0.0});
    all.emplace_back(a, first);
    for (int k = 0; k < std::min(branches[a], 3); ++k) {
      all.emplace_back(first, static_cast<unsigned>(p.size()));
      p.push_back({0.0, 0.0});
    }
  }
  auto draw = [&](double r) {
    const double R = r + kSpoke;
    std::size_t next = n;
    for (int i = 0; i < 4; ++i) {
      const double phi = std::numbers::pi / 4 + std::numbers::pi / 2 * i;
      const double ux = std::cos(phi), uy = std::sin(phi);
      p[outer[i]] = {R * ux, R * uy};
      p[inner[i]] = {r * ux, r * uy};
    }
    for (unsigned a = 0; a < n; ++a) {
      if (branches[a] < 0) continue;
      const bool in = std::find(inner.begin(), inner.end(), a) != inner.end();
      const double len = std::max(1e-9, std::hypot(p[a].x, p[a].y));
      const double dx = (in ? -p[a].x : p[a].x) / len, dy = (in ? -p[a].y : p[a].y) / len;
      const XqRelaxPoint s{p[a].x + dx, p[a].y + dy};
      p[next++] = s;
      static const double kTurns[3] = {std::numbers::pi / 3, -std::numbers::pi / 3, 0.0};
      for (int k = 0; k < std::min(branches[a], 3); ++k) {
        const double c = std::cos(kTurns[k]), sn = std::sin(kTurns[k]);
        p[next++] = {s.x + c * dx - sn * dy, s.y + sn * dx + c * dy};
      }
    }
  };
  double r = kSmallestInner;
  for (; r <= kLargestInner; r += kInnerStep) {
    draw(r);
    if (Clear(p, all)) break;
  }
  if (r > kLargestInner) return false;
  out.assign(p.begin(), p.begin() + n);
  inward.assign(n, XqRelaxPoint{0.0, 0.0});
  for (unsigned a : inner)
    if (branches[a] >= 0) {
      const double len = std::hypot(out[a].x, out[a].y);
      inward[a] = {-out[a].x / len, -out[a].y / len};
    }
  return true;
}

}  // namespace XqDepict
