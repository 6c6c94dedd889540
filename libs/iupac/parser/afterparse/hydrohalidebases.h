// Counted hydrogen halides after a base ("ethylenediamine dihydrochloride"):
// each takes a basic nitrogen of the base.
#ifndef XQIUPAC_HYDROHALIDEBASES_H
#define XQIUPAC_HYDROHALIDEBASES_H

#include "xqchem/xqmolbase.h"
#include "xqiupac/afterparse.h"

namespace XqIUPAC {

// Whether an element can take a hydron as a neutral atom of an organic
// name: nitrogen and the other pnictogens, and the chalcogens (the oxonium
// salts of ethers and pyrones).
bool IsHydronAcceptorElement(unsigned element);

// Whether the base before a counted hydrohalide word has a basic nitrogen
// for each hydrogen halide it counts; false, with a message, where it has
// fewer ("ethylamine dihydrochloride": the second acid has no nitrogen to
// protonate, so the name does not describe the salt). One hydrogen halide
// needs only some nitrogen, phosphorus or chalcogen atom ("benzene
// hydrochloride" fails). True for any other name.
bool HydrohalidesHaveBases(const XqChem::XqMolBase& mol, const HydrohalideWord& word);

}  // namespace XqIUPAC

#endif  // XQIUPAC_HYDROHALIDEBASES_H
