// Builds the ring-template data file: every skeleton of the key list is laid
// out by the library itself with an empty table, turned to its drawing
// orientation, checked, and written with its auxiliary bytes. A skeleton that
// has no such drawing (bridged and caged systems, some macrocycles) is drawn
// as a projection; one that has no projection either is listed with its
// reason. A row of the key list may give its coordinates by hand.
//
//   xqdepict_maketemplates ringtemplatekeys.txt ringtemplates.tsv [ringtemplatemissing.tsv]
//
// Key-list rows: skeleton <TAB> auxiliary bytes, "-" or "none" [<TAB> x0 y0 x1
// y1 ... <TAB> "ring" or "projection"]. "-" derives the bytes from the drawing
// (SubstituentBytes below; kept only where they can change a placement or
// carry a flag),
// "none" keeps the row without them. Auxiliary bytes are in canonical atom order;
// a hand-drawn row, written as its key, gives coordinates and bytes in the
// order of the atoms in its text. A projection is held to looser bounds
// (bonds 0.6 to 1.8, no two atoms closer than 0.5) and marked "projection" in
// a fifth column of the data file.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "xqchem/xqmatch.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqchem/xqsubsearch.h"
#include "xqdepict/xqdepict.h"
#include "xqdepict/xqringtemplates.h"
#include "xqlayoutwork.h"

using namespace XqChem;

