// The perception steps the read dispatch runs on coordinate-only records
// (PDB, XYZ): bonds, rings, bond orders, hydrogens and charges, in order.
#include "xqchem/xqatompred.h"
#include "xqchem/xqcharges.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmdlvalence.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqperceive3d.h"
#include "xqchem/xqrings.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

// Hydrogens of a heavy atom of a file that holds none: the default model,
// but for the neutral molecule a structure file describes, not a protonation
// state: an amine or imine nitrogen gets no fourth bond, and the single-bonded
// oxygen of an acid (carboxylic, sulfonic, phosphoric) keeps its hydrogen.
// The oxygens of a nitro group stay as the model gives them.
unsigned NeutralImplicitHCount(const XqAtomBase& atom) {
  // An atom whose charge the file states (PDB's charge columns) has the
  // hydrogens of that charge.
  if (atom.GetFormalCharge() != 0) return XqMDLImplicitHCount(atom);
  const unsigned h = XqDefaultImplicitHCount(atom);
  const unsigned v = atom.GetExplicitValence();
  switch (atom.GetAtomicNum()) {
    case 7: {
      const unsigned room = v < 3 ? 3 - v : 0;
      return h < room ? h : room;
    }
    case 8: {
      if (h != 0 || v != 1 || atom.GetExplicitDegree() != 1) return h;
      const XqAtomBase* n = XqFirstNbr(atom);
      const unsigned z = n ? n->GetAtomicNum() : 0;
      return (z == 6 || z == 15 || z == 16) && XqHasDoubleBondToOxygen(*n) ? 1 : 0;
    }
    default: return h;
  }
}

}  // namespace

void XqPerceiveFromCoordinates(XqMolBase& mol, bool bonds, bool rings, bool orders,
                               bool hydrogens, bool charges) {
  if (bonds) XqBondsFromDistances(mol, true);
  if (rings) XqPerceiveRings(mol);
  if (orders) XqBondOrdersFromGeometry(mol);
  // A file with hydrogen atoms has all it means to have: none are added.
  if (hydrogens && !XqHasExplicitHydrogens(mol))
    for (XqAtomBase& a : XqAtomsOf(mol)) a.SetImplicitHCount(NeutralImplicitHCount(a));
  if (charges) XqFormalChargesFromValence(mol);
}

}  // namespace XqChem
