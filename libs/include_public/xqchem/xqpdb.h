// PDB entries: the reader and writer of the PDB format and their parts.
#ifndef XQCHEM_XQPDB_H
#define XQCHEM_XQPDB_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// Flag word of PDB reading (the PDB input flavour): the reader's own bits,
// and the perception from coordinates that follows a successful read.
namespace XqPDBReadFlag {
enum : unsigned {
  StopAtTer = 0x1,             // a TER record ends the molecule
  StopAtEnd = 0x2,             // an END record ends the molecule
  StopAtEndmdl = 0x4,          // an ENDMDL record ends the molecule
  AllAtomRecords = 0x8,        // keep every ATOM and HETATM record
  HeaderRecords = 0x10,        // keep header records as PDB data; read ANISOU
  BFactorAsCharge = 0x20,      // B-factor columns as the partial charge
  OccupancyAsRadius = 0x40,    // occupancy columns as the radius
  ReaderBits = 0x7F,           // the bits the reader reads
  FormalCharges = 0x80,        // formal charges from valences
  ImplicitHydrogens = 0x100,   // implicit hydrogen counts
  BondOrders = 0x200,          // bond orders from the geometry
  Rings = 0x400,               // ring perception
  Connectivity = 0x800,        // bonds from distances
  PerceiveFromCoords = 0xF80,  // the five steps
  All = 0xFFF,
};
}

// Flag word of PDB writing (the PDB output flavour): the writer's own bits,
// and the residue steps that come before it.
namespace XqPDBWriteFlag {
enum : unsigned {
  ConectAll = 0x1,           // CONECT records for every bond
  ConectOrders = 0x2,        // a partner repeated per bond order
  ConectBothWays = 0x4,      // partners with smaller serials listed too
  ChargeAsBFactor = 0x8,     // partial charge in the B-factor columns
  RadiusAsOccupancy = 0x10,  // radius in the occupancy columns
  EndWithTer = 0x20,         // the entry ends with TER instead of END
  ElementColumns = 0x40,     // element symbol in columns 77-78
  ChargeColumns = 0x80,      // element and formal charge in columns 77-80
  ConectHetero = 0x100,      // CONECT records for bonds of hetero atoms
  WriterBits = 0x1FF,        // the bits the writer reads
  PerceiveResidues = 0x200,  // residues perceived when no atom has any
  RemoveResidues = 0x400,    // (only without PerceiveResidues) residue data removed
  OrderAtoms = 0x1000,       // atoms put in residue order
  All = 0x1FFF,
};
}

// Reads one molecule (up to the record that ends it under the reader bits of
// XqPDBReadFlag, or the end of input); true when an ATOM or HETATM record was
// read.
bool XqReadPDBMolecule(xqmolistream& in, XqMolBase& mol, unsigned flags);
// Atomic number (and hydrogen isotope) of an ATOM or HETATM line.
void XqPDBAtomElement(const char* line, XqAtomBase& atom);
// Tabs to blanks up to the next multiple of eight columns; the line is cut
// at 80 characters (the buffer holds at least 81).
void XqPDBExpandTabs(char* line);

// Writes one entry under the writer bits of XqPDBWriteFlag.
void XqWritePDBMolecule(xqmolostream& out, const XqMolBase& mol, unsigned flags);
void XqWritePDBHeader(xqmolostream& out, const XqMolBase& mol);
// Atom, ANISOU, TER, MODEL and ENDMDL records; serials gets the serial
// written for each atom index.
void XqWritePDBAtoms(xqmolostream& out, const XqMolBase& mol, int* serials, unsigned flags);
// CONECT records; the number of atoms that got one.
int XqWritePDBConects(const XqMolBase& mol, xqmolostream& out, const int* serials, unsigned flags);

}  // namespace XqChem

#endif  // XQCHEM_XQPDB_H
