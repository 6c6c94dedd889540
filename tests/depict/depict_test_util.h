// Small helpers of the depiction tests: molecules from SMILES, coordinates,
// distances and angles of the drawing.
#ifndef TESTS_DEPICT_DEPICT_TEST_UTIL_H
#define TESTS_DEPICT_DEPICT_TEST_UTIL_H

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"

namespace XqDepictTest {

struct Pt {
  double x, y, z;
};

inline std::unique_ptr<XqChem::XqGraphMol> FromSmiles(const std::string& smiles) {
  auto mol = std::make_unique<XqChem::XqGraphMol>(1);
  XqChem::XqReadSmilesInto(**mol, smiles);
  return mol;
}

inline std::vector<XqChem::XqAtomBase*> AtomList(const XqChem::XqMolBase& mol) {
  std::vector<XqChem::XqAtomBase*> out;
  for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(mol)) out.push_back(&a);
  return out;
}

inline Pt At(const XqChem::XqMolBase& mol, const XqChem::XqAtomBase* a) {
  float c[3];
  mol.GetCoords(a, c);
  return {c[0], c[1], c[2]};
}

inline double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Angle a-b-c in degrees.
inline double AngleDeg(Pt a, Pt b, Pt c) {
  const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
  const double cosv = (ux * vx + uy * vy) / (std::hypot(ux, uy) * std::hypot(vx, vy));
  return std::acos(std::max(-1.0, std::min(1.0, cosv))) * 180.0 / M_PI;
}

// Side of point p relative to the line a->b: +1, -1 or 0.
inline int Side(Pt a, Pt b, Pt p) {
  const double c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return c > 1e-6 ? 1 : (c < -1e-6 ? -1 : 0);
}

}  // namespace XqDepictTest

#endif  // TESTS_DEPICT_DEPICT_TEST_UTIL_H
