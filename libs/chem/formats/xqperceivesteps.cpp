// The perception steps the read dispatch runs on coordinate-only records
// (PDB, XYZ): bonds, rings, bond orders, hydrogens and charges, in order.
#include "xqchem/xqcharges.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqrings.h"
#include "xqformattable.h"

namespace XqChem {

void XqPerceiveFromCoordinates(XqMolBase& mol, bool bonds, bool rings, bool orders,
                               bool hydrogens, bool charges) {
  if (bonds) XqBondsFromDistances(mol, true);
  if (rings) XqPerceiveRings(mol);
  if (orders) XqBondOrdersFromGeometry(mol);
  if (hydrogens) XqSetImplicitHCounts(mol);
  if (charges) XqFormalChargesFromValence(mol);
}

}  // namespace XqChem
