// Hydrogens that a salt name gives its anion: "hydrogen", "dihydrogen"
// before the anion word or the "bi" of bicarbonate. The ion balance keeps
// them ("disodium hydrogen sulfate" is no Na2SO4).
#ifndef XQIUPAC_NAMEDANIONHYDROGENS_H
#define XQIUPAC_NAMEDANIONHYDROGENS_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/tokenclasses.h"

namespace XqIUPAC {

// An anion word whose "bi" names one hydrogen of the anion (bicarbonate,
// bisulfate, bisulfide, bioxalate).
bool IsHydrogenAnionWord(TokenCode token);

// Appends to named the index of each O-H or S-H end atom built at or after
// begin: the hydrogens of an anion just built with them.
void NoteAnionHydrogens(const XqChem::XqMolBase& mol, unsigned begin, std::vector<unsigned>& named);

}  // namespace XqIUPAC

#endif  // XQIUPAC_NAMEDANIONHYDROGENS_H
