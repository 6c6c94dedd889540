// A naming state prepared as the engine prepares it for one component: map
// indices saved and set to the atom indices, groups perceived, the senior
// class the smallest non-zero class of any atom, and the zones numbered.
#ifndef TESTS_IUPAC_S2N_PERCEIVEDSTATE_H
#define TESTS_IUPAC_S2N_PERCEIVEDSTATE_H

#include <memory>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namingstate.h"
#include "xqiupac/partnaming.h"

inline std::unique_ptr<XqIUPAC::NamingState> PerceivedState(XqChem::XqMolBase& mol, XqIUPAC::NamingStyle style) {
  XqChem::XqPerceiveRings(mol);
  auto state = std::make_unique<XqIUPAC::NamingState>(mol, style);
  XqIUPAC::PrepareNamingState(*state);  // also numbers the zones
  return state;
}

#endif  // TESTS_IUPAC_S2N_PERCEIVEDSTATE_H
