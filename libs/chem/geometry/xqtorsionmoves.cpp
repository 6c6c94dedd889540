// Random torsion changes and the mirror image of a stereo centre's
// substituents.
#include <cmath>
#include <numbers>
#include <vector>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolpred.h"
#include "xqchem/xqmolrange.h"
#include "xqscratch.h"
#include "xqsystem/xqrandom.h"

namespace XqChem {

namespace {

using Coords = XqScratchArray<double, 3 * 1024>;

// Moves the atoms on one side of a bond by rotating them about an axis, either by random torsion
// angles or to mirror substituents at a centre. The work is done on a scratch copy of the
// coordinates, addressed by atom index, and SetCoords writes it back at the end, so an early false
// return leaves the molecule as it was. XqInvertAtomCenter only chooses the two neighbours to hold
// and leaves the rest to XqReflectSubstituents.
std::vector<unsigned> SideIndices(const XqAtomBase* from, const XqAtomBase* to) {
  std::vector<unsigned> idx;
  for (XqSystem::XqIter<XqAtomBase> it = XqAtomsOnBondSide(from, to); it; ++it)
    idx.push_back(it->GetIndex());
  return idx;
}

double Length(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

bool XqRandomizeTorsions(XqMolBase& mol, double maxAngle, const XqBondPred& pred) {
  const unsigned limit = mol.GetAtomIndexLimit();
  if (limit == 0) return false;
  // The array is sized by the index limit, not the atom count, because GetIndex addresses it
  // directly.
  Coords pts(3 * static_cast<size_t>(limit));
  mol.GetCoords(pts.data());
  XqSystem::XqRandomGenerator random(true);
  bool any = false;
  for (XqBondBase& bond : XqBondsOf(mol)) {
    if (!pred(bond)) continue;
    any = true;
    // A draw of 0.5 gives no turn; a draw of 0.75 with maxAngle 2 gives (1.5 - 1) * 2 = 1.
    const double angle = (2.0 * random.NextDouble() - 1.0) * maxAngle;
    const XqAtomBase* begin = bond.GetBeginAtom();
    const XqAtomBase* end = bond.GetEndAtom();
    if (!begin || !end) continue;
    const std::vector<unsigned> idx = SideIndices(begin, end);
    double R[9], t[3];
    // The axis is read from pts, which already holds the earlier turns, so each bond turns about
    // its current position.
    XqAxisRotation(R, t, pts.data() + 3 * begin->GetIndex(), pts.data() + 3 * end->GetIndex(),
                   angle);
    XqRotateSelectedCoords(pts.data(), R, idx.data(), static_cast<unsigned>(idx.size()));
    // R turns about the origin and t then moves the result back to the bond axis, so the rotation
    // has to come first.
    XqTranslateSelectedCoords(pts.data(), t, idx.data(), static_cast<unsigned>(idx.size()));
  }
  mol.SetCoords(pts.data());
  return any;
}

bool XqRandomizeTorsions(XqMolBase& mol, double maxAngle) {
  return XqRandomizeTorsions(mol, maxAngle, XqIsRotor(false));
}

bool XqReflectSubstituents(XqMolBase& mol, const XqAtomBase* x, const XqAtomBase* p,
                           const XqAtomBase* q) {
  if (!x || !p || !q) return false;
  for (const XqBondBase& bond : XqBondsOf(*x)) {
    const XqAtomBase* y = bond.GetNbr(x);
    // Turning one side of a ring bond would distort the ring, so ring bonds are accepted only
    // towards p and q, which stay in place.
    if (bond.IsInRing() && y != p && y != q) return false;  // a ring elsewhere
  }

  const unsigned limit = mol.GetAtomIndexLimit();
  Coords pts(3 * static_cast<size_t>(limit));
  mol.GetCoords(pts.data());
  const double* px = pts.data() + 3 * x->GetIndex();
  double u1[3], u2[3], s[3], n[3], w[3];
  for (int k = 0; k < 3; ++k) {
    u1[k] = pts[3 * p->GetIndex() + k] - px[k];
    u2[k] = pts[3 * q->GetIndex() + k] - px[k];
  }
  XqNormalize(u1);
  XqNormalize(u2);
  for (int k = 0; k < 3; ++k) s[k] = u1[k] + u2[k];
  // No axis can be formed if p and q lie in opposite directions from x (s vanishes) or in the same
  // one (n vanishes).
  if (Length(s) < 1e-6) return false;
  XqCrossProduct(n, u1, u2);
  if (Length(n) < 1e-6) return false;
  // n is the normal of the plane through p, x and q, and s bisects the angle at x. Their product w
  // lies in that plane at right angles to s and serves as the axis.
  XqCrossProduct(w, s, n);
  const double centre[3] = {px[0], px[1], px[2]};
  const double tip[3] = {centre[0] + w[0], centre[1] + w[1], centre[2] + w[2]};

  for (const XqBondBase& bond : XqBondsOf(*x)) {
    if (bond.IsInRing()) continue;
    const XqAtomBase* y = bond.GetNbr(x);
    if (!y || y == p || y == q) continue;
    double dy[3];
    for (int k = 0; k < 3; ++k) dy[k] = pts[3 * y->GetIndex() + k] - centre[k];
    const double alpha = XqVectorAngle(dy, n);
    double R[9], t[3];
    // The turn is the gap between alpha and its mirror value pi - alpha. A substituent in the
    // plane has alpha = 90 degrees and stays; at 60 degrees the turn is 2 * 60 - 180 = -60.
    XqAxisRotation(R, t, centre, tip, 2.0 * alpha - std::numbers::pi);
    const std::vector<unsigned> idx = SideIndices(x, y);
    XqRotateSelectedCoords(pts.data(), R, idx.data(), static_cast<unsigned>(idx.size()));
    XqTranslateSelectedCoords(pts.data(), t, idx.data(), static_cast<unsigned>(idx.size()));
  }
  mol.SetCoords(pts.data());
  return true;
}

bool XqInvertAtomCenter(XqMolBase& mol, const XqAtomBase* x) {
  if (!x) return false;
  const unsigned degree = x->GetDegree();
  if (degree != 3 && degree != 4) return false;
  const XqAtomBase* pick[2] = {nullptr, nullptr};
  int found = 0;
  // Ring neighbours first, then non-ring ones fill the empty places.
  for (bool ring : {true, false}) {
    for (const XqBondBase& bond : XqBondsOf(*x)) {
      if (found == 2) break;
      if (bond.IsInRing() == ring) pick[found++] = bond.GetNbr(x);
    }
  }
  return XqReflectSubstituents(mol, x, pick[0], pick[1]);
}

}  // namespace XqChem
