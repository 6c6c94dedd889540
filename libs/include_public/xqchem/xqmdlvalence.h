// The MDL molfile valence model: implicit hydrogens from element, formal
// charge and explicit valence.
#ifndef XQCHEM_XQMDLVALENCE_H
#define XQCHEM_XQMDLVALENCE_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

// Model valence for an explicit valence, formal charge and atomic number;
// the explicit valence itself where the model has no entry.
unsigned XqMDLValence(unsigned explicitValence, int charge, unsigned atomicNum);
// Model valence minus explicit valence, never below 0.
unsigned XqMDLImplicitHCount(const XqAtomBase& atom);

}  // namespace XqChem

#endif  // XQCHEM_XQMDLVALENCE_H
