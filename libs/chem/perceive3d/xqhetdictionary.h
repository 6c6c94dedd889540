// Common ligands recognised by the canonical SMILES of their heavy-atom
// skeleton (elements only, every bond single), with the atom names in the
// canonical atom order of that SMILES.
#ifndef XQCHEM_PERCEIVE3D_XQHETDICTIONARY_H
#define XQCHEM_PERCEIVE3D_XQHETDICTIONARY_H

#include <string>

namespace XqChem {

struct XqHetEntry {
  const char* residue;
  const char* smiles;
  const char* names;  // four characters per atom
};

// The row whose SMILES is the text, or null.
const XqHetEntry* XqFindHetEntry(const std::string& smiles);
// All rows, for checks.
const XqHetEntry* XqHetEntries(unsigned& count);

}  // namespace XqChem

#endif  // XQCHEM_PERCEIVE3D_XQHETDICTIONARY_H