namespace {

using Pt = XqDepict::XqRelaxPoint;

bool Crosses(Pt a, Pt b, Pt c, Pt d) {
  auto orient = [](Pt p, Pt q, Pt r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  const double o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
  return ((o1 > 1e-6 && o2 < -1e-6) || (o1 < -1e-6 && o2 > 1e-6)) &&
         ((o3 > 1e-6 && o4 < -1e-6) || (o3 < -1e-6 && o4 > 1e-6));
}

using Bonds = std::vector<std::pair<unsigned, unsigned>>;

unsigned CountCrossings(const std::vector<Pt>& p, const Bonds& bonds) {
  unsigned n = 0;
  for (std::size_t i = 0; i < bonds.size(); ++i)
    for (std::size_t j = i + 1; j < bonds.size(); ++j) {
      auto [a, b] = bonds[i];
      auto [c, d] = bonds[j];
      if (a == c || a == d || b == c || b == d) continue;
      if (Crosses(p[a], p[b], p[c], p[d])) ++n;
    }
  return n;
}

// A drawn ring: bonds 1.00 +- 0.01, no non-bonded pair closer than 0.8. A
// projection: bonds 0.6 to 1.8, no two atoms closer than 0.5, no atom closer
// than 0.3 to a bond of other atoms. Neither has crossing bonds.
std::string Check(const std::vector<Pt>& p, const Bonds& bonds, bool projection) {
  for (const Pt& q : p)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return "no coordinates";
  for (auto [i, j] : bonds) {
    const double d = std::hypot(p[i].x - p[j].x, p[i].y - p[j].y);
    if (!projection && std::fabs(d - 1.0) > 0.01) return "bond length";
    if (projection && (d < 0.6 || d > 1.8)) return "bond length";
  }
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size(); ++j) {
      bool bonded = false;
      for (auto [a, b] : bonds)
        if ((a == i && b == j) || (a == j && b == i)) bonded = true;
      const double d = std::hypot(p[i].x - p[j].x, p[i].y - p[j].y);
      if (projection ? d < 0.5 : (!bonded && d < 0.8)) return "close pair";
    }
  if (CountCrossings(p, bonds) > 0) return "crossing bonds";
  // A projection may not hide an atom on a bond (collinear overlaps are no
  // crossings).
  if (projection)
    for (auto [a, b] : bonds)
      for (std::size_t i = 0; i < p.size(); ++i) {
        if (i == a || i == b) continue;
        const double ux = p[b].x - p[a].x, uy = p[b].y - p[a].y;
        const double t = std::clamp(
            ((p[i].x - p[a].x) * ux + (p[i].y - p[a].y) * uy) / (ux * ux + uy * uy), 0.0, 1.0);
        if (std::hypot(p[a].x + t * ux - p[i].x, p[a].y + t * uy - p[i].y) < 0.3)
          return "atom on a bond";
      }
  return "";
}

// The simple cycles of a skeleton, longest first, at most limit of them (a
// bounded depth-first search from each atom over higher-numbered atoms).
std::vector<std::vector<unsigned>> SimpleCycles(const std::vector<std::vector<unsigned>>& nbrs,
                                                std::size_t limit) {
  std::vector<std::vector<unsigned>> cycles;
  std::set<std::vector<unsigned>> seen;
  const unsigned n = static_cast<unsigned>(nbrs.size());
  long budget = 2000000;
  std::vector<unsigned> path;
  std::vector<bool> on(n, false);
  auto dfs = [&](auto&& self, unsigned start, unsigned a) -> void {
    if (--budget < 0 || cycles.size() >= limit) return;
    for (unsigned b : nbrs[a]) {
      if (b == start && path.size() > 2) {
        std::vector<unsigned> sorted = path;
        std::sort(sorted.begin(), sorted.end());
        if (seen.insert(sorted).second) cycles.push_back(path);
      } else if (b > start && !on[b]) {
        on[b] = true;
        path.push_back(b);
        self(self, start, b);
        path.pop_back();
        on[b] = false;
      }
    }
  };
  for (unsigned s = 0; s < n; ++s) {
    path = {s};
    on[s] = true;
    dfs(dfs, s, s);
    on[s] = false;
  }
  std::stable_sort(cycles.begin(), cycles.end(),
                   [](const auto& x, const auto& y) { return x.size() > y.size(); });
  return cycles;
}

// The relaxation of a picture that failed the checks: bonds pulled toward
// 1.0, the angles at each atom toward the regular polygon of the smallest
// ring through them (120 degrees where none), non-bonded atoms pushed to at
// least 1.0 apart. Plain gradient descent from a slightly shaken start.
void Relax(std::vector<Pt>& p, const std::vector<std::pair<unsigned, unsigned>>& bonds) {
  const std::size_t n = p.size();
  std::vector<std::vector<unsigned>> nbrs(n);
  for (auto [a, b] : bonds) {
    nbrs[a].push_back(b);
    nbrs[b].push_back(a);
  }
  // Shortest path from j to k that avoids atom i, in bonds; 0 when none.
  auto path = [&](unsigned i, unsigned j, unsigned k) {
    std::vector<int> dist(n, -1);
    std::vector<unsigned> queue{j};
    dist[j] = 0;
    dist[i] = -2;
    for (std::size_t q = 0; q < queue.size(); ++q) {
      const unsigned a = queue[q];
      if (a == k) return dist[a];
      for (unsigned b : nbrs[a])
        if (dist[b] == -1 && !(a == j && b == i)) {
          dist[b] = dist[a] + 1;
          queue.push_back(b);
        }
    }
    return 0;
  };
  struct Term {
    unsigned a, b;
    double target, weight;
    bool angle;
  };
  std::vector<Term> terms;
  std::vector<std::vector<bool>> related(n, std::vector<bool>(n, false));
  for (auto [a, b] : bonds) {
    terms.push_back({a, b, 1.0, 20.0, false});
    related[a][b] = related[b][a] = true;
  }
  for (unsigned i = 0; i < n; ++i) {
    const auto& nb = nbrs[i];
    for (std::size_t x = 0; x < nb.size(); ++x)
      for (std::size_t y = x + 1; y < nb.size(); ++y) {
        double angle = 2.0 * std::numbers::pi / 3.0;
        if (nb.size() == 2) {
          const int len = path(i, nb[x], nb[y]);
          if (len > 0 && len + 2 <= 12)
            angle = std::numbers::pi - 2.0 * std::numbers::pi / (len + 2);
        } else if (nb.size() > 3) {
          continue;
        }
        terms.push_back({nb[x], nb[y], 2.0 * std::sin(angle / 2.0), 2.0, true});
        related[nb[x]][nb[y]] = related[nb[y]][nb[x]] = true;
      }
  }
  for (unsigned i = 0; i < n; ++i) {
    p[i].x += 0.05 * std::sin(1.7 * i + 0.3);
    p[i].y += 0.05 * std::cos(2.3 * i + 0.1);
  }
  std::vector<Pt> g(n);
  double step = 0.02;
  // The last rounds mostly straighten the bond lengths.
  for (int iter = 0; iter < 6000; ++iter) {
    const double angleScale = iter < 4000 ? 1.0 : 0.05;
    for (Pt& v : g) v = {0, 0};
    auto pull = [&](unsigned a, unsigned b, double target, double weight, bool repulsive) {
      const double dx = p[a].x - p[b].x, dy = p[a].y - p[b].y;
      const double d = std::max(1e-6, std::hypot(dx, dy));
      if (repulsive && d >= target) return;
      const double f = weight * (d - target) / d;
      g[a].x += f * dx, g[a].y += f * dy;
      g[b].x -= f * dx, g[b].y -= f * dy;
    };
    for (const Term& t : terms) pull(t.a, t.b, t.target, t.weight * (t.angle ? angleScale : 1.0), false);
    for (unsigned i = 0; i < n; ++i)
      for (unsigned j = i + 1; j < n; ++j)
        if (!related[i][j]) pull(i, j, 1.05, 3.0, true);
    for (unsigned i = 0; i < n; ++i) {
      p[i].x -= step * g[i].x;
      p[i].y -= step * g[i].y;
    }
    if (iter == 3000) step = 0.005;
  }
}

// Relaxes a drawing without crossings toward bond length 1.0 while keeping it
// free of crossings: bonds pulled to 1.0, atoms pushed to at least 1.0 apart
// and at least 0.6 from the bonds of other atoms; a stretch of steps that
// makes bonds cross is undone and retried with half the step.
std::vector<Pt> RelaxPlanar(std::vector<Pt> p, const Bonds& bonds) {
  const std::size_t n = p.size();
  std::vector<std::vector<bool>> bonded(n, std::vector<bool>(n, false));
  for (auto [a, b] : bonds) bonded[a][b] = bonded[b][a] = true;
  std::vector<Pt> g(n), good = p;
  double step = 0.02;
  for (int iter = 1; iter <= 4000 && step > 1e-4; ++iter) {
    for (Pt& v : g) v = {0, 0};
    auto pull = [&](unsigned a, unsigned b, double target, double weight) {
      XqDepict::XqPullPair(p, g, a, b, target, weight);
    };
    for (auto [a, b] : bonds) pull(a, b, 1.0, 4.0);
    for (unsigned i = 0; i < n; ++i)
      for (unsigned j = i + 1; j < n; ++j)
        if (!bonded[i][j] && std::hypot(p[i].x - p[j].x, p[i].y - p[j].y) < 1.0)
          pull(i, j, 1.0, 1.0);
    for (auto [a, b] : bonds)
      for (unsigned i = 0; i < n; ++i) {
        if (i == a || i == b) continue;
        const double ux = p[b].x - p[a].x, uy = p[b].y - p[a].y;
        const double t = std::clamp(
            ((p[i].x - p[a].x) * ux + (p[i].y - p[a].y) * uy) / std::max(1e-9, ux * ux + uy * uy),
            0.0, 1.0);
        const double cx = p[a].x + t * ux, cy = p[a].y + t * uy;
        const double dx = p[i].x - cx, dy = p[i].y - cy;
        const double d = std::max(1e-6, std::hypot(dx, dy));
        if (d >= 0.6) continue;
        const double f = 2.0 * (d - 0.6) / d;
        g[i].x += f * dx, g[i].y += f * dy;
        g[a].x -= (1 - t) * f * dx, g[a].y -= (1 - t) * f * dy;
        g[b].x -= t * f * dx, g[b].y -= t * f * dy;
      }
    for (unsigned i = 0; i < n; ++i) p[i] = {p[i].x - step * g[i].x, p[i].y - step * g[i].y};
    if (iter % 10 == 0) {
      if (CountCrossings(p, bonds) > 0) {
        p = good;
        step *= 0.5;
      } else {
        good = p;
      }
    }
  }
  return good;
}

// Scales a projection so that its shortest and longest bonds sit evenly
// inside the bounds 0.6 to 1.8 (their geometric mean on that of the bounds).
void Fit(std::vector<Pt>& p, const Bonds& bonds) {
  double lo = 1e9, hi = 0;
  for (auto [a, b] : bonds) {
    const double d = std::hypot(p[a].x - p[b].x, p[a].y - p[b].y);
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
  if (lo <= 1e-9) return;
  const double scale = std::sqrt(0.6 * 1.8 / (lo * hi));
  for (Pt& q : p) q = {q.x * scale, q.y * scale};
}

// A projection: one cycle drawn as a regular polygon (side 1.0), every other
// atom at the mean of its neighbours (a barycentric drawing, free of
// crossings when the cycle bounds a face of a plane drawing), then relaxed
// toward bond length 1.0 when that keeps it free of crossings. Of the cycles
// tried, longest first, the picture that passes the projection checks with
// the least spread of bond lengths wins; empty when none passes.
std::vector<Pt> Project(std::size_t n, const Bonds& bonds) {
  std::vector<std::vector<unsigned>> nbrs(n);
  for (auto [a, b] : bonds) {
    nbrs[a].push_back(b);
    nbrs[b].push_back(a);
  }
  std::vector<Pt> best;
  double bestSpread = 1e9;
  const auto cycles = SimpleCycles(nbrs, 20000);
  std::size_t tried = 0;
  for (const auto& cycle : cycles) {
    if (++tried > 200) break;
    const std::size_t m = cycle.size();
    const double radius = 0.5 / std::sin(std::numbers::pi / m);
    std::vector<Pt> p(n, Pt{0, 0});
    std::vector<bool> fixed(n, false);
    for (std::size_t k = 0; k < m; ++k) {
      p[cycle[k]] = {radius * std::cos(2 * std::numbers::pi * k / m),
                     radius * std::sin(2 * std::numbers::pi * k / m)};
      fixed[cycle[k]] = true;
    }
    for (int iter = 0; iter < 3000; ++iter)
      for (unsigned a = 0; a < n; ++a) {
        if (fixed[a]) continue;
        Pt c{0, 0};
        for (unsigned b : nbrs[a]) c.x += p[b].x, c.y += p[b].y;
        p[a] = {c.x / nbrs[a].size(), c.y / nbrs[a].size()};
      }
    if (CountCrossings(p, bonds) > 0) continue;
    std::vector<Pt> relaxed = RelaxPlanar(p, bonds);
    std::vector<Pt> shaped = p;
    Relax(shaped, bonds);
    // Part of the way from the barycentric drawing to a relaxed one, where
    // the whole way crosses bonds.
    std::vector<std::vector<Pt>> blends;
    for (const std::vector<Pt>* target : {&shaped, &relaxed})
      for (double t : {0.75, 0.5, 0.25}) {
        std::vector<Pt> q(n);
        for (std::size_t a = 0; a < n; ++a)
          q[a] = {p[a].x + t * ((*target)[a].x - p[a].x), p[a].y + t * ((*target)[a].y - p[a].y)};
        blends.push_back(std::move(q));
      }
    std::vector<const std::vector<Pt>*> pictures{&shaped, &relaxed};
    for (const auto& q : blends) pictures.push_back(&q);
    pictures.push_back(&p);
    for (const std::vector<Pt>* q : pictures) {
      Fit(const_cast<std::vector<Pt>&>(*q), bonds);
      const std::string fault = Check(*q, bonds, true);
      if (std::getenv("XQDEPICT_TRACE"))
        std::fprintf(stderr, "cycle of %zu: %s\n", m, fault.empty() ? "passes" : fault.c_str());
      if (!fault.empty()) continue;
      double lo = 1e9, hi = 0;
      for (auto [a, b] : bonds) {
        const double d = std::hypot((*q)[a].x - (*q)[b].x, (*q)[a].y - (*q)[b].y);
        lo = std::min(lo, d), hi = std::max(hi, d);
      }
      if (hi / lo < bestSpread - 1e-9) {
        bestSpread = hi / lo;
        best = *q;
      }
      break;
    }
  }
  return best;
}

// Single rings with auxiliary data: the heaviest corner at the upper right
// (30 degrees from the centre). Other skeletons: the long axis horizontal,
// then mirrored so that the heaviest atom lies up and to the right.
void Orient(std::vector<Pt>& p, const std::vector<int>& aux, bool singleRing) {
  double cx = 0, cy = 0;
  for (Pt q : p) cx += q.x, cy += q.y;
  cx /= p.size(), cy /= p.size();
  for (Pt& q : p) q.x -= cx, q.y -= cy;
  int heavy = -1;
  for (std::size_t i = 0; i < aux.size(); ++i)
    if (heavy < 0 || static_cast<signed char>(aux[i] & 0xFE) > static_cast<signed char>(aux[heavy] & 0xFE))
      heavy = static_cast<int>(i);
  double angle;
  if (singleRing && heavy >= 0) {
    angle = std::numbers::pi / 6 - std::atan2(p[heavy].y, p[heavy].x);
  } else if (singleRing) {
    angle = 0;  // as laid out: the first bond horizontal
  } else {
    double sxx = 0, syy = 0, sxy = 0;
    for (Pt q : p) sxx += q.x * q.x, syy += q.y * q.y, sxy += q.x * q.y;
    angle = -0.5 * std::atan2(2 * sxy, sxx - syy);
  }
  const double c = std::cos(angle), s = std::sin(angle);
  for (Pt& q : p) q = {c * q.x - s * q.y, s * q.x + c * q.y};
  if (!singleRing && heavy >= 0) {
    if (p[heavy].x < -1e-6) for (Pt& q : p) q.x = -q.x;
    if (p[heavy].y < -1e-6) for (Pt& q : p) q.y = -q.y;
  }
  for (Pt& q : p) {
    if (std::fabs(q.x) < 5e-5) q.x = 0;
    if (std::fabs(q.y) < 5e-5) q.y = 0;
  }
}

// Where each template atom prefers its substituents, as auxiliary bytes (bit 0
// the free-direction flag, the rest a signed weight). A substituent is drawn
// in the middle of its atom's widest free angle. That position points outward
// when the ray from the atom that way meets no bond of the drawing and the
// substituent, one bond length out, stays at least 0.7 from every other atom
// (and the ray passes no atom closer than 0.3).
// Outward positions weigh by the quadrant they point to, upper right first:
// 6, upper left 4, lower right 2, lower left 0 (a direction along an axis
// takes the side of the drawing its atom lies on). Any other position weighs
// -2; when its atom has two ring bonds and the narrower side points outward,
// the flag turns the substituent there. Atoms with four ring bonds weigh 0.
std::vector<int> SubstituentBytes(const std::vector<Pt>& p, const Bonds& bonds) {
  const std::size_t n = p.size();
  std::vector<std::vector<unsigned>> nbrs(n);
  for (auto [a, b] : bonds) {
    nbrs[a].push_back(b);
    nbrs[b].push_back(a);
  }
  double cx = 0, cy = 0;
  for (Pt q : p) cx += q.x / n, cy += q.y / n;
  auto outward = [&](unsigned k, double ex, double ey) {
    const Pt s{p[k].x + ex, p[k].y + ey};
    for (std::size_t i = 0; i < n; ++i)
      if (i != k && std::hypot(p[i].x - s.x, p[i].y - s.y) < 0.7) return false;
    // Nor may the ray pass an atom (a ray through a corner crosses no bond).
    for (std::size_t i = 0; i < n; ++i) {
      const double t = (p[i].x - p[k].x) * ex + (p[i].y - p[k].y) * ey;
      if (i != k && t > 0 && std::fabs((p[i].y - p[k].y) * ex - (p[i].x - p[k].x) * ey) < 0.3)
        return false;
    }
    const Pt far{p[k].x + 1000 * ex, p[k].y + 1000 * ey};
    for (auto [a, b] : bonds)
      if (a != k && b != k && Crosses(p[k], far, p[a], p[b])) return false;
    return true;
  };
  std::vector<int> bytes(n, 0);
  for (unsigned k = 0; k < n; ++k) {
    const std::size_t d = nbrs[k].size();
    if (d < 2 || d > 3) continue;
    std::vector<double> dirs;
    for (unsigned b : nbrs[k]) dirs.push_back(std::atan2(p[b].y - p[k].y, p[b].x - p[k].x));
    std::sort(dirs.begin(), dirs.end());
    // Free angles as (width, middle), widest first; equal widths in angle order.
    std::vector<std::pair<double, double>> gaps;
    for (std::size_t i = 0; i < d; ++i) {
      const double from = dirs[i], to = i + 1 < d ? dirs[i + 1] : dirs[0] + 2 * std::numbers::pi;
      gaps.emplace_back(to - from, (from + to) / 2);
    }
    std::stable_sort(gaps.begin(), gaps.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first + 1e-3; });
    int exit = -1;
    for (std::size_t g = 0; g < gaps.size() && gaps[g].first > gaps[0].first - 1e-3; ++g)
      if (outward(k, std::cos(gaps[g].second), std::sin(gaps[g].second))) {
        exit = static_cast<int>(g);
        break;
      }
    if (exit < 0) {
      bytes[k] = 254;  // -2
      if (d == 2 && outward(k, std::cos(gaps[1].second), std::sin(gaps[1].second))) bytes[k] = 255;
      continue;
    }
    double ex = std::cos(gaps[exit].second), ey = std::sin(gaps[exit].second);
    if (std::fabs(ex) < 1e-3) ex = p[k].x - cx;
    if (std::fabs(ey) < 1e-3) ey = p[k].y - cy;
    const bool right = ex > 1e-3, up = ey > 1e-3;
    bytes[k] = up ? (right ? 6 : 4) : (right ? 2 : 0);
  }
  return bytes;
}

// Whether the bytes can change a placement: some way of laying the skeleton
// onto itself (atoms matched by element and ring-bond count) moves an atom
// onto one with other bytes. Where none does, every placement scores alike.
bool BytesMatter(XqMolBase& mol, const std::vector<int>& bytes) {
  XqSubSearch search(mol, 576, 0);
  search.SetMatchLimit(0);
  const XqMolBase& pattern = search.GetPattern();
  std::vector<int> position(pattern.GetAtomIndexLimit(), -1);
  int k = 0;
  for (XqAtomBase& a : XqAtomsOf(pattern)) position[a.GetIndex()] = k++;
  std::vector<int> target(mol.GetAtomIndexLimit(), -1);
  k = 0;
  for (XqAtomBase& a : XqAtomsOf(mol)) target[a.GetIndex()] = k++;
  for (XqSystem::XqIter<XqMatchBase> m(search.Match(mol, false)); m; ++m)
    for (XqSystem::XqIter<XqAtomMatchPair> p(m->GetAtomPairs()); p; ++p)
      if (bytes[position[p->pattern->GetIndex()]] != bytes[target[p->target->GetIndex()]])
        return true;
  return false;
}

// Why a skeleton has no row.
std::string Reason(std::size_t n, const Bonds& bonds, const std::string& fault) {
  const std::size_t rings = bonds.size() + 1 - n;
  if (bonds.size() > 3 * n - 6)
    return "not planar (" + std::to_string(bonds.size()) + " bonds on " + std::to_string(n) +
           " atoms): every drawing crosses bonds";
  std::vector<std::vector<unsigned>> nbrs(n);
  for (auto [a, b] : bonds) {
    nbrs[a].push_back(b);
    nbrs[b].push_back(a);
  }
  // A spiro atom is a cut vertex: without it the skeleton falls apart.
  for (unsigned cut = 0; cut < n; ++cut) {
    std::vector<bool> seen(n, false);
    seen[cut] = true;
    const unsigned start = cut == 0 ? 1 : 0;
    std::vector<unsigned> queue{start};
    seen[start] = true;
    for (std::size_t q = 0; q < queue.size(); ++q)
      for (unsigned b : nbrs[queue[q]])
        if (!seen[b]) seen[b] = true, queue.push_back(b);
    if (queue.size() + 1 < n)
      return "spiro atom joining a bridged part: the projection is drawn around one cycle, and "
             "the part beyond the spiro atom collapses onto it (" +
             fault + ")";
  }
  const auto cycles = SimpleCycles(nbrs, 20000);
  const std::size_t longest = cycles.empty() ? 0 : cycles.front().size();
  if (longest > 16)
    return "macrocycle of " + std::to_string(longest) + " atoms around " +
           std::to_string(rings - 1) +
           " bridged or fused rings: its projection needs bonds outside 0.6 to 1.8 (" + fault + ")";
  return "no cycle of the " + std::to_string(rings) +
         "-ring skeleton bounds a projection within the limits (" + fault + ")";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s keys.txt templates.tsv [missing.tsv]\n", argv[0]);
    return 2;
  }
  static const XqDepict::XqRingTemplateTable kEmpty{nullptr, 0, nullptr, nullptr, 0, 0};
  XqDepict::XqSetActiveRingTemplates(&kEmpty);
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2]);
  std::unique_ptr<std::ofstream> missing;
  if (argc == 4) {
    missing = std::make_unique<std::ofstream>(argv[3]);
    *missing << "# skeleton without a template\treason\n";
  }
  out << "# key\tcoordinates in canonical atom order\tauxiliary bytes (bit 0 free-direction "
         "flag, the rest a signed weight) or -\tskeleton it was made from\n";
  std::string line;
  std::set<std::string> seen;
  int kept = 0, dropped = 0, relaxedRows = 0, projectedRows = 0, weightedRows = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, '\t');) f.push_back(part);
    XqGraphMol handle(1);
    XqMolBase& mol = *handle;
    const std::string& source = f[0];
    if (!XqReadSmilesInto(mol, source.c_str())) {
      std::fprintf(stderr, "unreadable skeleton: %s\n", source.c_str());
      ++dropped;
      continue;
    }
    XqPerceiveRings(mol);
    XqDepict::XqNormaliseRingSkeleton(mol);
    const std::string key = XqSmilesOf(mol, XqSmilesWriteFlag::Canonical);
    if (!seen.insert(key).second) continue;
    const bool given = f.size() > 1 && f[1] != "-";
    if ((given || f.size() > 2) && key != source) {
      std::fprintf(stderr, "a fixed row must be written as its key: %s gives %s\n",
                   source.c_str(), key.c_str());
      return 1;
    }
    if (kept == 2048) break;
    std::vector<XqAtomBase*> textOrder;  // the reader creates atoms in text order
    for (XqAtomBase& a : XqAtomsOf(mol)) textOrder.push_back(&a);
    XqOrderAtomsCanonically(mol);
    std::vector<unsigned> pos(mol.GetAtomIndexLimit(), 0);
    unsigned k = 0;
    for (XqAtomBase& a : XqAtomsOf(mol)) pos[a.GetIndex()] = k++;
    std::vector<int> aux;
    const bool noAux = f.size() > 1 && f[1] == "none";
    if (f.size() > 1 && f[1] != "-" && !noAux) {
      std::stringstream as(f[1]);
      for (int v; as >> v;) aux.push_back(v);
    }
    std::vector<Pt> p(k);
    const bool hand = f.size() > 2;
    if (hand && !aux.empty()) {  // hand-drawn rows give their bytes in text order
      std::vector<int> canonical(aux.size());
      for (std::size_t i = 0; i < aux.size() && i < textOrder.size(); ++i)
        canonical[pos[textOrder[i]->GetIndex()]] = aux[i];
      aux.swap(canonical);
    }
    bool projection = f.size() > 3 && f[3] == "projection";
    if (hand) {
      std::stringstream cs(f[2]);
      for (XqAtomBase* a : textOrder) {
        Pt q{0, 0};
        cs >> q.x >> q.y;
        p[pos[a->GetIndex()]] = q;
      }
    } else {
      XqDepict::XqLayout2D(mol);
      for (XqAtomBase& a : XqAtomsOf(mol)) {
        float c[3];
        mol.GetCoords(&a, c);
        p[pos[a.GetIndex()]] = {c[0], c[1]};
      }
      Orient(p, aux, mol.CountBonds() == mol.CountAtoms());
    }
    Bonds bonds;
    for (XqBondBase& b : XqBondsOf(mol))
      bonds.emplace_back(pos[b.GetBeginIndex()], pos[b.GetEndIndex()]);
    std::string fault = Check(p, bonds, projection);
    if (!fault.empty() && !hand) {
      std::vector<Pt> relaxed = p;
      Relax(relaxed, bonds);
      Orient(relaxed, aux, mol.CountBonds() == mol.CountAtoms());
      const std::string again = Check(relaxed, bonds, false);
      if (again.empty()) {
        p = relaxed;
        fault.clear();
        ++relaxedRows;
      }
    }
    if (!fault.empty() && !hand) {
      std::vector<Pt> projected = Project(p.size(), bonds);
      if (!projected.empty()) {
        Orient(projected, aux, false);
        p = projected;
        fault.clear();
        projection = true;
        ++projectedRows;
      }
    }
    if (!fault.empty()) {
      std::fprintf(stderr, "left out (%s): %s\n", fault.c_str(), key.c_str());
      if (missing) *missing << key << '\t' << Reason(p.size(), bonds, fault) << '\n';
      ++dropped;
      continue;
    }
    const std::vector<int> rule = SubstituentBytes(p, bonds);
    if (given) {  // a row given with its bytes keeps them; differences are shown
      std::string diff;
      for (std::size_t i = 0; i < rule.size(); ++i)
        if ((aux.empty() ? 0 : aux[i]) != rule[i])
          diff += " " + std::to_string(i) + ":" + (aux.empty() ? "-" : std::to_string(aux[i])) +
                  "/" + std::to_string(rule[i]);
      if (!diff.empty())
        std::fprintf(stderr, "given bytes differ from the rule (atom:given/rule) %s:%s\n",
                     key.c_str(), diff.c_str());
    } else if (std::count(rule.begin(), rule.end(), 255) > 0 || BytesMatter(mol, rule)) {
      aux = rule;
      ++weightedRows;
    }
    out << key << '\t';
    for (std::size_t i = 0; i < p.size(); ++i) {
      char buf[64];
      std::snprintf(buf, sizeof buf, "%s%.4f %.4f", i ? " " : "", p[i].x, p[i].y);
      out << buf;
    }
    out << '\t';
    if (aux.empty()) {
      out << '-';
    } else {
      for (std::size_t i = 0; i < aux.size(); ++i) out << (i ? " " : "") << aux[i];
    }
    out << '\t' << source;
    if (projection) out << "\tprojection";
    out << '\n';
    ++kept;
  }
  std::fprintf(stderr,
               "%d rows written (%d of them relaxed, %d projections, %d with derived bytes), %d "
               "left out\n",
               kept, relaxedRows, projectedRows, weightedRows, dropped);
  return 0;
}
