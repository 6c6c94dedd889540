// Distances, angles and torsions between atoms of molecules, and packed
// coordinate arrays in atom order.
#include "xqchem/xqgeometry.h"
#include "xqchem/xqmolgeometry.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {

namespace {

// Measures distances, angles and torsions between atoms, and copies coordinates between molecules
// and packed arrays. The measuring functions read each atom's position through At and, except for
// the squared distance, hand the triples to the point functions. The single-molecule distance and
// angle overloads simply pass the same molecule for each atom. Gather and Scatter walk the atoms
// instead and must see them in the same order to be inverses.
struct Point {
  float xyz[3] = {0.0f, 0.0f, 0.0f};
};

Point At(const XqMolBase& mol, const XqAtomBase* atom) {
  Point p;
  mol.GetCoords(atom, p.xyz);
  return p;
}

// The slot is the atom's place in the iteration, not its index: atoms with indices 0, 2 and 5 land
// at offsets 0, 3 and 6. The array needs three values per atom.
template <typename T>
void Gather(const XqMolBase& mol, T* out) {
  unsigned k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    mol.GetCoords(&atom, out + 3 * k);
    ++k;
  }
}

// Undoes Gather only while the molecule keeps the same atoms in the same order between the two
// calls.
template <typename T>
void Scatter(XqMolBase& mol, const T* in) {
  unsigned k = 0;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    mol.SetCoords(&atom, in + 3 * k);
    ++k;
  }
}

}  // namespace

void XqGatherCoords(const XqMolBase& mol, float* out) { Gather(mol, out); }
void XqGatherCoords(const XqMolBase& mol, double* out) { Gather(mol, out); }
void XqScatterCoords(XqMolBase& mol, const float* in) { Scatter(mol, in); }
void XqScatterCoords(XqMolBase& mol, const double* in) { Scatter(mol, in); }

double XqAtomDistance(const XqMolBase& molA, const XqAtomBase* a, const XqMolBase& molB,
                      const XqAtomBase* b) {
  // The temporary points live until the end of the full expression, so both pointers stay valid
  // during the call.
  return XqPointDistance(At(molA, a).xyz, At(molB, b).xyz);
}

double XqAtomDistance(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b) {
  return XqAtomDistance(mol, a, mol, b);
}

double XqAtomDistance2(const XqMolBase& molA, const XqAtomBase* a, const XqMolBase& molB,
                       const XqAtomBase* b) {
  const Point p = At(molA, a), q = At(molB, b);
  double sum = 0.0;
  for (int k = 0; k < 3; ++k) {
    // The cast makes the subtraction run in double precision. Differences of 1, 2 and 2 sum to 9,
    // the square of the distance 3.
    const double d = static_cast<double>(p.xyz[k]) - q.xyz[k];
    sum += d * d;
  }
  return sum;
}

double XqAtomDistance2(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b) {
  return XqAtomDistance2(mol, a, mol, b);
}

double XqAtomAngle(const XqMolBase& molA, const XqAtomBase* a, const XqMolBase& molB,
                   const XqAtomBase* b, const XqMolBase& molC, const XqAtomBase* c) {
  return XqPointAngle(At(molA, a).xyz, At(molB, b).xyz, At(molC, c).xyz);
}

double XqAtomAngle(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                   const XqAtomBase* c) {
  return XqAtomAngle(mol, a, mol, b, mol, c);
}

double XqAtomTorsion(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                     const XqAtomBase* c, const XqAtomBase* d) {
  return XqPointTorsion(At(mol, a).xyz, At(mol, b).xyz, At(mol, c).xyz, At(mol, d).xyz);
}

double XqAtomUnsignedTorsion(const XqMolBase& mol, const XqAtomBase* a,
                             const XqAtomBase* b, const XqAtomBase* c, const XqAtomBase* d) {
  return XqPointUnsignedTorsion(At(mol, a).xyz, At(mol, b).xyz, At(mol, c).xyz,
                                At(mol, d).xyz);
}

double XqConfAtomTorsion(const XqMolBase& mol, const XqAtomBase* a, const XqAtomBase* b,
                         const XqAtomBase* c, const XqAtomBase* d) {
  return XqAtomTorsion(mol, a, b, c, d);
}

}  // namespace XqChem
