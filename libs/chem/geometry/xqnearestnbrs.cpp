// The nearest-neighbour finder: all against all, a sweep over z-sorted
// atoms, and a spatial hash with cells as wide as the search distance.
#include "xqchem/xqnearestnbrs.h"

#include <cmath>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqpairsearch.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqiterkinds.h"

namespace XqChem {

using XqSystem::XqGlobalErrorHandler;

namespace {

// Pairs an atom with a copy of its coordinates, so searches run over a compact array without
// asking the molecule again. The finder classes build their array once at construction, so atoms
// moved afterwards are still found at their old positions.
struct Point {
  XqAtomBase* atom;
  float x, y, z;
};

// Squared distance when below the limit (components added only while the
// partial sum stays within it); false otherwise.
bool Within(double dx, double dy, double dz, double limit2, double& d2) {
  double s = dx * dx;
  if (s <= limit2) {
    s += dy * dy;
    if (s <= limit2) s += dz * dz;
  }
  d2 = s;
  // The comparison is strict: differences 3, 4, 0 with a distance limit of 5 give 25 < 25, which
  // is rejected. After a rejection d2 may hold only a partial sum, so it is meaningful only when
  // the result is true.
  return s < limit2;
}

bool Within(const Point& p, const float* q, double limit2, double& d2) {
  return Within(double(p.x) - q[0], double(p.y) - q[1], double(p.z) - q[2], limit2, d2);
}

XqNbrsIter* Result(const std::vector<XqNbrs>& records) {
  return new XqSystem::XqVectorCacheIter<XqNbrs>(records);
}

XqNbrsIter* Empty() { return new XqSystem::XqEmptyIter<XqNbrs>(); }

// Every atom with its coordinates (zeros when the molecule has none).
std::vector<Point> PointsOf(const XqMolBase& mol, bool warn) {
  // The three extra floats keep the vector non-empty even when the index limit is zero.
  std::vector<float> coords(3 * std::size_t(mol.GetAtomIndexLimit()) + 3, 0.0f);
  if (!mol.GetCoords(coords.data())) {
    if (warn) XqGlobalErrorHandler.Warning("Coordinates needed to perform nearest neighbor search.");
    std::fill(coords.begin(), coords.end(), 0.0f);
  }
  std::vector<Point> pts;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    // Coordinates are addressed by atom index, while pts is filled in iteration order, so
    // positions in the two arrays can differ.
    const float* c = &coords[3 * std::size_t(a.GetIndex())];
    pts.push_back({&a, c[0], c[1], c[2]});
  }
  return pts;
}

// Queries by atom and by molecule reduce to queries by point.
class PointQueryImpl : public XqNearestNbrsImpl {
 public:
  using XqNearestNbrsImpl::XqNearestNbrsImpl;

  XqNbrsIter* GetNbrs(const float* xyz) override {
    std::vector<XqNbrs> out;
    // A bare point has no asking atom, so its records carry null in that place.
    Collect(xyz, nullptr, out);
    return Result(out);
  }
  XqNbrsIter* GetNbrs(const XqAtomBase& atom) override {
    std::vector<XqNbrs> out;
    float xyz[3] = {0, 0, 0};
    // An atom without a parent molecule is looked up from the origin.
    if (atom.GetParent()) atom.GetParent()->GetCoords(&atom, xyz);
    Collect(xyz, const_cast<XqAtomBase*>(&atom), out);
    return Result(out);
  }
  XqNbrsIter* GetNbrs(const XqMolBase& mol) override {
    std::vector<XqNbrs> out;
    for (XqAtomBase& a : XqAtomsOf(mol)) {
      float xyz[3] = {0, 0, 0};
      mol.GetCoords(&a, xyz);
      // All atoms append to the same vector, so the results come grouped by query atom, and a
      // stored atom near several of them appears several times.
      Collect(xyz, &a, out);
    }
    return Result(out);
  }

 protected:
  // Implementations must append to out and not clear it, because the molecule query calls this
  // once per atom. The asked atom is recorded but not compared, so an atom of the searched
  // molecule also finds itself, at distance 0.
  virtual void Collect(const float* q, XqAtomBase* asked, std::vector<XqNbrs>& out) = 0;
};

// Installed by the constructor when its input is rejected. Queries then warn and give an empty
// iterator, so the finder needs no null check on its implementation.
class XqNearestNbrErrorImpl : public XqNearestNbrsImpl {
 public:
  XqNearestNbrErrorImpl() : XqNearestNbrsImpl(0.0) {}
  XqNbrsIter* GetNbrs(const float*) override { return Nothing(); }
  XqNbrsIter* GetNbrs(const XqAtomBase&) override { return Nothing(); }
  XqNbrsIter* GetNbrs(const XqMolBase&) override { return Nothing(); }

