// The one engine behind the table-driven parent ring skeletons: it makes the
// atoms and bonds of a skeleton row in their order of making, so the atom and
// bond order of the molecule is the one the ring numbering fixes.
#include "xqchem/xqmolbase.h"
#include "xqiupac/parentrings.h"

namespace XqIUPAC {

FragmentPtr BuildRingSkeleton(XqMolBase& mol, const RingSkeleton& skeleton,
                              std::uint32_t indicatedH) {
  auto fragment = std::make_unique<Fragment>(skeleton.slotCount);
  // The atoms in creation order; no skeleton has more than the 70 carbons of
  // the C70 fullerene.
  XqAtomBase* made[kMaxRingSkeletonAtoms];
  for (std::uint16_t i = 0; i < skeleton.atomCount; ++i) {
    const RingAtomRow& row = skeleton.atoms[i];
    XqAtomBase* atom = mol.NewAtom(row.element);
    unsigned h = row.hCount;
    if (!(row.flags & RingAtomFlag::Fixed) && IndicatedHydrogenNames(indicatedH, row.locant)) ++h;
    if (h) atom->SetImplicitHCount(h);
    if (row.flags & RingAtomFlag::HasType) atom->SetIntType(static_cast<int>(row.locant));
    if (row.slot) fragment->m_atoms[row.slot - 1] = atom;
    if (row.flags & RingAtomFlag::MapKey) fragment->SetLocant(row.locant, atom);
    if (row.flags & RingAtomFlag::NAtom) fragment->m_nAtom = atom;
    if (row.flags & RingAtomFlag::NPrime) fragment->m_nPrimeAtom = atom;
    made[i] = atom;
  }
  for (std::uint16_t i = 0; i < skeleton.bondCount; ++i) {
    const RingBondRow& row = skeleton.bonds[i];
    XqBondBase* bond = mol.NewBond(made[row.begin], made[row.end], row.order);
    if (row.aromatic) bond->SetAromatic(true);
  }
  for (std::uint16_t i = 0; i < skeleton.keyCount; ++i)
    fragment->SetLocant(skeleton.keys[i].key, made[skeleton.keys[i].atom]);
  return fragment;
}

}  // namespace XqIUPAC
