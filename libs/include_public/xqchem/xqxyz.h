// The plain XYZ format: an atom count, a title and one line per atom with an
// element and Cartesian coordinates (and optionally a partial charge).
#ifndef XQCHEM_XQXYZ_H
#define XQCHEM_XQXYZ_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Flag word of XYZ reading (the XYZ input flavour): the perception from
// coordinates that follows a successful read.
namespace XqXYZReadFlag {
enum : unsigned {
  FormalCharges = 0x1,      // formal charges from valences
  ImplicitHydrogens = 0x2,  // implicit hydrogen counts
  BondOrders = 0x4,         // bond orders from the geometry
  Rings = 0x8,              // ring perception
  Connectivity = 0x10,      // bonds from distances
  All = 0x1F,               // the five steps
};
}

// Flag word of XYZ writing (the XYZ output flavour): the writer's options.
namespace XqXYZWriteFlag {
enum : unsigned {
  Charges = 0x1,  // the charges argument
  Symbols = 0x2,  // the symbols argument
  All = 0x3,
};
}

// Atoms and coordinates only; bonds come from the read dispatch's perception.
bool XqReadXYZMolecule(xqmolistream& in, XqMolBase& mol);
// charges: a partial-charge column when some atom has one; symbols: element
// symbols rather than atomic numbers.
void XqWriteXYZMolecule(xqmolostream& out, const XqMolBase& mol, bool charges, bool symbols);

}  // namespace XqChem

#endif  // XQCHEM_XQXYZ_H
