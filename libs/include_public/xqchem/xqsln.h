// Tripos SLN line notation (written only).
#ifndef XQCHEM_XQSLN_H
#define XQCHEM_XQSLN_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqChem {

// SLN flag word.
namespace XqSLNFlag {
enum : unsigned {
  MassNumbers = 0x1,     // "I=%d"; isotopic hydrogens stay atoms
  AllHydrogens = 0x2,    // hydrogen atoms are not folded
  Canonical = 0x4,       // components and ties in canonical rank order
  KekuleBonds = 0x8,     // aromatic bonds by their order instead of ":"
  Name = 0x10,           // the title as "<name=...>"
  PartialCharges = 0x20, // "fcharge=%.4f"
};
}

// Replaces out with the SLN of the molecule.
void XqSLNOf(std::string& out, const XqMolBase& mol, unsigned flags);

}  // namespace XqChem

#endif  // XQCHEM_XQSLN_H
