// Molecular formula in Hill order and molecular weight.
#ifndef XQCHEM_XQFORMULA_H
#define XQCHEM_XQFORMULA_H

#include <string>

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Flag word of formula writing (the formula output flavour).
namespace XqFormulaWriteFlag {
enum : unsigned {
  Title = 0x1,  // the title after the formula
};
}

inline constexpr unsigned XqFormulaElementCount = 112;

void XqMolecularFormula(std::string& out, const XqMolBase& mol);
std::string XqMolecularFormula(const XqMolBase& mol);
// Element counters (implicit hydrogens under 1, atomic numbers from 112 on
// under 0); returns the net formal charge.
int XqCountFormulaElements(unsigned counts[XqFormulaElementCount], const XqMolBase& mol);
void XqFormulaText(std::string& out, const unsigned counts[XqFormulaElementCount], int charge);
double XqMolecularWeight(const XqMolBase& mol, bool isotopic);

}  // namespace XqChem

#endif  // XQCHEM_XQFORMULA_H
