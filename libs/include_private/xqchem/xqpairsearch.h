// The candidate-pair search behind bond making from coordinates and the
// nearest-neighbour finder: all pairs for small sets, a sweep along z for
// middle ones, a hash of cubic cells for large ones.
#ifndef XQCHEM_XQPAIRSEARCH_H
#define XQCHEM_XQPAIRSEARCH_H

#include <algorithm>
#include <cstdint>
#include <limits>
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

// The sort key of a z coordinate: a value that is not a number sorts last,
// so the order stays strict and weak whatever a file held.
inline float XqSortZ(float z) { return z != z ? std::numeric_limits<float>::infinity() : z; }

// Sorts the points stably by z and calls fn(i, j) for each j after i whose
// z is at most zi + reach(i).
template <class P, class Reach, class Fn>
void XqZSweepPairs(std::vector<P>& pts, Reach&& reach, Fn&& fn) {
  std::stable_sort(pts.begin(), pts.end(),
                   [](const P& a, const P& b) { return XqSortZ(a.z) < XqSortZ(b.z); });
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

// A chained hash of points over cubic cells, keyed 239·cx + 137·cy + 13·cz
// (cell indices truncated toward zero), with a power-of-two bucket count.
// Entries are added in order; a lookup visits the entries of the 27 cells
// around a position (a, b, c each from -1 to 1, a outermost), only those
// whose key equals the visited key, the most recently added first.
class XqCellHash {
 public:
  XqCellHash(double scale, unsigned buckets, std::size_t capacity)
      : m_scale(scale), m_mask(buckets - 1), m_head(buckets, -1) {
    m_next.reserve(capacity);
    m_key.reserve(capacity);
  }

  std::int32_t Key(double x, double y, double z) const {
    return 239 * XqCellIndex(x * m_scale) + 137 * XqCellIndex(y * m_scale) +
           13 * XqCellIndex(z * m_scale);
  }

  // fn(entry index) for each entry in the cells around the key's cell.
  template <class Fn>
  void Visit(std::int32_t key, Fn&& fn) const {
    for (int a = -1; a <= 1; ++a)
      for (int b = -1; b <= 1; ++b)
        for (int c = -1; c <= 1; ++c) {
          const std::int32_t nk = key + 239 * a + 137 * b + 13 * c;
          for (int j = m_head[static_cast<std::uint32_t>(nk) & m_mask]; j >= 0; j = m_next[j])
            if (m_key[j] == nk) fn(static_cast<std::size_t>(j));
        }
  }

  // Adds the next entry (its index is the number added before).
  void Add(std::int32_t key) {
    const unsigned bucket = static_cast<std::uint32_t>(key) & m_mask;
    m_next.push_back(m_head[bucket]);
    m_key.push_back(key);
    m_head[bucket] = static_cast<int>(m_key.size() - 1);
  }

 private:
  double m_scale;
  unsigned m_mask;
  std::vector<int> m_head;
  std::vector<int> m_next;
  std::vector<std::int32_t> m_key;
};

// Points are added in order; each is first paired, as fn(current, earlier),
// with the earlier points around it, then added.
template <class P, class Fn>
void XqHashPairs(const std::vector<P>& pts, double scale, unsigned buckets, Fn&& fn) {
  XqCellHash hash(scale, buckets, pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const P& p = pts[i];
    const std::int32_t key = hash.Key(p.x, p.y, p.z);
    hash.Visit(key, [&](std::size_t j) { fn(p, pts[j]); });
    hash.Add(key);
  }
}

}  // namespace XqChem

#endif  // XQCHEM_XQPAIRSEARCH_H
