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

// Flag word of SMILES reading from a molecule stream (the low bits of the
// SMILES input flavours).
namespace XqSmilesReadFlag {
enum : unsigned {
  Strict = 0x1,         // refuse the lenient forms
  KeepBondTypes = 0x2,  // keep the parsed bond types: no Kekule step
};
}

// Quick count of the atoms of a SMILES text (0 for an unexpected character);
// the scan stops at NUL, blank or tab; *stop receives that position.
unsigned XqCountSmilesAtoms(const char* text, const char** stop = nullptr);
unsigned XqCountSmilesAtoms(const std::string& text);

// Flag word of the SMILES writer: independent bits, and the words the
// library and its callers use by name.
namespace XqSmilesWriteFlag {
enum : unsigned {
  None = 0,
  Isotopes = 0x1,            // isotopes in brackets; isotopic hydrogens stay atoms
  Hydrogens = 0x2,           // hydrogen atoms stay atoms of the walk
  RGroups = 0x4,             // mapped dummy atoms as "[R%d]"
  AtomStereo = 0x8,          // tetrahedral marks "@" / "@@"
  BondStereo = 0x10,         // double-bond directions "/" "\"
  AtomMaps = 0x20,           // map indexes ":%u"
  Canonical = 0x40,          // canonical atom order
  NoAromaticCase = 0x80,     // Kekule form, upper-case symbols
  AtomNames = 0x100,         // named dummy atoms as "[name]"
  AttachmentPoints = 0x200,  // one-bond mapped dummies as "&n" on their neighbour
  BracketHydrogens = 0x400,  // every atom with hydrogens in brackets

  // Every bit: a molecule stream's flavour word is masked with it.
  All = 0x7ff,
  // Both kinds of stereo marks (0x18).
  Stereo = AtomStereo | BondStereo,
  // Stereo and isotopes (0x19).
  Isomeric = Isotopes | Stereo,
  // Canonical with stereo and isotopes: the naming engine's lookup key (0x59).
  CanonicalIsomeric = Canonical | Isomeric,
  // Map indexes and R-groups (0x24): XqWriteSmilesWithWalk.
  Mapped = AtomMaps | RGroups,
  // Canonical with maps and R-groups (0x64): XqWriteCanonicalSmiles.
  CanonicalMapped = Canonical | Mapped,
  // Canonical, isomeric, with maps and R-groups (0x7d):
  // XqWriteCanonicalIsomericSmiles.
  CanonicalIsomericMapped = CanonicalIsomeric | Mapped,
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

// Canonical, with maps and R-groups (CanonicalMapped).
void XqWriteCanonicalSmiles(std::string& out, const XqMolBase& mol);
std::string XqWriteCanonicalSmiles(const XqMolBase& mol);
// Canonical with stereo, isotopes, maps and R-groups (CanonicalIsomericMapped).
void XqWriteCanonicalIsomericSmiles(std::string& out, const XqMolBase& mol);
std::string XqWriteCanonicalIsomericSmiles(const XqMolBase& mol);
// Maps and R-groups (Mapped) with a walk array.
void XqWriteSmilesWithWalk(std::string& out, const XqMolBase& mol, XqSmilesWalkPair* walk);
bool XqSameCanonicalSmiles(const XqMolBase& a, const XqMolBase& b);

// Canonical reordering of a molecule's atoms, and bonds by atom order.
void XqOrderAtomsCanonically(XqMolBase& mol);
void XqOrderBondsByAtomOrder(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQSMILES_H
