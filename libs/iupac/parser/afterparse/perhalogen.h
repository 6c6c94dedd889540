// per- before a halogen prefix at the head of a name: every hydrogen on
// carbon of the first word's compound becomes that halogen.
#ifndef XQIUPAC_PERHALOGEN_H
#define XQIUPAC_PERHALOGEN_H

#include <string>
#include <string_view>

#include "xqchem/xqmolbase.h"
#include "xqiupac/nameparser.h"

namespace XqIUPAC {

// The atomic number of the halogen of a fluoro, chloro, bromo or iodo
// token; 0 for any other token.
unsigned PerHalogenOf(TokenCode token);

// "perfluoro(methylcyclohexane)": a bracket round the rest of the first
// word after a leading per- halogen only sets per- apart from the prefixes,
// as a hyphen does. Writes the name with a hyphen in place of the bracket
// to out; false, with out untouched, for any other name.
bool UnbracketPerHalogenWord(std::string_view name, std::string& out);

// True when the atoms of index below atomEnd are carbons and hydrogens
// outside any ring.
bool IsAcyclicHydrocarbon(const XqChem::XqMolBase& mol, unsigned atomEnd);

// Whether an atom of index below atomEnd is a carbon.
bool HasCarbon(const XqChem::XqMolBase& mol, unsigned atomEnd);

// Replaces each hydrogen on a carbon atom of index below atomEnd by an atom
// of the halogen.
void ReplaceCarbonHydrogens(XqChem::XqMolBase& mol, unsigned halogen, unsigned atomEnd);

}  // namespace XqIUPAC

#endif  // XQIUPAC_PERHALOGEN_H
