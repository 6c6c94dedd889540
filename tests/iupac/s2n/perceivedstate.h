// A naming state prepared as the engine prepares it for one component: map
// indices saved and set to the atom indices, groups perceived, and the
// senior class the smallest non-zero class of any atom.
#ifndef TESTS_IUPAC_S2N_PERCEIVEDSTATE_H
#define TESTS_IUPAC_S2N_PERCEIVEDSTATE_H

#include <memory>

#include "xqchem/xqmolrange.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namingstate.h"

inline std::unique_ptr<XqIUPAC::NamingState> PerceivedState(XqChem::XqMolBase& mol, XqIUPAC::NamingStyle style) {
  auto state = std::make_unique<XqIUPAC::NamingState>(mol, style);
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    state->atomInfo[atom.GetIndex()].savedMapIndex = static_cast<int>(atom.GetMapIndex());
    atom.SetMapIndex(atom.GetIndex());
  }
  XqIUPAC::PerceiveFunctionalGroups(*state);
  int senior = 0;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int cls = XqIUPAC::FunctionalClassOf(state->atomInfo[atom.GetIndex()].groupCode, style);
    if (cls != 0 && (senior == 0 || cls < senior)) senior = cls;
  }
  state->seniorClass = senior;
  return state;
}

#endif  // TESTS_IUPAC_S2N_PERCEIVEDSTATE_H
