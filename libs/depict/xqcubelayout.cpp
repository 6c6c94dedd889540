// The cube cage (cubane and cages of its shape) with substituted corners
// that no single face holds. The template draws the cube as two
// nested squares, one face outside; a substituent on an inner corner then has
// only a narrow face to go into. Here the face with the most substituted
// corners becomes the outer square, every other substituted corner sits on the
// inner square with its substituent pointing into it, and the inner square is
// made just wide enough to hold those substituents clear of its corners and
// bonds. The drawing has no crossing; its outer bonds grow with the inner
// square (about three bonds long around a carboxyl group). A ring or a
// tert-butyl group does not fit inside at a readable size; such cubes keep
// the template.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "xqlayoutwork.h"

namespace XqDepict {

namespace {

// The predicted picture keeps every atom this far from atoms (and from bonds)
// not its own and draws no bond shorter, in units of its median bond: a little
// more than the readable limits, which the drawn substituents meet only
// roughly.
constexpr double kClearAtoms = 0.57;
constexpr double kClearBonds = 0.36;
constexpr double kShortestBond = 0.6;
// The sizes tried: the inner square's half diagonal and the bonds between the
// squares, in bonds.
constexpr double kSmallestInner = 0.5;
constexpr double kLargestInner = 4.0;
constexpr double kShortestSpoke = 0.5;
constexpr double kLongestSpoke = 1.5;
constexpr double kStep = 0.05;

// How long the longest bond of a picture is, in units of its median bond;
// 1e9 when its atoms come near one another or near bonds not their own, a
// bond is drawn short or bonds cross.
double LongestWhenClear(const std::vector<XqRelaxPoint>& p,
                        const std::vector<std::pair<unsigned, unsigned>>& bonds) {
  constexpr double kFault = 1e9;
  std::vector<double> lengths;
  for (auto [a, b] : bonds) lengths.push_back(std::hypot(p[a].x - p[b].x, p[a].y - p[b].y));
  std::sort(lengths.begin(), lengths.end());
  const double unit = lengths[lengths.size() / 2];
  const double slack = 1e-6;  // rounding never decides
  if (lengths.front() < (kShortestBond - slack) * unit) return kFault;
  auto bonded = [&](unsigned i, unsigned j) {
    for (auto [a, b] : bonds)
      if ((a == i && b == j) || (a == j && b == i)) return true;
    return false;
  };
  for (unsigned i = 0; i < p.size(); ++i)
    for (unsigned j = i + 1; j < p.size(); ++j)
      if (!bonded(i, j) &&
          std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) < (kClearAtoms - slack) * unit)
        return kFault;
  for (std::size_t x = 0; x < bonds.size(); ++x) {
    const auto [a, b] = bonds[x];
    for (unsigned i = 0; i < p.size(); ++i)
      if (i != a && i != b && XqSegmentDistance(p[i], p[a], p[b]) < (kClearBonds - slack) * unit)
        return kFault;
    for (std::size_t y = x + 1; y < bonds.size(); ++y) {
      const auto [c, d] = bonds[y];
      if (a == c || a == d || b == c || b == d) continue;
      if (XqSegmentsCross(p[a], p[b], p[c], p[d])) return kFault;
    }
  }
  return lengths.back() / unit;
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
  std::size_t outerFace = 0;
  std::pair<int, int> bestScore{-1, -1};
  for (std::size_t k = 0; k < faces.size(); ++k) {
    std::pair<int, int> score{0, 0};
    for (unsigned a : faces[k])
      if (branches[a] >= 0) score.first += 1, score.second += 1 + branches[a];
    if (score > bestScore) bestScore = score, outerFace = k;
  }
  const std::array<unsigned, 4>& outer = faces[outerFace];
  int substituted = 0;
  for (int b : branches)
    if (b >= 0) ++substituted;
  if (bestScore.first == substituted) return false;  // the template serves
  std::array<unsigned, 4> inner{};
  for (int i = 0; i < 4; ++i)
    for (unsigned t : adj[outer[i]])
      if (std::find(outer.begin(), outer.end(), t) == outer.end()) inner[i] = t;
  // A ring does not fit inside at any readable size.
  for (unsigned a : inner)
    if (branches[a] >= kXqRingSubstituent) return false;

  // The predicted picture: the squares, each substituent's first atom one
  // bond out along the diagonal, its further atoms one bond on as the chain
  // angles put them: three at right angles, else two at 60 degrees to
  // either side of the way on (a single one may go to either side).
  std::vector<std::pair<unsigned, unsigned>> all = bonds;
  std::vector<XqRelaxPoint> p(n);
  auto further = [&](unsigned a) { return branches[a] >= 3 ? 3 : branches[a] > 0 ? 2 : 0; };
  for (unsigned a = 0; a < n; ++a) {
    if (branches[a] < 0) continue;
    const unsigned first = static_cast<unsigned>(p.size());
    p.push_back({0.0, 0.0});
    all.emplace_back(a, first);
    for (int k = 0; k < further(a); ++k) {
      all.emplace_back(first, static_cast<unsigned>(p.size()));
      p.push_back({0.0, 0.0});
    }
  }
  // The inner corners on the diagonals (half diagonal r), each outer corner
  // a spoke's length further out.
  auto draw = [&](double r, double spoke) {
    // The diagonals exact in sign, so that the picture's mirror images
    // measure alike whatever face came first.
    static const double kDiagonals[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
      const double ux = kDiagonals[i][0] * std::numbers::sqrt2 / 2;
      const double uy = kDiagonals[i][1] * std::numbers::sqrt2 / 2;
      p[inner[i]] = {r * ux, r * uy};
      p[outer[i]] = {(r + spoke) * ux, (r + spoke) * uy};
    }
    std::size_t next = n;
    for (unsigned a = 0; a < n; ++a) {
      if (branches[a] < 0) continue;
      // Inner substituents point to the middle, outer ones straight out.
      const bool in = std::find(inner.begin(), inner.end(), a) != inner.end();
      const double len = std::hypot(p[a].x, p[a].y);
      const double dx = (in ? -p[a].x : p[a].x) / len, dy = (in ? -p[a].y : p[a].y) / len;
      const XqRelaxPoint s{p[a].x + dx, p[a].y + dy};
      p[next++] = s;
      static const double kTwo[2] = {std::numbers::pi / 3, -std::numbers::pi / 3};
      static const double kThree[3] = {std::numbers::pi / 2, -std::numbers::pi / 2, 0.0};
      for (int k = 0; k < further(a); ++k) {
        const double turn = further(a) == 3 ? kThree[k] : kTwo[k];
        const double tc = std::cos(turn), ts = std::sin(turn);
        p[next++] = {s.x + tc * dx - ts * dy, s.y + ts * dx + tc * dy};
      }
    }
  };
  // The sizes with the shortest longest bond (the first of equals: the
  // smaller inner square, then the shorter spoke).
  double best = 1e9, bestR = 0.0, bestSpoke = 0.0;
  for (int k = 0; kSmallestInner + k * kStep <= kLargestInner + 1e-9; ++k)
    for (int m = 0; kShortestSpoke + m * kStep <= kLongestSpoke + 1e-9; ++m) {
      const double r = kSmallestInner + k * kStep, spoke = kShortestSpoke + m * kStep;
      draw(r, spoke);
      const double longest = LongestWhenClear(p, all);
      if (longest < best - 1e-9) best = longest, bestR = r, bestSpoke = spoke;
    }
  if (best >= 1e9) return false;
  draw(bestR, bestSpoke);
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
