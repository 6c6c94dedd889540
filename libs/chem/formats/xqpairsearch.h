// The candidate-pair search behind bond making from coordinates and the
// nearest-neighbour finder: all pairs for small sets, a sweep along z for
// middle ones, a hash of cubic cells for large ones.
#ifndef XQCHEM_FORMATS_XQPAIRSEARCH_H
#define XQCHEM_FORMATS_XQPAIRSEARCH_H

#include <algorithm>
#include <cstdint>
#include <vector>

namespace XqChem {

enum class XqPairMethod { AllPairs, ZSweep, Hash };

// Points need x, y, z (float) members. Up to 12 points all pairs, up to 100
// the z sweep, above that the hash.
inline XqPairMethod XqPairMethodForCount(std::size_t n) {
  if (n <= 12) return XqPairMethod::AllPairs;
  if (n <= 100) return XqPairMethod::ZSweep;
  return XqPairMethod::Hash;
}

// Every pair i < j in point order.
template <class P, class Fn>
void XqAllPairs(const std::vector<P>& pts, Fn&& fn) {
  for (std::size_t i = 0; i < pts.size(); ++i)
    for (std::size_t j = i + 1; j < pts.size(); ++j) fn(pts[i], pts[j]);
}

// Sorts the points stably by z and calls fn(i, j) for each j after i whose
// z is at most zi + reach(i).
template <class P, class Reach, class Fn>
void XqZSweepPairs(std::vector<P>& pts, Reach&& reach, Fn&& fn) {
  std::stable_sort(pts.begin(), pts.end(), [](const P& a, const P& b) { return a.z < b.z; });
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const float limit = static_cast<float>(pts[i].z + reach(pts[i]));
    for (std::size_t j = i + 1; j < pts.size() && pts[j].z <= limit; ++j) fn(pts[i], pts[j]);
  }
}

// A cell index truncated toward zero; coordinates far out of any real
// structure (or not numbers) are clamped so the conversion stays defined.
inline std::int32_t XqCellIndex(double v) {
  if (!(v > -1.0e6)) return v != v ? 0 : -1000000;
  if (v > 1.0e6) return 1000000;
  return static_cast<std::int32_t>(v);
}

// Cubic cells of width 1/scale, keyed 239·cx + 137·cy + 13·cz (cell indices
// truncated toward zero) in 1024 buckets. Points are inserted in order; each
// is first paired, as fn(current, earlier), with the earlier points whose key
// is one of its 27 neighbour keys, most recently inserted first.
template <class P, class Fn>
void XqHashPairs(const std::vector<P>& pts, double scale, Fn&& fn) {
  constexpr unsigned kBuckets = 1024;
  std::vector<int> head(kBuckets, -1);
  std::vector<int> next(pts.size(), -1);
  std::vector<std::int32_t> key(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const P& p = pts[i];
    const std::int32_t k = 239 * XqCellIndex(p.x * scale) + 137 * XqCellIndex(p.y * scale) +
                           13 * XqCellIndex(p.z * scale);
    key[i] = k;
    for (int a = -1; a <= 1; ++a)
      for (int b = -1; b <= 1; ++b)
        for (int c = -1; c <= 1; ++c) {
          const std::int32_t nk = k + 239 * a + 137 * b + 13 * c;
          for (int j = head[static_cast<std::uint32_t>(nk) & (kBuckets - 1)]; j >= 0; j = next[j])
            if (key[j] == nk) fn(p, pts[j]);
        }
    const unsigned bucket = static_cast<std::uint32_t>(k) & (kBuckets - 1);
    next[i] = head[bucket];
    head[bucket] = static_cast<int>(i);
  }
}

}  // namespace XqChem

#endif  // XQCHEM_FORMATS_XQPAIRSEARCH_H
