// A molecule's canonical text with its rings' aromaticity settled, for
// rules that ask whether two placements of a group give one molecule
// (the two acid groups of a half ester).
#ifndef XQIUPAC_SETTLEDSMILES_H
#define XQIUPAC_SETTLEDSMILES_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Canonical SMILES of the molecule read afresh with its rings aromatic, so
// that the Kekule bonds of a ring do not tell its alike positions apart
// (isophthalate); empty where the text cannot be read.
std::string SettledCanonicalSmiles(const XqChem::XqMolBase& mol);

}  // namespace XqIUPAC

#endif  // XQIUPAC_SETTLEDSMILES_H
