// Small builders of molecules with coordinates for the 3D perception tests.
#ifndef NOMCRAFT_TESTS_CHEM_PERCEIVE3D_PERCEIVE3D_UTIL_H
#define NOMCRAFT_TESTS_CHEM_PERCEIVE3D_PERCEIVE3D_UTIL_H

#include <set>
#include <utility>

#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmolrange.h"

namespace XqTest {

inline XqChem::XqAtomBase* AddAtom(XqChem::XqMolBase& mol, unsigned z, double x, double y,
                                   double zc) {
  XqChem::XqAtomBase* a = mol.NewAtom(z);
  const double xyz[3] = {x, y, zc};
  mol.SetCoords(a, xyz);
  return a;
}

// Bonds as pairs of atom indices (smaller first), with their orders.
inline std::set<std::pair<unsigned, unsigned>> BondPairs(const XqChem::XqMolBase& mol) {
  std::set<std::pair<unsigned, unsigned>> out;
  for (XqChem::XqBondBase& b : XqChem::XqBondsOf(mol)) {
    unsigned i = b.GetBeginIndex(), j = b.GetEndIndex();
    if (i > j) std::swap(i, j);
    out.insert({i, j});
  }
  return out;
}

}  // namespace XqTest

#endif
