// The skeletons of trivially named acids from their SMILES.
#include "acids/acidskeleton.h"

#include <memory>
#include <vector>

#include "xqchem/xqaromaticity.h"
#include "xqchem/xqmolcopy.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

struct AcidGroup {
  XqAtomBase* carbon = nullptr;
  XqAtomBase* oxo = nullptr;
  XqAtomBase* hydroxy = nullptr;
};

bool IsTerminal(const XqAtomBase& atom, unsigned z) {
  return atom.GetAtomicNum() == z && atom.GetExplicitDegree() == 1;
}

bool IsOnOrNextTo(XqAtomBase& atom, unsigned map) {
  if (map == 0) return false;
  if (atom.GetMapIndex() == map) return true;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetMapIndex() == map) return true;
  return false;
}

}  // namespace

XqAtomBase* NewAtomWithHydrogens(XqMolBase& mol, unsigned z, unsigned h) {
  XqAtomBase* atom = mol.NewAtom(z);
  atom->SetImplicitHCount(h);
  return atom;
}

bool AppendAcidSkeleton(XqMolBase& mol, const char* smiles, unsigned first, unsigned second,
                        unsigned count, AcidSkeleton& skeleton) {
  XqChem::XqGraphMol acid;
  if (!XqChem::XqReadSmilesInto(*acid, smiles, false, false)) return false;
  XqChem::XqClearAromaticity(*acid);
  std::vector<AcidGroup> groups;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*acid)) {
    if (atom.GetAtomicNum() != 6) continue;
    AcidGroup group;
    group.carbon = &atom;
    for (XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      XqAtomBase* nbr = bond.GetNbr(&atom);
      if (!IsTerminal(*nbr, 8)) continue;
      if (bond.GetOrder() == 2 && !group.oxo) group.oxo = nbr;
      if (bond.GetOrder() == 1 && !group.hydroxy) group.hydroxy = nbr;
    }
    if (group.oxo && group.hydroxy) groups.push_back(group);
  }
  if (groups.size() < count) return false;
  // The group on or next to the first mapped atom first, then the second.
  for (unsigned want = 0; want < 2; ++want) {
    const unsigned map = want == 0 ? first : second;
    for (std::size_t i = want; i < groups.size(); ++i) {
      if (IsOnOrNextTo(*groups[i].carbon, map)) {
        std::swap(groups[want], groups[i]);
        break;
      }
    }
  }
  groups.resize(count);
  for (AcidGroup& group : groups) {
    group.carbon->SetImplicitHCount(group.carbon->GetImplicitHCount() + 3);
    acid->DeleteAtom(group.oxo);
    acid->DeleteAtom(group.hydroxy);
  }
  acid->PurgeDeleted();

  std::vector<XqAtomBase*> copies(acid->GetAtomIndexLimit(), nullptr);
  XqChem::XqAppendMolecule(mol, *acid, copies.data());
  unsigned slots = 0;
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*acid))
    if (atom.GetMapIndex() > slots) slots = atom.GetMapIndex();
  skeleton.fragment = std::make_unique<Fragment>(slots);
  for (XqAtomBase& atom : XqChem::XqAtomsOf(*acid)) {
    XqAtomBase* copy = copies[atom.GetIndex()];
    for (unsigned g = 0; g < count; ++g)
      if (&atom == groups[g].carbon) skeleton.acyl[g] = copy;
    if (atom.GetMapIndex() != 0) {
      skeleton.fragment->SetSlot(atom.GetMapIndex(), copy);
      copy->SetMapIndex(0);
    }
  }
  skeleton.fragment->m_searchCount = skeleton.fragment->SlotCount();
  return true;
}

bool SetCisTransDoubleBond(unsigned i, Fragment& fragment, bool cis) {
  XqAtomBase* a = fragment.Slot(i);
  XqAtomBase* b = fragment.Slot(i + 1);
  XqBondBase* bond = a && b ? a->GetBond(b) : nullptr;
  if (!bond) return false;
  // The stem's SMILES already gives the double bond and each end's hydrogens
  // (none on the methyl-bearing carbon of angelic or citraconic acid); a
  // single bond is raised, taking one hydrogen from each end.
  if (bond->GetOrder() != 2) RaiseBondOrder(*bond, 2);
  // The chain atom beyond one end: the slot next to it when the two are
  // bonded, else the end's one other heavy neighbour (an acid's slot 1 may
  // hold its hydroxy oxygen, an aldehyde's none).
  auto beyond = [](XqAtomBase* end, XqAtomBase* partner, XqAtomBase* slot) -> XqAtomBase* {
    if (slot && end->GetBond(slot)) return slot;
    XqAtomBase* only = nullptr;
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*end)) {
      if (&nbr == partner || nbr.GetAtomicNum() == 1) continue;
      if (only) return nullptr;
      only = &nbr;
    }
    return only;
  };
  XqAtomBase* before = beyond(a, b, i > 1 ? fragment.Slot(i - 1) : nullptr);
  const bool afterInChain = i + 1 < fragment.SlotCount();
  XqAtomBase* after = afterInChain ? beyond(b, a, fragment.Slot(i + 2)) : nullptr;
  if (!afterInChain) {
    // Past the numbered chain: the end's first other neighbour.
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*b)) {
      if (&nbr != a) {
        after = &nbr;
        break;
      }
    }
  }
  if (!before || !after) return false;
  const std::vector<XqAtomBase*> refs = {before, after};
  bond->SetStereo(refs, XqChem::XqMolTag::BondStereo, cis ? 3 : 4);
  return true;
}

}  // namespace XqIUPAC
