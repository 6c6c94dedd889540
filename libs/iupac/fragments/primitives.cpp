// Atom, bond, chain and ring primitives with the naming engine's hydrogen
// bookkeeping.
#include <array>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"

namespace XqIUPAC {

namespace {
// The order matters: BuildCarbonChain gives kGreek[i] to the i-th carbon after its starting one. A
// longer chain gets no Greek locant past epsilon.
constexpr std::array<LocantCode, 5> kGreek = {
    MakeLocant(LocantFamily::Alpha), MakeLocant(LocantFamily::Beta),
    MakeLocant(LocantFamily::Gamma), MakeLocant(LocantFamily::Delta),
    MakeLocant(LocantFamily::Epsilon)};

// A locant of 0 leaves the atom without an integer type. The hydrogens given are those the
// finished atom should have, as callers join these carbons with mol.NewBond, which leaves the
// bookkeeping to them.
XqAtomBase* NewCarbon(XqMolBase& mol, unsigned hydrogens, std::uint32_t locant) {
  XqAtomBase* atom = mol.NewAtom(6);
  atom->SetImplicitHCount(hydrogens);
  if (locant) atom->SetIntType(static_cast<int>(NumericLocant(locant)));
  return atom;
}
}  // namespace

bool IsOutsideGroups13To17(const XqAtomBase* atom) {
  if (!atom) return true;
  unsigned z = atom->GetAtomicNum();
  return !((z >= 5 && z <= 9) || (z >= 13 && z <= 17) || (z >= 31 && z <= 35) ||
           (z >= 49 && z <= 53) || (z >= 81 && z <= 85));
}

// Makes room on one atom for a new bond, and must run before the bond is made. A hydrogen count
// above zero drops by the bond order and stops at 0: CH3 with order 1 becomes CH2, CH with order 2
// becomes C.
void AdjustHydrogensForBond(XqAtomBase* atom, unsigned order) {
  if (!atom || IsOutsideGroups13To17(atom)) return;
  unsigned h = atom->GetImplicitHCount();
  if (h > 0) {
    atom->SetImplicitHCount(h > order ? h - order : 0);
    return;
  }
  // Reached only with no hydrogens left. A single bond to an atom of charge -1 then uses up the
  // charge instead, so O- becomes a neutral bonded oxygen.
  if (order != 1 || atom->GetFormalCharge() != -1) return;
  switch (atom->GetAtomicNum()) {
    case 7: case 8: case 9: case 16: case 17: case 34: case 35: case 52: case 53:
      atom->SetFormalCharge(0);
      break;
    case 6: {
      // A carbanion in an aromatic-flagged ring keeps its charge; the ring
      // bonds lose the flag so that the clean-up settles them as drawn.
      bool hadAromatic = false;
      for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
        if (bond.IsAromatic()) {
          bond.SetAromatic(false);
          hadAromatic = true;
        }
      }
      if (!hadAromatic) atom->SetFormalCharge(0);
      break;
    }
    default:
      break;
  }
}

// The checks come before the adjustments, so a refused bond (null end, same atom, already
// connected) returns null and costs neither atom a hydrogen.
XqBondBase* AddBond(XqMolBase& mol, XqAtomBase* a, XqAtomBase* b, unsigned order) {
  if (!a || !b || a == b || a->IsConnected(b)) return nullptr;
  AdjustHydrogensForBond(a, order);
  AdjustHydrogensForBond(b, order);
  return mol.NewBond(a, b, order);
}

// The bond has order 1 plus the aromatic flag, and the hydrogen counts stay as they are. Ring
// carbons are therefore made with one hydrogen from the start.
XqBondBase* AddAromaticBond(XqMolBase& mol, XqAtomBase* a, XqAtomBase* b) {
  XqBondBase* bond = mol.NewBond(a, b, 1);
  bond->SetAromatic(true);
  return bond;
}

XqAtomBase* BuildKekuleBenzene(XqMolBase& mol) {
  XqAtomBase* first = NewCarbon(mol, 1, 0);
  XqAtomBase* prev = first;
  for (unsigned k = 2; k <= 6; ++k) {
    XqAtomBase* atom = NewCarbon(mol, 1, 0);
    // Even k gives a single bond, odd k a double one: 1-2 single, 2-3 double, up to 5-6 single.
    // The closing bond 6-1 must then be double, so that each carbon has exactly one.
    mol.NewBond(prev, atom, k % 2 == 0 ? 1 : 2);
    prev = atom;
  }
  mol.NewBond(prev, first, 2);
  return first;
}

