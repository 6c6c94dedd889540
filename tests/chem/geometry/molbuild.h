// Small molecules built atom by atom, with coordinates, for the geometry tests.
#ifndef TESTS_CHEM_GEOMETRY_MOLBUILD_H
#define TESTS_CHEM_GEOMETRY_MOLBUILD_H

#include <initializer_list>
#include <utility>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace GeometryTest {

struct AtomDef {
  unsigned element;
  float x, y, z;
};

struct BondDef {
  unsigned begin, end, order;
};

// Adds the atoms and bonds to mol (which should be empty) and returns the atoms
// in the order given.
inline std::vector<XqChem::XqAtomBase*> Build(XqChem::XqMolBase& mol,
                                              std::initializer_list<AtomDef> atoms,
                                              std::initializer_list<BondDef> bonds) {
  std::vector<XqChem::XqAtomBase*> out;
  for (const AtomDef& a : atoms) {
    XqChem::XqAtomBase* atom = mol.NewAtom(a.element);
    const float xyz[3] = {a.x, a.y, a.z};
    mol.SetCoords(atom, xyz);
    out.push_back(atom);
  }
  for (const BondDef& b : bonds) mol.NewBond(out[b.begin], out[b.end], b.order);
  mol.SetDimension(3);
  return out;
}

// Atoms of an owned iterator, in order.
template <class Handle>
std::vector<XqChem::XqAtomBase*> Atoms(Handle it) {
  std::vector<XqChem::XqAtomBase*> out;
  for (; it; ++it) out.push_back(&*it);
  return out;
}

inline std::vector<float> Coords(const XqChem::XqMolBase& mol, XqChem::XqAtomBase* atom) {
  std::vector<float> p(3);
  mol.GetCoords(atom, p.data());
  return p;
}

}  // namespace GeometryTest

#endif  // TESTS_CHEM_GEOMETRY_MOLBUILD_H
