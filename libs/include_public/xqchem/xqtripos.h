// Tripos atom and bond types, and the Tripos MOL2 reader and writer.
#ifndef XQCHEM_XQTRIPOS_H
#define XQCHEM_XQTRIPOS_H

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"

namespace XqChem {

// A Tripos atom type code: 0..32, an index into the type table ("Du" is 0
// and also stands for "no type"; codes above 32 read as "Du").
using XqTriposAtomType = unsigned;
constexpr XqTriposAtomType XqTriposTypeCount = 33;

const char* XqGetTriposTypeName(XqTriposAtomType code);
unsigned XqGetTriposTypeAtomicNum(XqTriposAtomType code);
// The code of a type name; letters compared regardless of case, 0 when the
// name is none of the table's.
XqTriposAtomType XqGetTriposTypeFromName(const char* name);

XqTriposAtomType XqPerceiveTriposType(const XqAtomBase& atom);
// Type texts set to the perceived type names; true when no atom is "Du".
bool XqAssignTriposTypes(XqMolBase& mol);
// Integer types set to the perceived codes; true when none is 0.
bool XqAssignTriposIntTypes(XqMolBase& mol);
// Type texts from the integer types ("Du" outside 1..32); false when any
// atom got "Du".
bool XqSetTriposTypeNamesFromIntTypes(XqMolBase& mol);
// Bond type texts: "ar", "am", the order as a digit, or "du".
void XqAssignTriposBondTypes(XqMolBase& mol);
// "ar" between C.2 and O.co2 and between C.cat and N.pl3, "am" between N.am
// and S.o2; other bonds keep their text.
void XqRetypeTriposBondsByAtomType(XqMolBase& mol);
bool XqIsAmideBond(const XqBondBase& bond);
bool XqIsCarboxylateCarbon(const XqAtomBase& atom);

// The implicit hydrogen count that an atom's Tripos type text and explicit
// valence imply (may be negative for an over-bonded atom).
int XqTriposImplicitHCount(const XqAtomBase& atom);

// Flag word of MOL2 reading (the MOL2 input flavour).
namespace XqMOL2ReadFlag {
enum : unsigned {
  ExplicitHydrogens = 0x1,  // the record's hydrogens are all there is
};
}

// Flag word of MOL2 writing (the MOL2 output flavours): the preparation steps
// and the writer's two options.
namespace XqMOL2WriteFlag {
enum : unsigned {
  AtomTypes = 0x1,             // Tripos atom types assigned
  BondTypes = 0x2,             // Tripos bond types assigned
  AtomNames = 0x4,             // atom names assigned
  OrderByResidue = 0x8,        // atoms put in residue order when residues exist
  WriteHydrogens = 0x10,       // passed to the writer
  AlwaysSubstructures = 0x20,  // passed to the writer
  All = 0x3F,
};
}

// MOL2 reading: the parse alone, and the parse followed by the derivation of
// charges, bond orders and hydrogens from the types.
bool XqParseMOL2Record(xqmolistream& in, XqMolBase& mol);
bool XqReadMOL2Molecule(xqmolistream& in, XqMolBase& mol, bool explicitHydrogens);

// MOL2 writing and the preparation steps the output flavour selects.
void XqWriteMOL2Molecule(xqmolostream& out, const XqMolBase& mol, bool writeHydrogens,
                         bool alwaysSubstructures);
void XqAssignTriposAtomNames(XqMolBase& mol);
bool XqOrderAtomsByResidue(XqMolBase& mol);
// Standard three-letter name of a residue name's code; null when none.
const char* XqStandardResidueName(const char* residueName);

}  // namespace XqChem

#endif  // XQCHEM_XQTRIPOS_H
