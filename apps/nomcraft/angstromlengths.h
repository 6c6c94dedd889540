// Lengths and centre shapes shared by the Angstrom drawing of -depict and its
// relaxation in three dimensions.
#ifndef NOMCRAFT_ANGSTROMLENGTHS_H
#define NOMCRAFT_ANGSTROMLENGTHS_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace Nomcraft {

// The length of a bond from an atom of the element to a hydrogen: the mean
// length found in crystal structures for the common elements, else the sum
// of the covalent radii. A hydrogen drawn at the heavy atoms' bond length
// (1.5 A) lies beyond the bonding distance of nitrogen and oxygen for
// readers that join atoms closer than their covalent radii plus 0.45 A.
double HydrogenBondLength(unsigned z);

// Whether the atom is aromatic or has a double, triple or aromatic bond.
bool HasMultipleBond(const XqChem::XqAtomBase& atom);

// The atoms on the side of b of the bond a-b (b first), or empty where a
// ring joins the sides; nbrs lists each atom's neighbours by index.
std::vector<int> BondSide(const std::vector<std::vector<int>>& nbrs, int a, int b);

}  // namespace Nomcraft

#endif
