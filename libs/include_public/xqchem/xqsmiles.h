// SMILES reading and writing.
#ifndef XQCHEM_XQSMILES_H
#define XQCHEM_XQSMILES_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Reads one SMILES line into mol (which is not cleared first). Without
// keepParsedBondTypes the Kekule orders are assigned; strict refuses the
// lenient forms. Problems are reported as warnings; false on failure.
bool XqReadSmilesInto(XqMolBase& mol, const char* text, bool keepParsedBondTypes = false,
                      bool strict = false);
bool XqReadSmilesInto(XqMolBase& mol, const std::string& text, bool keepParsedBondTypes = false,
                      bool strict = false);

// Quick count of the atoms of a SMILES text (0 for an unexpected character);
// the scan stops at NUL, blank or tab; *stop receives that position.
unsigned XqCountSmilesAtoms(const char* text, const char** stop = nullptr);
unsigned XqCountSmilesAtoms(const std::string& text);

// Flag word of the SMILES writer.
namespace XqSmilesWriteFlag {
enum : unsigned {
  Isotopes = 0x1,
  Hydrogens = 0x2,
  RGroups = 0x4,
  AtomStereo = 0x8,
  BondStereo = 0x10,
  AtomMaps = 0x20,
  Canonical = 0x40,
  NoAromaticCase = 0x80,
  AtomNames = 0x100,
  AttachmentPoints = 0x200,
  BracketHydrogens = 0x400,
};
}

// One written atom and the atom it hangs from (null at a component start).
struct XqSmilesWalkPair {
  const XqAtomBase* from;
  const XqAtomBase* atom;
};

// Replaces out with the SMILES of mol. When walk is given it receives one
// entry per written atom (room for GetAtomIndexLimit entries is needed).
bool XqSmilesOf(std::string& out, const XqMolBase& mol, unsigned flags,
                XqSmilesWalkPair* walk = nullptr);
std::string XqSmilesOf(const XqMolBase& mol, unsigned flags);

// Canonical, with maps and R-groups (0x64).
void XqWriteCanonicalSmiles(std::string& out, const XqMolBase& mol);
std::string XqWriteCanonicalSmiles(const XqMolBase& mol);
// Canonical with stereo and isotopes (0x7d).
void XqWriteCanonicalIsomericSmiles(std::string& out, const XqMolBase& mol);
std::string XqWriteCanonicalIsomericSmiles(const XqMolBase& mol);
// Maps and R-groups (0x24) with a walk array.
void XqWriteSmilesWithWalk(std::string& out, const XqMolBase& mol, XqSmilesWalkPair* walk);
bool XqSameCanonicalSmiles(const XqMolBase& a, const XqMolBase& b);

// Canonical reordering of a molecule's atoms, and bonds by atom order.
void XqOrderAtomsCanonically(XqMolBase& mol);
void XqOrderBondsByAtomOrder(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQSMILES_H
