// PDB entries: the reader and writer of the PDB format and their parts.
#ifndef XQCHEM_XQPDB_H
#define XQCHEM_XQPDB_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Reads one molecule (up to the record that ends it under the flags, or the
// end of input); true when an ATOM or HETATM record was read. Flags: 0x1 TER,
// 0x2 END, 0x4 ENDMDL end the molecule; 0x8 keep every atom record; 0x10
// keep header records and read ANISOU; 0x20 B-factor as partial charge; 0x40
// occupancy as radius.
bool XqReadPDBMolecule(xqmolistream& in, XqMolBase& mol, unsigned flags);
// Atomic number (and hydrogen isotope) of an ATOM or HETATM line.
void XqPDBAtomElement(const char* line, XqAtomBase& atom);
// Tabs to blanks up to the next multiple of eight columns; the line is cut
// at 80 characters (the buffer holds at least 81).
void XqPDBExpandTabs(char* line);

// Writes one entry. Flags (low nine bits): 0x1 CONECT for every bond, 0x2
// bond orders in CONECT, 0x4 CONECT also to smaller serials, 0x8 partial
// charge for B-factor, 0x10 radius for occupancy, 0x20 end with TER, 0x40
// element columns, 0x80 element and charge columns, 0x100 CONECT for bonds
// of hetero atoms.
void XqWritePDBMolecule(xqmolostream& out, const XqMolBase& mol, unsigned flags);
void XqWritePDBHeader(xqmolostream& out, const XqMolBase& mol);
// Atom, ANISOU, TER, MODEL and ENDMDL records; serials gets the serial
// written for each atom index.
void XqWritePDBAtoms(xqmolostream& out, const XqMolBase& mol, int* serials, unsigned flags);
// CONECT records; the number of atoms that got one.
int XqWritePDBConects(const XqMolBase& mol, xqmolostream& out, const int* serials, unsigned flags);

}  // namespace XqChem

#endif  // XQCHEM_XQPDB_H