 private:
  static XqNbrsIter* Nothing() {
    XqGlobalErrorHandler.Warning("No XqNbrs to return");
    return Empty();
  }
};

// Tests each stored atom for each query, with no index to build, which suits small molecules.
class XqAllByAllImpl : public PointQueryImpl {
 public:
  XqAllByAllImpl(const XqMolBase& mol, double maxdist)
      : PointQueryImpl(maxdist * maxdist), m_points(PointsOf(mol, true)) {}

  // A molecule without coordinates gives no answer at all.
  XqNbrsIter* GetNbrs(const XqMolBase& mol) override {
    std::vector<float> coords(3 * std::size_t(mol.GetAtomIndexLimit()) + 3, 0.0f);
    // Null tells missing coordinates apart from an empty iterator, which means that nothing was
    // near enough.
    if (!mol.GetCoords(coords.data())) return nullptr;
    return PointQueryImpl::GetNbrs(mol);
  }
  using PointQueryImpl::GetNbrs;

 protected:
  void Collect(const float* q, XqAtomBase* asked, std::vector<XqNbrs>& out) override {
    double d2;
    for (const Point& p : m_points)
      if (Within(p, q, m_maxdist2, d2)) out.push_back({p.atom, asked, d2});
  }

 private:
  std::vector<Point> m_points;
};

// Keeps the atoms sorted by z, so a query examines only the slab that can hold neighbours.
class XqZCoordSortImpl : public PointQueryImpl {
 public:
  XqZCoordSortImpl(const XqMolBase& mol, double maxdist)
      : PointQueryImpl(maxdist * maxdist), m_points(PointsOf(mol, true)), m_maxdist(maxdist) {
    // The binary search in Collect depends on this order. Stable sorting leaves atoms with equal
    // keys in atom order, which keeps the output order repeatable.
    std::stable_sort(m_points.begin(), m_points.end(),
                     [](const Point& a, const Point& b) { return XqSortZ(a.z) < XqSortZ(b.z); });
  }

 protected:
  // Binary search for a point inside the z window, then a scan down and up
  // from it.
  void Collect(const float* q, XqAtomBase* asked, std::vector<XqNbrs>& out) override {
    // An atom whose z alone differs by more than the distance cannot be a neighbour. For z = 5 and
    // a distance of 2, the window is 3 to 7.
    const double lo = double(q[2]) - m_maxdist, hi = double(q[2]) + m_maxdist;
    std::size_t low = 0, high = m_points.size();
    double d2;
    while (low < high) {
      const std::size_t mid = low + (high - low) / 2;
      const double z = m_points[mid].z;
      if (z < lo) {
        // When mid equals low, one candidate is left and it lies below the window, so nothing is
        // inside. Assigning low = mid would change nothing and loop for ever.
        if (mid == low) return;
        low = mid;
      } else if (z > hi) {
        high = mid;
      } else {
        // The test precedes the decrement, so the scan covers mid down to 0 and never reads
        // through a wrapped index. The upward scan starts at mid + 1, so mid is tested once.
        for (std::size_t i = mid + 1; i-- > 0 && m_points[i].z >= lo;)
          if (Within(m_points[i], q, m_maxdist2, d2)) out.push_back({m_points[i].atom, asked, d2});
        for (std::size_t i = mid + 1; i < m_points.size() && m_points[i].z <= hi; ++i)
          if (Within(m_points[i], q, m_maxdist2, d2)) out.push_back({m_points[i].atom, asked, d2});
        return;
      }
    }
  }

 private:
  std::vector<Point> m_points;
  double m_maxdist;
};

// Gives the largest power of two not above n, but at least 2: 100 atoms give 64 buckets and 1 atom
// gives 2.
unsigned HashBuckets(std::size_t n) {
  unsigned buckets = 2;
  while (buckets * 2 <= n) buckets *= 2;
  return buckets;
}

class XqLocalHashImpl : public PointQueryImpl {
 public:
  XqLocalHashImpl(const XqMolBase& mol, double maxdist)
      : PointQueryImpl(maxdist * maxdist),
        m_points(PointsOf(mol, true)),
        m_hash(1.0 / maxdist, HashBuckets(m_points.size()), m_points.size()) {
    // Entries are added in m_points order, so the number j that Visit hands to Collect also
    // indexes m_points.
    for (const Point& p : m_points) m_hash.Add(m_hash.Key(p.x, p.y, p.z));
  }

 protected:
  void Collect(const float* q, XqAtomBase* asked, std::vector<XqNbrs>& out) override {
    double d2;
    m_hash.Visit(m_hash.Key(q[0], q[1], q[2]), [&](std::size_t j) {
      // The hash only proposes candidates from nearby cells; the exact distance test still
      // decides.
      if (Within(m_points[j], q, m_maxdist2, d2)) out.push_back({m_points[j].atom, asked, d2});
    });
  }

