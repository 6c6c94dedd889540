// Random reordering of atoms and bonds that keeps atom and bond stereo.
#include <cstdlib>
#include <vector>

#include "xqchem/xqgraphwalk.h"
#include "xqeach.h"

namespace XqChem {

namespace {

constexpr unsigned kAtomStereo = 57;
constexpr unsigned kBondStereo = 64;

// Uniform shuffle from rand(), taking 15 random bits per call.
template <class T>
void Shuffle(std::vector<T>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    unsigned long long r = static_cast<unsigned>(std::rand()) & 0x7fffu;
    unsigned long long range = 0x8000u;
    while (range < i + 1) {
      r = (r << 15) | (static_cast<unsigned>(std::rand()) & 0x7fffu);
      range <<= 15;
    }
    const size_t j = static_cast<size_t>(r % (i + 1));
    std::swap(items[i], items[j]);
  }
}

struct BondStereo {
  XqBondBase* bond;
  std::vector<XqAtomBase*> refs;
  unsigned value;
};

XqAtomBase* FirstNbrOtherThan(const XqAtomBase* atom, const XqAtomBase* other) {
  XqAtomBase* found = nullptr;
  XqForEachWhile(atom->GetAtoms(), [&](XqAtomBase* nbr) {
    if (nbr == other) return true;
    found = nbr;
    return false;
  });
  return found;
}

}  // namespace

bool XqShuffleMolecule(XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms;
  XqForEach(mol.GetAtoms(), [&](XqAtomBase* atom) { atoms.push_back(atom); });
  std::vector<XqBondBase*> bonds;
  XqForEach(mol.GetBonds(), [&](XqBondBase* bond) { bonds.push_back(bond); });

  if (!atoms.empty()) {
    std::vector<XqAtomBase*> order = atoms;
    Shuffle(order);
    mol.OrderAtoms(order);
  }
  if (!bonds.empty()) {
    std::vector<XqBondBase*> order = bonds;
    Shuffle(order);
    mol.OrderBonds(order);
  }

  // Bond stereo is relative to neighbours found by order: remember it first.
  std::vector<BondStereo> saved;
  XqForEach(mol.GetBonds(), [&](XqBondBase* bond) {
    if (!bond->HasStereoSpecified(kBondStereo)) return;
    XqAtomBase* begin = bond->GetBeginAtom();
    XqAtomBase* end = bond->GetEndAtom();
    XqAtomBase* p = begin ? FirstNbrOtherThan(begin, end) : nullptr;
    XqAtomBase* q = end ? FirstNbrOtherThan(end, begin) : nullptr;
    if (!p || !q) return;
    std::vector<XqAtomBase*> refs{p, q};
    const unsigned value = bond->GetStereo(refs, kBondStereo);
    saved.push_back({bond, std::move(refs), value});
  });

  XqForEach(mol.GetAtoms(), [&](XqAtomBase* atom) {
    std::vector<XqAtomBase*> nbrs;
    unsigned value = 0;
    if (atom->HasStereoSpecified(kAtomStereo)) {
      XqForEach(atom->GetAtoms(), [&](XqAtomBase* nbr) { nbrs.push_back(nbr); });
      if (nbrs.size() >= 3) value = atom->GetStereo(nbrs, kAtomStereo);
    }
    std::vector<XqBondBase*> own;
    XqForEach(atom->GetBonds(), [&](XqBondBase* bond) { own.push_back(bond); });
    Shuffle(own);
    atom->OrderBonds(own);
    if (value != 0) atom->SetStereo(nbrs, kAtomStereo, value);
  });

  for (const BondStereo& s : saved) s.bond->SetStereo(s.refs, kBondStereo, s.value);
  return true;
}

}  // namespace XqChem
