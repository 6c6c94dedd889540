// Running the group perception on a molecule read from SMILES, as the engine
// prepares it: saved map indices, map index = atom index, zero-filled records.
#ifndef TESTS_IUPAC_S2N_PERCEPTION_UTIL_H
#define TESTS_IUPAC_S2N_PERCEPTION_UTIL_H

#include <algorithm>
#include <random>
#include <vector>

#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqrings.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalgroups.h"
#include "xqiupac/namingstate.h"

namespace PerceptionTest {

// Prepares the records and runs the perception; the records by atom index.
inline std::vector<XqIUPAC::AtomNameInfo> Perceive(XqChem::XqMolBase& mol, XqIUPAC::NamingStyle style) {
  XqIUPAC::NamingState state(mol, style);
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    state.atomInfo[atom.GetIndex()].savedMapIndex = static_cast<int>(atom.GetMapIndex());
    atom.SetMapIndex(atom.GetIndex());
  }
  XqIUPAC::PerceiveFunctionalGroups(state);
  return state.atomInfo;
}

// The final codes of the atoms of a SMILES, in atom order.
inline std::vector<int> Codes(const char* smiles, XqIUPAC::NamingStyle style = nullptr) {
  XqChem::XqGraphMol mol;
  if (!XqChem::XqReadSmilesInto(*mol, smiles)) return {-1};
  std::vector<int> out;
  for (const XqIUPAC::AtomNameInfo& info : Perceive(*mol, style)) out.push_back(info.groupCode);
  return out;
}

// A copy of a molecule with its atoms (and bonds) added in a shuffled order;
// order[k] is the source position of the copy's atom k.
inline void ShuffledCopy(XqChem::XqMolBase& source, XqChem::XqMolBase& copy, std::mt19937& random,
                         std::vector<unsigned>& order) {
  std::vector<XqChem::XqAtomBase*> atoms;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(source)) atoms.push_back(&atom);
  order.resize(atoms.size());
  for (unsigned i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), random);
  std::vector<XqChem::XqAtomBase*> made(atoms.size(), nullptr);
  std::vector<unsigned> position(source.GetAtomIndexLimit(), 0);
  for (unsigned i = 0; i < atoms.size(); ++i) position[atoms[i]->GetIndex()] = i;
  for (unsigned k = 0; k < order.size(); ++k) made[order[k]] = copy.NewAtom(*atoms[order[k]]);
  std::vector<XqChem::XqBondBase*> bonds;
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(source)) bonds.push_back(&bond);
  std::shuffle(bonds.begin(), bonds.end(), random);
  for (XqChem::XqBondBase* bond : bonds) {
    XqChem::XqAtomBase* a = made[position[bond->GetBeginAtom()->GetIndex()]];
    XqChem::XqAtomBase* b = made[position[bond->GetNbr(bond->GetBeginAtom())->GetIndex()]];
    if (random() % 2) std::swap(a, b);
    copy.NewBond(a, b, bond->GetOrder());
  }
  XqChem::XqPerceiveRings(copy);
}

}  // namespace PerceptionTest

#endif  // TESTS_IUPAC_S2N_PERCEPTION_UTIL_H
