// PDB (code 3) in the read and write dispatch: what is done to a molecule
// before the writer sees it, and which flavour bits reach the reader.
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqpdb.h"
#include "xqchem/xqresidue.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

// Five-digit serial columns.
constexpr unsigned kMaxPDBAtoms = 99999;

bool StatesBondOrders(const XqMolBase& mol) {
  for (XqBondBase& bond : XqBondsOf(mol))
    if (bond.GetOrder() > 1) return true;
  return false;
}

}  // namespace

bool XqReadPDBRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  namespace F = XqPDBReadFlag;
  if (!XqReadPDBMolecule(is, mol, flavor & F::ReaderBits)) return false;
  const bool all = (flavor & F::PerceiveFromCoords) == F::PerceiveFromCoords;
  // Bond orders that the CONECT records state (a partner repeated once per
  // order, which only they give a bond here) stand when those records list
  // every bond the distances find: the file then describes the molecule
  // whole (carbon monoxide's triple bond, which the geometry alone would
  // read as a double bond between charged atoms).
  const bool stated = StatesBondOrders(mol);
  const unsigned listed = mol.CountBonds();
  XqPerceiveFromCoordinates(mol, all || (flavor & F::Connectivity), false, false, false, false);
  const bool keepOrders = stated && mol.CountBonds() == listed;
  XqPerceiveFromCoordinates(
      mol, false, all || (flavor & F::Rings), !keepOrders && (all || (flavor & F::BondOrders)),
      all || (flavor & F::ImplicitHydrogens), all || (flavor & F::FormalCharges));
  return true;
}

int XqWritePDBRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  // A molecule whose serials would run into the next column is refused
  // before anything is written; the dispatch reports it.
  if (mol.CountAtoms() > kMaxPDBAtoms) return XqWriteStatus::TooManyAtoms;
  namespace F = XqPDBWriteFlag;
  const bool threeD = mol.GetDimension() >= 3;
  unsigned flags;
  if ((flavor & F::All) == XqDefaultOFlavor(XqFormat::PDB)) {
    if (XqMolHasResidues(mol))
      XqOrderAtomsPDB(mol);
    else
      XqPerceiveResidues(mol, 255);
    // With the charge columns: other readers take an ion's charge from
    // them, and would read sodium chloride as NaH and HCl without.
    flags = F::ConectBothWays | F::ElementColumns | F::ChargeColumns | F::ConectHetero;
    if (!threeD) flags |= F::ConectAll | F::ConectOrders;
  } else {
    if (flavor & F::PerceiveResidues) {
      if (!XqMolHasResidues(mol)) XqPerceiveResidues(mol, 255);
    } else if (flavor & F::RemoveResidues) {
      XqRemoveMolResidues(mol);
    }
    if (flavor & F::OrderAtoms) XqOrderAtomsPDB(mol);
    flags = flavor & F::WriterBits;
    if (flags == 0)
      flags = threeD ? F::ConectBothWays | F::ElementColumns | F::ConectHetero
                     : F::ConectAll | F::ConectOrders;
  }
  XqWritePDBMolecule(os, mol, flags & F::WriterBits);
  return XqWriteStatus::Success;
}

}  // namespace XqChem
