// Random reordering of atoms and bonds that keeps atom and bond stereo.
#include <cstdlib>
#include <vector>

#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {

namespace {

// Puts a molecule's atoms, its bonds and each atom's own bond list into random order. Stereo
// values are read against explicit neighbour lists before the per-atom lists change and set again
// with the same lists afterwards. The random numbers come from rand(), so the seed of that
// generator decides the result.
constexpr unsigned kAtomStereo = 57;
constexpr unsigned kBondStereo = 64;

// Uniform shuffle from rand(), taking 15 random bits per call.
template <class T>
void Shuffle(std::vector<T>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    unsigned long long r = static_cast<unsigned>(std::rand()) & 0x7fffu;
    unsigned long long range = 0x8000u;
    // One draw covers 32768 values. For i + 1 = 40000 a second draw widens the range to 2^30, so
    // that every position can be reached.
    while (range < i + 1) {
      r = (r << 15) | (static_cast<unsigned>(std::rand()) & 0x7fffu);
      range <<= 15;
    }
    const size_t j = static_cast<size_t>(r % (i + 1));
    std::swap(items[i], items[j]);
  }
}

// Keeps the reference atoms themselves, so the value can be set against the same pair after the
// neighbour order has changed.
struct BondStereo {
  XqBondBase* bond;
  std::vector<XqAtomBase*> refs;
  unsigned value;
};

// Depends on the current neighbour order, and gives null if other is the sole neighbour.
XqAtomBase* FirstNbrOtherThan(const XqAtomBase* atom, const XqAtomBase* other) {
  for (XqAtomBase& nbr : XqNbrsOf(*atom))
    if (&nbr != other) return &nbr;
  return nullptr;
}

}  // namespace

bool XqShuffleMolecule(XqMolBase& mol) {
  std::vector<XqAtomBase*> atoms;
  for (XqAtomBase& atom : XqAtomsOf(mol)) atoms.push_back(&atom);
  std::vector<XqBondBase*> bonds;
  for (XqBondBase& bond : XqBondsOf(mol)) bonds.push_back(&bond);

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
  for (XqBondBase& bond : XqBondsOf(mol)) {
    if (!bond.HasStereoSpecified(kBondStereo)) continue;
    XqAtomBase* begin = bond.GetBeginAtom();
    XqAtomBase* end = bond.GetEndAtom();
    XqAtomBase* p = begin ? FirstNbrOtherThan(begin, end) : nullptr;
    XqAtomBase* q = end ? FirstNbrOtherThan(end, begin) : nullptr;
    // A bond end without a second neighbour offers no reference, so such a bond is not saved.
    if (!p || !q) continue;
    std::vector<XqAtomBase*> refs{p, q};
    const unsigned value = bond.GetStereo(refs, kBondStereo);
    saved.push_back({&bond, std::move(refs), value});
  }

  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    std::vector<XqAtomBase*> nbrs;
    unsigned value = 0;
    if (atom.HasStereoSpecified(kAtomStereo)) {
      for (XqAtomBase& nbr : XqNbrsOf(atom)) nbrs.push_back(&nbr);
      // The value must be read before the shuffle below. SetStereo then gets the same nbrs list
      // and works out the stored value for the new bond order.
      if (nbrs.size() >= 3) value = atom.GetStereo(nbrs, kAtomStereo);
    }
    std::vector<XqBondBase*> own;
    for (XqBondBase& bond : XqBondsOf(atom)) own.push_back(&bond);
    Shuffle(own);
    atom.OrderBonds(own);
    if (value != 0) atom.SetStereo(nbrs, kAtomStereo, value);
  }

  // Bond stereo waits until all atoms have their new bond lists, since a later reordering could
  // change what it refers to.
  for (const BondStereo& s : saved) s.bond->SetStereo(s.refs, kBondStereo, s.value);
  return true;
}

}  // namespace XqChem
