// The residue record of an atom: residue, chain, model and fragment, and the
// PDB per-atom values. Kept on the atom as generic data under tag 35, so it
// travels with copies of the atom.
#ifndef XQCHEM_XQRESIDUE_H
#define XQCHEM_XQRESIDUE_H

#include <string>

namespace XqChem {

class XqAtomBase;
class XqMolBase;

class XqResidue {
 public:
  XqResidue() = default;

  bool SetName(const char* name) {
    m_name = name ? name : "";
    return true;
  }
  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetName() const { return m_name; }
  void SetOccupancy(float v) { m_occupancy = v; }
  float GetOccupancy() const { return m_occupancy; }
  void SetBFactor(float v) { m_bFactor = v; }
  float GetBFactor() const { return m_bFactor; }
  void SetResidueNumber(int v) { m_residueNumber = v; }
  int GetResidueNumber() const { return m_residueNumber; }
  void SetSerialNumber(int v) { m_serialNumber = v; }
  int GetSerialNumber() const { return m_serialNumber; }
  void SetModelNumber(int v) { m_modelNumber = v; }
  int GetModelNumber() const { return m_modelNumber; }
  void SetFragmentNumber(int v) { m_fragmentNumber = v; }
  int GetFragmentNumber() const { return m_fragmentNumber; }
  void SetAuxiliaryNumber(int v) { m_auxiliaryNumber = v; }
  int GetAuxiliaryNumber() const { return m_auxiliaryNumber; }
  void SetAlternateLocation(char c) { m_alternateLocation = c; }
  char GetAlternateLocation() const { return m_alternateLocation; }
  void SetChainId(char c) { m_chainId = c; }
  char GetChainId() const { return m_chainId; }
  void SetInsertCode(char c) { m_insertCode = c; }
  char GetInsertCode() const { return m_insertCode; }
  void SetHetAtom(bool v) { m_hetAtom = v; }
  bool IsHetAtom() const { return m_hetAtom; }

  // True when any field differs from its default.
  bool DiffersFromDefault() const;

 private:
  std::string m_name = "UNL";
  float m_occupancy = 1.0f;
  float m_bFactor = 0.0f;
  int m_residueNumber = 1;
  int m_serialNumber = 0;
  int m_modelNumber = 0;
  int m_fragmentNumber = 0;
  int m_auxiliaryNumber = 0;
  char m_alternateLocation = ' ';
  char m_chainId = ' ';
  char m_insertCode = ' ';
  bool m_hetAtom = false;
};

// Equal model, chain, fragment, residue number, insertion code and name.
bool XqSameResidue(const XqResidue& a, const XqResidue& b);
// Equal model and chain.
bool XqSameChain(const XqResidue& a, const XqResidue& b);

// Residue data on atoms (tag 35).
bool XqAtomHasResidue(const XqAtomBase& atom);
// The atom's record, or a shared default record when it has none.
const XqResidue& XqAtomResidue(const XqAtomBase& atom);
bool XqStoreAtomResidue(XqAtomBase& atom, const XqResidue& residue);

// Gives each hydrogen neighbour of a heavy atom a copy of its residue record
// and a residue-style name; nothing for a hydrogen.
void XqCopyResidueToHydrogens(XqAtomBase& heavy);
void XqNameResidueHydrogens(XqAtomBase& heavy, unsigned count);
// Names the explicit hydrogens of every heavy atom after it.
void XqNameAllResidueHydrogens(XqMolBase& mol);

bool XqRemoveAtomResidue(XqAtomBase& atom);
bool XqMolHasResidues(const XqMolBase& mol);
void XqRemoveMolResidues(XqMolBase& mol);
unsigned XqAtomResidueCode(const XqAtomBase& atom);

// Residue vocabulary. Residue names are three characters with their blanks
// ("  A", " DA"); atom names four ("CA" is " CA ").
unsigned XqGetResidueCode(const char* name);
unsigned XqGetResidueCode(const XqResidue& residue);
const char* XqGetResidueCodeName(unsigned code);  // null when none
char XqGetResidueOneLetter(unsigned code);        // '\0' when none
unsigned XqGetAtomNameCode(const char* name);     // '*' stands for a prime
unsigned XqGetAtomNameCode(const XqAtomBase& atom);
const char* XqGetAtomNameOfCode(unsigned code);   // null when none

// PDB order: negative when atom name A comes first within a residue of
// that name, positive when B does, 0 when no order is defined.
int XqCompareResidueAtomNames(const char* residueName, const char* nameA, const char* nameB);
bool XqPDBAtomLess(const XqAtomBase& a, const XqAtomBase& b);
// Reorders the atoms by XqPDBAtomLess (a stable sort).
bool XqOrderAtomsPDB(XqMolBase& mol);

// Residue data and PDB atom names from the bond graph alone; the atoms end
// up in PDB order. For atoms that already have residue data the option bits
// keep fields of their record: 0x1 chain, 0x2 residue number, 0x4 residue
// name, 0x8 serial, 0x10 alternate location, 0x20 insertion code, 0x40
// hetero flag, 0x80 atom name (255 keeps everything).
void XqPerceiveResidues(XqMolBase& mol, unsigned option);

}  // namespace XqChem

#endif  // XQCHEM_XQRESIDUE_H