FragmentPtr BuildCarbonChain(XqMolBase& mol, std::uint32_t n, bool greekFromCarbon2) {
  if (n == 0) return nullptr;
  auto fragment = std::make_unique<Fragment>(n);
  if (n < 2) {
    fragment->m_atoms[0] = NewCarbon(mol, 4, 0);
  } else {
    XqAtomBase* prev = NewCarbon(mol, 3, 1);
    fragment->m_atoms[0] = prev;
    for (std::uint32_t k = 2; k <= n; ++k) {
      XqAtomBase* atom = NewCarbon(mol, 2, k);
      fragment->m_atoms[k - 1] = atom;
      mol.NewBond(atom, prev, 1);
      prev = atom;
    }
    // The last carbon was made as CH2 in the loop and has only one neighbour, so it becomes CH3.
    prev->SetImplicitHCount(3);
  }
  std::uint32_t start = greekFromCarbon2 ? 2 : 1;
  // With n = 4 and a start at carbon 2, alpha, beta and gamma go to carbons 2, 3 and 4, and the
  // loop stops because 2 + 3 exceeds 4.
  for (std::uint32_t i = 0; i < kGreek.size() && start + i <= n; ++i)
    fragment->SetLocant(kGreek[i], fragment->m_atoms[start + i - 1]);
  return fragment;
}

FragmentPtr BuildOneAtomFragment(XqMolBase& mol, unsigned z) {
  auto fragment = std::make_unique<Fragment>(1);
  fragment->m_atoms[0] = mol.NewAtom(z);
  return fragment;
}

void MakeChainDoubleBond(Fragment& fragment, std::uint32_t n, unsigned stereo) {
  XqAtomBase* a = fragment.Slot(n);
  XqAtomBase* b = fragment.Slot(n + 1);
  XqBondBase* bond = a && b ? a->GetBond(b) : nullptr;
  if (!bond) return;
  // The counts are set outright, not lowered: one hydrogen suits a chain carbon with a carbon on
  // each side.
  a->SetImplicitHCount(1);
  b->SetImplicitHCount(1);
  bond->SetOrder(2);
  if (stereo == 0) return;
  XqAtomBase* before = fragment.Slot(n - 1);
  XqAtomBase* after = fragment.Slot(n + 2);
  // Without a neighbour on each side there is nothing to refer the
  // configuration to.
  if (!before || !after) return;
  bond->SetStereo({before, after}, 64, stereo);
}

FragmentPtr BuildCarbocycle(XqMolBase& mol, std::uint32_t n) {
  if (n < 3) return nullptr;
  auto fragment = std::make_unique<Fragment>(n);
  XqAtomBase* prev = nullptr;
  for (std::uint32_t k = 1; k <= n; ++k) {
    XqAtomBase* atom = NewCarbon(mol, 2, k);
    fragment->m_atoms[k - 1] = atom;
    if (prev) mol.NewBond(atom, prev, 1);
    prev = atom;
  }
  // Closes the ring from carbon n to carbon 1; n >= 3 keeps this from repeating a chain bond.
  mol.NewBond(prev, fragment->m_atoms[0], 1);
  return fragment;
}

FragmentPtr BuildBenzeneRing(XqMolBase& mol, std::uint32_t indicatedH) {
  auto fragment = std::make_unique<Fragment>(6);
  for (std::uint32_t k = 1; k <= 6; ++k)
    fragment->m_atoms[k - 1] = NewCarbon(mol, k == indicatedH ? 2 : 1, k);
  for (std::uint32_t k = 0; k < 6; ++k)
    AddAromaticBond(mol, fragment->m_atoms[k], fragment->m_atoms[(k + 1) % 6]);
  // The letters are counted from slot 1: ortho is slot 2, meta slot 3, para slot 4.
  fragment->SetLocant(MakeLocant(LocantFamily::Ortho), fragment->m_atoms[1]);
  fragment->SetLocant(MakeLocant(LocantFamily::Meta), fragment->m_atoms[2]);
  fragment->SetLocant(MakeLocant(LocantFamily::Para), fragment->m_atoms[3]);
  return fragment;
}

FragmentPtr BuildAromaticCycle(XqMolBase& mol, std::uint32_t n) {
  if (n < 3) return nullptr;
  auto fragment = std::make_unique<Fragment>(n);
  for (std::uint32_t k = 1; k <= n; ++k) fragment->m_atoms[k - 1] = NewCarbon(mol, 1, k);
  for (std::uint32_t k = 0; k < n; ++k)
    AddAromaticBond(mol, fragment->m_atoms[k], fragment->m_atoms[(k + 1) % n]);
  return fragment;
}

}  // namespace XqIUPAC
