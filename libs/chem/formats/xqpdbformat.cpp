// PDB (code 3) in the read and write dispatch: what is done to a molecule
// before the writer sees it, and which flavour bits reach the reader.
#include "xqchem/xqmolio.h"
#include "xqchem/xqpdb.h"
#include "xqchem/xqresidue.h"
#include "xqformattable.h"

namespace XqChem {

namespace {

constexpr unsigned kDefaultOutput = 0x1344;
// Five-digit serial columns.
constexpr unsigned kMaxPDBAtoms = 99999;

}  // namespace

bool XqReadPDBRecord(xqmolistream& is, XqMolBase& mol, unsigned flavor) {
  if (!XqReadPDBMolecule(is, mol, flavor & 0x7F)) return false;
  const bool all = (flavor & 0xF80) == 0xF80;
  XqPerceiveFromCoordinates(mol, all || (flavor & 0x800), all || (flavor & 0x400),
                            all || (flavor & 0x200), all || (flavor & 0x100), all || (flavor & 0x80));
  return true;
}

int XqWritePDBRecord(xqmolostream& os, XqMolBase& mol, unsigned flavor) {
  // A molecule whose serials would run into the next column is refused
  // before anything is written; the dispatch reports it.
  if (mol.CountAtoms() > kMaxPDBAtoms) return XqWriteStatus::TooManyAtoms;
  const bool threeD = mol.GetDimension() >= 3;
  unsigned flags;
  if ((flavor & 0x1FFF) == kDefaultOutput) {
    if (XqMolHasResidues(mol))
      XqOrderAtomsPDB(mol);
    else
      XqPerceiveResidues(mol, 255);
    // With the charge columns (0x80): other readers take an ion's charge
    // from them, and would read sodium chloride as NaH and HCl without.
    flags = threeD ? 0x13C4 : 0x13C7;
  } else {
    if (flavor & 0x200) {
      if (!XqMolHasResidues(mol)) XqPerceiveResidues(mol, 255);
    } else if (flavor & 0x400) {
      XqRemoveMolResidues(mol);
    }
    if (flavor & 0x1000) XqOrderAtomsPDB(mol);
    flags = flavor & 0x1FF;
    if (flags == 0) flags = threeD ? 0x144 : 0x3;
  }
  XqWritePDBMolecule(os, mol, flags & 0x1FF);
  return XqWriteStatus::Success;
}

}  // namespace XqChem
