// Salts of a base named with the acid's anion ("morphine sulfate",
// "ethylamine diacetate"): the base stays neutral and each anion word is its
// neutral acid, as a hydrochloride's acid is written.
#ifndef XQIUPAC_BASEACIDS_H
#define XQIUPAC_BASEACIDS_H

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

// Gives count of an anion's singly charged C, N, chalcogen or halogen atoms
// a hydrogen each, nearest the start first.
void ProtonateAnion(XqChem::XqAtomBase& start, int count);

// A carbinolamine nitrogen: an uncharged amine nitrogen without hydrogen on
// a saturated carbon that carries a hydroxy group (cotarnine, hydrastinine).
bool IsCarbinolamineNitrogen(const XqChem::XqAtomBase& n);

// Where no cation or metal balances the anions of the name: after a neutral
// first component with a basic nitrogen (or an open-chain urea) each anion
// becomes its neutral acid; beside other neutral compounds the name fails
// with a message, and so does a lone iodide beside a base (hydroiodide or
// methiodide?). Run after the rules that bond such anions (alcohol esters,
// acid halides). One base
// beside one anion of several charges fails unless monoAnion says the name
// counted the anion as one ("monosulfate").
bool ReadAcidsOfBase(XqChem::XqMolBase& mol, bool monoAnion);

}  // namespace XqIUPAC

#endif  // XQIUPAC_BASEACIDS_H
