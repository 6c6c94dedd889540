// Setting a bond length, a torsion or a bond angle by moving the atoms on one
// side of a bond.
#include <cmath>
#include <numbers>
#include <vector>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolgeometry.h"
#include "xqgeomdetail.h"
#include "xqscratch.h"

namespace XqChem {

namespace {

// Sets a bond length, a torsion or a bond angle by moving the atoms on one side of a bond while
// the rest stay put. Each function refuses null atoms and ring bonds, measures the present
// geometry in double precision through At, and applies the difference to the atoms that
// XqAtomsOnBondSide finds. The checks come before any coordinate is written, so a refused call
// leaves the molecule's geometry as it was. Angles are in radians.
struct DPoint {
  double xyz[3] = {0.0, 0.0, 0.0};
};

DPoint At(const XqMolBase& mol, const XqAtomBase* atom) {
  DPoint p;
  mol.GetCoords(atom, p.xyz);
  return p;
}

// The side includes to but not from.
std::vector<XqAtomBase*> SideAtoms(const XqAtomBase* from, const XqAtomBase* to) {
  std::vector<XqAtomBase*> atoms;
  for (XqSystem::XqIter<XqAtomBase> it = XqAtomsOnBondSide(from, to); it; ++it)
    atoms.push_back(&*it);
  return atoms;
}

}  // namespace

bool XqSetBondLength(XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                     double length) {
  if (!a || !b) return false;
  const XqBondBase* bond = a->GetBond(b);
  // In a ring the walk from b would come round to a's other neighbours, so moving that side would
  // distort other bonds at a.
  if (!bond || bond->IsInRing()) return false;
  const DPoint pa = At(mol, a), pb = At(mol, b);
  double d[3];
  for (int k = 0; k < 3; ++k) d[k] = pb.xyz[k] - pa.xyz[k];
  const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (len == 0.0) return false;
  double delta[3];
  // The shift that brings b to the new length along a -> b; the whole side of b takes it. With b
  // 1.5 from a along x and a length of 2.0, delta is (0.5, 0, 0).
  for (int k = 0; k < 3; ++k) delta[k] = d[k] * (length / len) - d[k];
  for (XqAtomBase* atom : SideAtoms(a, b)) {
    DPoint p = At(mol, atom);
    for (int k = 0; k < 3; ++k) p.xyz[k] += delta[k];
    mol.SetCoords(atom, p.xyz);
  }
  return true;
}

bool XqSetAtomTorsion(XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                      const XqAtomBase* c, const XqAtomBase* d, double angle) {
  if (!a || !b || !c || !d) return false;
  const XqBondBase* bond = b->GetBond(c);
  if (!bond || bond->IsInRing()) return false;
  const DPoint pa = At(mol, a), pb = At(mol, b), pc = At(mol, c), pd = At(mol, d);
  bool degenerate = false;
  const double current = XqDoubleTorsion(pa.xyz, pb.xyz, pc.xyz, pd.xyz, &degenerate);
  // Without a defined torsion there is no current value to turn from.
  if (degenerate) return false;

  // A right-handed turn about b -> c raises the torsion by delta.
  double R[9], t[3];
  XqAxisRotation(R, t, pc.xyz, pb.xyz, angle - current);

  const std::vector<XqAtomBase*> side = SideAtoms(b, c);
  bool hasD = false;
  // The turn changes the torsion as asked only if d moves and a does not. Neither is required to
  // be bonded to b or c, so both are looked up in the side.
  for (const XqAtomBase* atom : side) {
    if (atom == a) return false;
    if (atom == d) hasD = true;
  }
  if (!hasD) return false;
  // The atoms are packed in the order of side, so point i goes back to side[i]; c lies on the axis
  // and keeps its place.
  XqScratchArray<double, 3 * 1024> pts(3 * side.size());
  for (size_t i = 0; i < side.size(); ++i) mol.GetCoords(side[i], pts.data() + 3 * i);
  XqRotateCoords(pts.data(), R, static_cast<unsigned>(side.size()));
  XqTranslateCoords(pts.data(), t, static_cast<unsigned>(side.size()));
  for (size_t i = 0; i < side.size(); ++i) mol.SetCoords(side[i], pts.data() + 3 * i);
  return true;
}

bool XqSetBondAngle(XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                    const XqAtomBase* c, double angle, double* axis) {
  // No test that a stays put is needed later: a is bonded to b, so if a could be reached from c
  // without passing b, the bond b-c would be in a ring.
  if (!a || !b || !c || a == c || !a->IsConnected(b) || !b->IsConnected(c)) return false;
  const XqBondBase* bc = b->GetBond(c);
  if (!bc || bc->IsInRing()) return false;
  const DPoint pa = At(mol, a), pb = At(mol, b), pc = At(mol, c);
  double u[3], v[3];
  for (int k = 0; k < 3; ++k) {
    u[k] = pa.xyz[k] - pb.xyz[k];
    v[k] = pc.xyz[k] - pb.xyz[k];
  }
  if ((u[0] == 0.0 && u[1] == 0.0 && u[2] == 0.0) ||
      (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0))
    return false;
  double current = XqVectorAngle(u, v);
  if (angle > std::numbers::pi) current = 2.0 * std::numbers::pi - current;

  double turnAxis[3];
  // A null axis and an all-zero one both leave the choice to the plane of a, b and c. In the
  // all-zero case the axis found is written back for the caller.
  const bool given = axis && (axis[0] != 0.0 || axis[1] != 0.0 || axis[2] != 0.0);
  if (given) {
    for (int k = 0; k < 3; ++k) turnAxis[k] = axis[k];
    // Only the direction counts; a unit axis keeps the turn at the asked angle.
    XqNormalize(turnAxis);
  } else {
    // Here u and v are parallel and their cross product would be zero. For v = (0, 0, 1.5) x is
    // picked, v becomes (1, 0, 0) and the axis lies along y. The angle is already measured, so v
    // can be overwritten.
    if (current == 0.0 || current == std::numbers::pi) {
      // Straight angle: any perpendicular will do; take the coordinate axis of
      // v's smallest component.
      const double x = std::fabs(v[0]), y = std::fabs(v[1]), z = std::fabs(v[2]);
      const int pick = (x <= y && x <= z) ? 0 : (y <= x && y <= z) ? 1 : 2;
      v[0] = v[1] = v[2] = 0.0;
      v[pick] = 1.0;
    }
    XqCrossProduct(turnAxis, u, v);
    XqNormalize(turnAxis);
    if (axis)
      for (int k = 0; k < 3; ++k) axis[k] = turnAxis[k];
  }
  double q[4];
  XqAxisAngleToQuaternion(q, turnAxis, angle - current);

  const unsigned limit = mol.GetAtomIndexLimit();
  // The points are addressed by atom index, so the buffer is sized by the index limit and not by
  // the number of atoms.
  XqScratchArray<float, 3 * 1024> pts(3 * static_cast<size_t>(limit));
  if (!mol.GetCoords(pts.data())) return false;
  std::vector<unsigned> idx;
  for (XqSystem::XqIter<XqAtomBase> it = XqAtomsOnBondSide(b, c); it; ++it)
    idx.push_back(it->GetIndex());
  // The quaternion turns about the origin, so the side is shifted to put b there, turned, and
  // shifted back.
  const double minusB[3] = {-pb.xyz[0], -pb.xyz[1], -pb.xyz[2]};
  const unsigned n = static_cast<unsigned>(idx.size());
  XqTranslateSelectedCoords(pts.data(), minusB, idx.data(), n);
  XqQuaternionRotateSelectedCoords(pts.data(), q, idx.data(), n);
  XqTranslateSelectedCoords(pts.data(), pb.xyz, idx.data(), n);
  return mol.SetCoords(pts.data());
}

}  // namespace XqChem
