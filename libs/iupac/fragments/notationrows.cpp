// Turns a compiled notation row into atoms and bonds.
#include "notationrows.h"

#include <array>
#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

// Creates a row's atoms in one pass and its bonds in a second, with the made array translating row
// indices into atoms between the two. During the first pass, labelled atoms go into the returned
// BuiltRow and, if a fragment is given, into its slots, locant map and special atoms.
// BuildNotationFragment sizes a new fragment from the row and fills it through the same path.
BuiltRow BuildNotationRow(XqChem::XqMolBase& mol, const NotationRow& row, Fragment* fragment,
                          XqAtomBase** made) {
  BuiltRow built;
  // Rows are small: their atoms fit on the stack except for the largest cages.
  std::array<XqAtomBase*, 96> stack;
  std::vector<XqAtomBase*> heap;
  // A caller's array is used as it is and must hold row.atomCount pointers; otherwise up to 96
  // atoms fit on the stack.
  if (!made && row.atomCount <= stack.size()) {
    made = stack.data();
  } else if (!made) {
    heap.resize(row.atomCount);
    made = heap.data();
  }
  for (std::uint16_t i = 0; i < row.atomCount; ++i) {
    const NotationAtom& spec = row.atoms[i];
    XqAtomBase* atom = mol.NewAtom(spec.atomicNum);
    made[i] = atom;
    if (spec.hydrogens) atom->SetImplicitHCount(spec.hydrogens);
    if (spec.charge) atom->SetFormalCharge(spec.charge);
    if (spec.isotope) atom->SetIsotope(spec.isotope);
    if (spec.aromatic) atom->SetAromatic(true);
    if (spec.intType) atom->SetIntType(spec.intType);
    // If several atoms carry the same flag, the last one in row order is kept.
    if (spec.flags & RowFlag::Returned) built.ret = atom;
    if (spec.flags & RowFlag::Out1) built.out1 = atom;
    if (spec.flags & RowFlag::Out2) built.out2 = atom;
    if (spec.flags & RowFlag::Join) built.join = atom;
    // Without a fragment the labels above are still collected, which is what callers that only
    // join groups need.
    if (!fragment) continue;
    if (spec.slot) fragment->SetSlot(spec.slot, atom);
    if (spec.primedSlot && spec.primedSlot <= fragment->m_primedAtoms.size())
      fragment->m_primedAtoms[spec.primedSlot - 1] = atom;
    // An atom's keys are a contiguous run in the row's shared list: firstKey 2 and keyCount 3
    // register keys 2, 3 and 4.
    for (std::uint16_t k = 0; k < spec.keyCount; ++k)
      fragment->SetLocant(row.keys[spec.firstKey + k], atom);
    if (spec.flags & RowFlag::NAtom) fragment->m_nAtom = atom;
    if (spec.flags & RowFlag::NPrimeAtom) fragment->m_nPrimeAtom = atom;
    if (spec.flags & RowFlag::GroupAtom1) fragment->m_groupAtom1 = atom;
    if (spec.flags & RowFlag::GroupAtom2) fragment->m_groupAtom2 = atom;
    if (spec.flags & RowFlag::Preferred) fragment->m_preferredAtom = atom;
  }
  for (std::uint16_t i = 0; i < row.bondCount; ++i) {
    const NotationBond& spec = row.bonds[i];
    // Both ends are indices into made, so the atoms must all exist by now.
    XqChem::XqBondBase* bond = mol.NewBond(made[spec.begin], made[spec.end], spec.order);
    if (spec.aromatic) bond->SetAromatic(true);
  }
  if (row.atomCount) built.first = made[0];
  return built;
}

FragmentPtr BuildNotationFragment(XqChem::XqMolBase& mol, const NotationRow& row) {
  auto fragment = std::make_unique<Fragment>(row.slotCount);
  // The primed array must have its size before the build, since primed slots beyond it are
  // skipped.
  if (row.primedCount) fragment->m_primedAtoms.assign(row.primedCount, nullptr);
  BuildNotationRow(mol, row, fragment.get());
  return fragment;
}

}  // namespace XqIUPAC
