// Functional-class compounds with two class words and the groups that
// suffixes and acyl-type tokens join to a parent atom.
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/fragmentrows_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool BuildFunctionalClassCompound(XqMolBase& mol, unsigned token, unsigned first,
                                  unsigned second) {
  const NotationRow* row = FindAcylgroupsRow(token);
  if (!row) {
    XqSystem::XqGlobalErrorHandler.Warning("No functional-class acyl group for token %u", token);
    return false;
  }
  // Both class words must name groups before anything is built.
  for (unsigned word : {first, second}) {
    if (!FindSubstituentsRow(word)) {
      XqSystem::XqGlobalErrorHandler.Warning("No class-word group for token %u", word);
      return false;
    }
  }
  XqAtomBase* end1 = nullptr;
  XqAtomBase* end2 = nullptr;
  if (row->form == AcylgroupsTokenFragment) {
    FragmentPtr fragment = BuildFragment(mol, token);
    if (!fragment) return false;
    end1 = end2 = fragment->Slot(1);
  } else {
    BuiltRow built = BuildNotationRow(mol, *row, nullptr);
    end1 = built.out1;
    end2 = built.out2;
  }
  AddBond(mol, end1, BuildSubstituent(mol, first), 1);
  AddBond(mol, end2, BuildSubstituent(mol, second), 1);
  return end1 != nullptr;
}

namespace {
// Benzene with a hydroxy oxygen on carbon 2 (the join atom) and a CH=O
// carbon on carbon 1 (returned).
BuiltRow BuildSalicyl(XqMolBase& mol) {
  BuiltRow built;
  FragmentPtr ring = BuildBenzeneRing(mol, 0);
  XqAtomBase* oxygen = mol.NewAtom(8);
  oxygen->SetImplicitHCount(2);
  AddBond(mol, ring->Slot(2), oxygen, 1);
  XqAtomBase* carbon = mol.NewAtom(6);
  carbon->SetImplicitHCount(2);
  XqAtomBase* oxo = mol.NewAtom(8);
  mol.NewBond(carbon, oxo, 2);
  AddBond(mol, ring->Slot(1), carbon, 1);
  built.join = oxygen;
  built.ret = carbon;
  return built;
}
}  // namespace

XqAtomBase* BuildSuffixGroup(XqMolBase& mol, unsigned token, XqAtomBase* atom,
                             Fragment* fragment) {
  if (const NotationRow* row = FindSuffixgroupsRow(token)) {
    BuiltRow built = row->form == SuffixgroupsSalicyl ? BuildSalicyl(mol)
                                                      : BuildNotationRow(mol, *row, fragment);
    if (atom) AddBond(mol, atom, built.join, 1);
    return built.ret;
  }
  FragmentPtr group = BuildFragment(mol, token);
  if (!group) return nullptr;
  XqAtomBase* joinAtom = group->Slot(1);
  if (atom) AddBond(mol, atom, joinAtom, 1);
  if (fragment && group->HasLocant(LocantRole::Chalcogen))
    fragment->SetLocant(LocantRole::Chalcogen, group->GetAtom(LocantRole::Chalcogen));
  return joinAtom;
}

}  // namespace XqIUPAC
