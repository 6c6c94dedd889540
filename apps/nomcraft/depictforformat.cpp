#include "depictforformat.h"

#include <cmath>
#include <vector>

#include "xqchem/xqelement.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqhydrogens.h"
#include "xqchem/xqmdl.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqdepict/xqdepict.h"

namespace Nomcraft {
namespace {

// The drawing's bond length in formats whose coordinates are Angstrom of a
// 3D model: the 2D layout draws bonds 1.0 long, which readers of these
// formats take as 1.0 Angstrom and so join atoms two bonds apart.
constexpr double kAngstromBondLength = 1.5;
// What separate components (the ions of a salt) gain on the layout's gap of
// two bond lengths there, so that no reader joins a cation to its anion by
// their distance: 4.5 Angstrom lies beyond the bonding distance (covalent
// radii plus 0.45) of the alkali and alkaline earth cations and the halide,
// oxide and sulfide anions.
constexpr double kAngstromComponentGap = 1.5;

bool HasAngstromCoordinates(unsigned format) {
  switch (format) {
    case XqChem::XqFormat::PDB:
    case XqChem::XqFormat::MOL2:
    case XqChem::XqFormat::MOL2H:
    case XqChem::XqFormat::XYZ:
    case XqChem::XqFormat::MOPAC:
    case XqChem::XqFormat::MacroModel: return true;
    default: return false;
  }
}

// PDB, XYZ and MOPAC readers take the file's atoms as all the atoms there are
// and perceive bonds and bond orders from the distances (MOPAC computes with
// the atoms given): every hydrogen is drawn as an atom of its own, so that
// the valences say which bonds are single.
bool NeedsHydrogenAtoms(unsigned format) {
  return format == XqChem::XqFormat::PDB || format == XqChem::XqFormat::XYZ ||
         format == XqChem::XqFormat::MOPAC;
}

// The layout in Angstrom: scaled to the bond length, each component moved
// right by the extra gap times the number of components left of it (the
// layout places them from left to right in the order of their numbers).
void LayoutToAngstrom(XqChem::XqMolBase& mol) {
  std::vector<unsigned> component(mol.GetAtomIndexLimit() + 1, 1);
  XqChem::XqLabelComponents(mol, component.data());
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    double xyz[3] = {0, 0, 0};
    mol.GetCoords(&atom, xyz);
    for (double& c : xyz) c *= kAngstromBondLength;
    xyz[0] += (component[atom.GetIndex()] - 1) * kAngstromComponentGap;
    mol.SetCoords(&atom, xyz);
  }
}

// A terminal atom on a double or triple bond moves along its bond to the
// length of that bond order (the sum of the covalent radii, times 0.87 for a
// double bond and 0.78 for a triple one): readers that perceive bond orders
// from the distances take a carbonyl or nitrile drawn at the length of a
// single bond as single.
void ShortenTerminalMultipleBonds(XqChem::XqMolBase& mol) {
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    if (atom.GetDegree() != 1) continue;
    XqChem::XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(atom));
    const unsigned order = bond ? bond->GetOrder() : 0;
    if (order != 2 && order != 3) continue;
    const XqChem::XqAtomBase* nbr = bond->GetNbr(&atom);
    double a[3] = {0, 0, 0};
    double b[3] = {0, 0, 0};
    mol.GetCoords(&atom, a);
    mol.GetCoords(nbr, b);
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= 0) continue;
    const double want =
        (order == 2 ? 0.87 : 0.78) * (XqChem::XqCovalentRadius(atom.GetAtomicNum()) +
                                      XqChem::XqCovalentRadius(nbr->GetAtomicNum()));
    a[0] = b[0] + dx * want / d;
    a[1] = b[1] + dy * want / d;
    mol.SetCoords(&atom, a);
  }
}

}  // namespace

void DepictForFormat(XqChem::XqMolBase& mol, unsigned format) {
  if (NeedsHydrogenAtoms(format)) XqChem::XqAddExplicitHydrogens(mol, false, false);
  XqDepict::XqMakeStereoHydrogensExplicit(mol);
  XqDepict::XqLayout2D(mol);
  // A four-neighbour centre with a single mark whose two neighbouring bonds
  // span half a turn or more (the exocyclic methyl of a bridgehead, its ring
  // bonds in a narrow fan) is read back with a correction message: such
  // marks get a second mark on another of its bonds, which the reader takes
  // without a message.
  if (XqChem::XqAssignWedgeHashBonds(mol) && XqChem::XqHasBadMDLWedges(mol))
    XqChem::XqFixMDLWedges(mol);
  if (HasAngstromCoordinates(format)) LayoutToAngstrom(mol);
  if (NeedsHydrogenAtoms(format)) ShortenTerminalMultipleBonds(mol);
}

}  // namespace Nomcraft
