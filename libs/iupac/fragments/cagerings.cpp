// Parent ring builders that choose between table rows by an argument or add
// to a table skeleton: the azoles with a chosen chalcogen, the fullerenes,
// the metallocenes and the beta-lactams.
#include <iterator>
#include <vector>

#include "parentringtables.h"
#include "xqchem/xqmolbase.h"

namespace XqIUPAC {

namespace {

// Element locants of a chalcogen at position 1: S, Se and Te are entered
// under the bare element and the element with its position; oxygen under
// neither.
void SetAzoleElement(Fragment& fragment, unsigned x) {
  XqAtomBase* atom = fragment.Slot(1);
  // Returning before anything is written leaves atom 1 exactly as the skeleton row made it.
  if (x == 8) return;
  atom->SetAtomicNum(x);
  std::uint32_t family = 0;
  switch (x) {
    case 16: family = LocantFamily::S; break;
    case 34: family = LocantFamily::Se; break;
    case 52: family = LocantFamily::Te; break;
    // Any other atomic number has already replaced the element by this point, but it gets no
    // element locant, so a family of 0 never reaches MakeLocant.
    default: return;
  }
  fragment.SetLocant(MakeLocant(family), atom);
  fragment.SetLocant(MakeLocant(family, 1), atom);
}

FragmentPtr BuildFullerene(XqMolBase& mol, const RingSkeleton& skeleton, std::uint32_t indicatedH,
                           bool hydrogenated) {
  FragmentPtr fragment = BuildRingSkeleton(mol, skeleton, indicatedH);
  // Runs after the skeleton is built, so the count of 1 replaces whatever count an atom had until
  // then. Every entry of m_atoms must be filled by now, as none is checked for null.
  if (hydrogenated)
    for (XqAtomBase* atom : fragment->m_atoms) atom->SetImplicitHCount(1);
  return fragment;
}

// Atoms 1..n in order with integer type n; counts as given (0 leaves the
// count unset).
void MakeNumberedAtoms(XqMolBase& mol, Fragment& fragment, const unsigned char* elements,
                       const unsigned char* counts, std::uint32_t n) {
  // Locants count from 1 while the tables and m_atoms count from 0: atom 4 of the penam takes
  // elements[3], nitrogen, and goes into m_atoms[3]. The fragment must already have room for n
  // atoms, since the entries are assigned and not appended.
  for (std::uint32_t k = 1; k <= n; ++k) {
    XqAtomBase* atom = mol.NewAtom(elements[k - 1]);
    atom->SetIntType(static_cast<int>(NumericLocant(k)));
    if (counts[k - 1]) atom->SetImplicitHCount(counts[k - 1]);
    fragment.m_atoms[k - 1] = atom;
  }
}

void MakeAromaticBonds(XqMolBase& mol, Fragment& fragment, const unsigned char (*bonds)[2],
                       std::size_t count) {
  // The pairs hold locants, not array indexes, and their atoms must already be in the fragment.
  for (std::size_t i = 0; i < count; ++i)
    AddAromaticBond(mol, fragment.Slot(bonds[i][0]), fragment.Slot(bonds[i][1]));
}

// The lactam carbonyl: an oxygen with no locant, double-bonded to atom k.
void MakeLactamOxygen(XqMolBase& mol, Fragment& fragment, std::uint32_t k) {
  // The oxygen is added to the molecule only and not to m_atoms, so the fragment keeps ring atoms
  // alone.
  XqAtomBase* oxygen = mol.NewAtom(8);
  mol.NewBond(fragment.Slot(k), oxygen, 2);
}

// Kind 57 (tetrahedral), value 2, seen from the neighbours in the given order.
void MarkTetrahedral(Fragment& fragment, std::uint32_t centre, std::uint32_t a, std::uint32_t b,
                     std::uint32_t c) {
  // The order of the three neighbours is part of the stereo description; swapping two of them
  // would describe the opposite arrangement. The centre's fourth substituent is its one implicit
  // hydrogen, which both count tables of each caller give it.
  const std::vector<XqAtomBase*> nbrs{fragment.Slot(a), fragment.Slot(b), fragment.Slot(c)};
  fragment.Slot(centre)->SetStereo(nbrs, 57, 2);
}

}  // namespace

FragmentPtr BuildOxazoleRing(XqMolBase& mol, std::uint32_t indicatedH, unsigned x) {
  FragmentPtr fragment = BuildRingSkeleton(mol, kOxazoleRing_O, indicatedH);
  // Must follow the skeleton build, because it edits the atom already in slot 1.
  SetAzoleElement(*fragment, x);
  return fragment;
}

FragmentPtr BuildIsoxazoleRing(XqMolBase& mol, std::uint32_t indicatedH, unsigned x) {
  FragmentPtr fragment = BuildRingSkeleton(mol, kIsoxazoleRing_O, indicatedH);
  SetAzoleElement(*fragment, x);
  return fragment;
}

FragmentPtr BuildFullerene60(XqMolBase& mol, std::uint32_t indicatedH, unsigned numbering,
                             bool hydrogenated) {
  // Any non-zero numbering picks the second table row.
  return BuildFullerene(mol, numbering ? kFullerene60_1 : kFullerene60_0, indicatedH,
                        hydrogenated);
}

FragmentPtr BuildFullerene70(XqMolBase& mol, std::uint32_t indicatedH, unsigned numbering,
                             bool hydrogenated) {
  return BuildFullerene(mol, numbering ? kFullerene70_1 : kFullerene70_0, indicatedH,
                        hydrogenated);
}

FragmentPtr BuildMetallocene(XqMolBase& mol, unsigned metal) {
  FragmentPtr first = BuildCarbocycle(mol, 5);
  FragmentPtr second = BuildCarbocycle(mol, 5);
  XqAtomBase* centre = mol.NewAtom(metal);
  for (std::uint32_t i = 1; i <= 5; ++i) {
    // Both rings come numbered 1 to 5, so the second ring's integer types are changed to keep them
    // distinct from the first ring's.
    second->Slot(i)->SetIntType(static_cast<int>(NumericLocant(i, 0, 1)));
    // The metal gets ten single bonds, one to each carbon of both rings.
    AddBond(mol, centre, first->Slot(i), 1);
    AddBond(mol, centre, second->Slot(i), 1);
  }
  // Comes after the loop, which still reaches the second ring through its own slots. Only the
  // first fragment is returned, so it has to take over those atoms.
  first->TakePrimedAtomsFrom(*second);
  return first;
}

FragmentPtr BuildPenamRing(XqMolBase& mol, bool unsaturated) {
  static const unsigned char kElements[7] = {16, 6, 6, 7, 6, 6, 6};
  static const unsigned char kSaturated[7] = {0, 2, 2, 0, 1, 2, 0};
  // Atoms 2 and 3 drop from two hydrogens to one, which leaves room for a double bond between
  // them. The ring bonds are made alike in both forms, so only these counts tell them apart.
  static const unsigned char kUnsaturated[7] = {0, 1, 1, 0, 1, 2, 0};
  // Two fused rings share bond 4-5: the five-membered ring 1-2-3-4-5 and the four-membered lactam
  // 4-5-6-7.
  static const unsigned char kBonds[][2] = {{1, 2}, {1, 5}, {2, 3}, {3, 4},
                                            {4, 5}, {4, 7}, {5, 6}, {6, 7}};
  auto fragment = std::make_unique<Fragment>(7);
  MakeNumberedAtoms(mol, *fragment, kElements, unsaturated ? kUnsaturated : kSaturated, 7);
  MakeLactamOxygen(mol, *fragment, 7);
  MakeAromaticBonds(mol, *fragment, kBonds, std::size(kBonds));
  // Atoms 1, 4 and 6 are the ring neighbours of atom 5, so this has to follow the creation of the
  // atoms.
  MarkTetrahedral(*fragment, 5, 1, 4, 6);
  return fragment;
}

FragmentPtr BuildCephamRing(XqMolBase& mol, bool unsaturated) {
  static const unsigned char kElements[8] = {16, 6, 6, 6, 7, 6, 6, 6};
  static const unsigned char kSaturated[8] = {0, 2, 2, 2, 0, 1, 2, 0};
  // Here atoms 3 and 4 lose a hydrogen each, while atom 2, next to the sulfur, keeps both.
  static const unsigned char kUnsaturated[8] = {0, 2, 1, 1, 0, 1, 2, 0};
  // The shared bond is 5-6, between the six-membered ring 1 to 6 and the lactam 5-6-7-8.
  static const unsigned char kBonds[][2] = {{1, 2}, {1, 6}, {2, 3}, {3, 4}, {4, 5},
                                            {5, 6}, {5, 8}, {6, 7}, {7, 8}};
  auto fragment = std::make_unique<Fragment>(8);
  MakeNumberedAtoms(mol, *fragment, kElements, unsaturated ? kUnsaturated : kSaturated, 8);
  MakeLactamOxygen(mol, *fragment, 8);
  MakeAromaticBonds(mol, *fragment, kBonds, std::size(kBonds));
  MarkTetrahedral(*fragment, 6, 1, 5, 7);
  return fragment;
}

}  // namespace XqIUPAC