 private:
  std::vector<Point> m_points;
  // Must stay declared after m_points: members are initialised in declaration order, and this
  // one's arguments read the size of m_points.
  XqCellHash m_hash;
};

// Method 0 asks for a choice by atom count; other values pass through unchanged.
unsigned ResolveMethod(unsigned method, unsigned n) {
  return method == 0 ? XqNearestNbrsMethodFor(n) : method;
}

template <class T>
XqNbrsIter* PairsFromCoords(const XqMolBase& mol, const T* coords, double maxdist,
                            unsigned method) {
  const unsigned n = mol.CountAtoms();
  // A single atom has no partner. Writing the test as a negated comparison also turns away a NaN
  // distance.
  if (n <= 1 || !(maxdist > 0.0)) return Empty();
  std::vector<Point> pts;
  pts.reserve(n);
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    const T* c = coords + 3 * std::size_t(a.GetIndex());
    pts.push_back({&a, float(c[0]), float(c[1]), float(c[2])});
  }
  const double limit2 = maxdist * maxdist;
  std::vector<XqNbrs> out;
  // Shared by all three methods, so they apply the same strict limit and record layout.
  auto test = [&](const Point& first, const Point& second) {
    double d2;
    if (Within(double(second.x) - first.x, double(second.y) - first.y,
               double(second.z) - first.z, limit2, d2))
      out.push_back({first.atom, second.atom, d2});
  };
  switch (ResolveMethod(method, n)) {
    case 1:
      XqAllPairs(pts, test);
      break;
    case 2:
      XqZSweepPairs(pts, [&](const Point&) { return maxdist; }, test);
      break;
    default:
      // The hash walk reports the later atom first, so the lambda swaps the two before recording.
      // This default also takes any method number other than 0, 1 and 2.
      XqHashPairs(pts, 1.0 / maxdist, HashBuckets(n),
                  [&](const Point& current, const Point& earlier) { test(earlier, current); });
      break;
  }
  return Result(out);
}

}  // namespace

// Picks by size: 2 to 12 atoms use method 1, 13 to 100 method 2, and 101 or more method 3. Counts
// of 0 and 1 also give 3, so the result is never 0.
unsigned XqNearestNbrsMethodFor(unsigned n) {
  if (n > 100) return 3;
  if (n >= 13) return 2;
  if (n >= 2) return 1;
  return 3;
}

XqNearestNbrs::XqNearestNbrs(const XqMolBase& mol, double maxdist, unsigned method) {
  if (mol.CountAtoms() == 0) {
    XqGlobalErrorHandler.Warning("No atoms in molecule passed to XqNearestNbrs");
    m_impl = std::make_unique<XqNearestNbrErrorImpl>();
  } else if (!(maxdist > 0.0)) {
    XqGlobalErrorHandler.Warning("maxdist passed to XqNearestNbrs must be greater than 0.0");
    m_impl = std::make_unique<XqNearestNbrErrorImpl>();
  } else {
    switch (ResolveMethod(method, mol.CountAtoms())) {
      case 1:
        m_impl = std::make_unique<XqAllByAllImpl>(mol, maxdist);
        break;
      case 2:
        m_impl = std::make_unique<XqZCoordSortImpl>(mol, maxdist);
        break;
      default:
        m_impl = std::make_unique<XqLocalHashImpl>(mol, maxdist);
        break;
    }
  }
}

XqNearestNbrs::~XqNearestNbrs() = default;

XqNbrsIter* XqGetNearestNbrs(const XqMolBase& a, const XqMolBase& b, double maxdist,
                             unsigned method) {
  // Molecule a is the one searched and the atoms of b ask, so each record names the atom of a
  // first.
  XqNearestNbrs finder(a, maxdist, method);
  return finder.GetNbrs(b);
}

XqNbrsIter* XqGetNbrPairs(const XqMolBase& mol, double maxdist, unsigned method) {
  std::vector<float> coords(3 * std::size_t(mol.GetAtomIndexLimit()) + 3, 0.0f);
  // Missing coordinates give null here; the overloads below take the caller's array, addressed by
  // atom index, without such a check.
  if (!mol.GetCoords(coords.data())) return nullptr;
  return PairsFromCoords(mol, coords.data(), maxdist, method);
}

XqNbrsIter* XqGetNbrPairs(const XqMolBase& mol, const float* coords, double maxdist,
                          unsigned method) {
  return PairsFromCoords(mol, coords, maxdist, method);
}

XqNbrsIter* XqGetNbrPairs(const XqMolBase& mol, const double* coords, double maxdist,
                          unsigned method) {
  return PairsFromCoords(mol, coords, maxdist, method);
}

}  // namespace XqChem
