// The carbon of an -ide ending on a chain or ring ("ethynide",
// "cyclopentadienide") is an anion of its parent: its charge is no place
// for a group, as the charge of an anion word's atom is for the one-word
// esters and the class names ("methylbenzoate", "methyl cyanide").
#ifndef XQIUPAC_CARBANIONPLACES_H
#define XQIUPAC_CARBANIONPLACES_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// A negatively charged carbon bonded to another carbon.
bool IsCarbanionOfCarbonParent(const XqChem::XqAtomBase& atom);

}  // namespace XqIUPAC

#endif  // XQIUPAC_CARBANIONPLACES_H
