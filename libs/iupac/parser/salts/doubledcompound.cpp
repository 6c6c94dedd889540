// The second molecule of a compound that a hemi or sesqui count doubles,
// with the stereo descriptors of the first.
#include "salts/doubledcompound.h"

#include <vector>

#include "xqchem/xqmolcopy.h"

namespace XqIUPAC {

namespace {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

// The atom index range [begin, end) of a descriptor's word, moved onto the
// copies of its first and last atom; an empty range where either has none.
void MoveDoubledWordRange(unsigned& begin, unsigned& end, const std::vector<XqAtomBase*>& atoms) {
  if (end == 0) return;
  XqAtomBase* first = begin < atoms.size() ? atoms[begin] : nullptr;
  XqAtomBase* last = end - 1 < atoms.size() ? atoms[end - 1] : nullptr;
  if (!first || !last || last->GetIndex() < first->GetIndex()) {
    begin = end = 0;
    return;
  }
  begin = first->GetIndex();
  end = last->GetIndex() + 1;
}

void CopyDoubledAtomDescriptors(std::vector<AtomDescriptor>& list,
                                const std::vector<XqAtomBase*>& atoms) {
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    AtomDescriptor d = list[i];
    const unsigned index = d.atom ? d.atom->GetIndex() : static_cast<unsigned>(atoms.size());
    if (index >= atoms.size() || !atoms[index]) continue;
    d.atom = atoms[index];
    MoveDoubledWordRange(d.wordBegin, d.wordEnd, atoms);
    list.push_back(d);
  }
}

}  // namespace

void AppendCompoundCopy(XqChem::XqMolBase& mol, StereoDescriptors& stereo) {
  std::vector<XqAtomBase*> atoms(mol.GetAtomIndexLimit(), nullptr);
  std::vector<XqBondBase*> bonds(mol.GetBondIndexLimit(), nullptr);
  XqChem::XqAppendMolecule(mol, mol, atoms.data(), bonds.data());
  if (stereo.atoms.empty() && stereo.bonds.empty() && stereo.unlocated.empty() &&
      stereo.groups.empty())
    return;
  CopyDoubledAtomDescriptors(stereo.atoms, atoms);
  CopyDoubledAtomDescriptors(stereo.unlocated, atoms);
  CopyDoubledAtomDescriptors(stereo.groups, atoms);
  const auto copyOf = [&](XqAtomBase* original) -> XqAtomBase* {
    return original && original->GetIndex() < atoms.size() ? atoms[original->GetIndex()] : nullptr;
  };
  const std::size_t count = stereo.bonds.size();
  for (std::size_t i = 0; i < count; ++i) {
    BondDescriptor d = stereo.bonds[i];
    const unsigned index = d.bond->GetIndex();
    if (index >= bonds.size() || !bonds[index]) continue;
    d.bond = bonds[index];
    XqAtomBase* before = copyOf(d.before);
    XqAtomBase* after = copyOf(d.after);
    if (!before || !after) before = after = nullptr;
    d.before = before;
    d.after = after;
    MoveDoubledWordRange(d.wordBegin, d.wordEnd, atoms);
    stereo.bonds.push_back(d);
  }
}

}  // namespace XqIUPAC
