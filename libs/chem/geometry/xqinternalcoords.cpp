// Lists of bond angles, torsions and out-of-plane terms of a molecule.
#include <vector>

#include "xqchem/xqgeometry.h"
#include "xqchem/xqinternalcoords.h"
#include "xqchem/xqmolrange.h"

namespace XqChem {

namespace {

// Builds the angle, torsion and out-of-plane records of a molecule by walking its atoms or bonds
// and combining their neighbour lists. Each builder fills a local vector completely and then
// passes it to RecordsIter, so callers step through finished results instead of a live walk over
// the molecule. Torsions also carry a value computed from the molecule's coordinates, while the
// other two builders fill in atoms only.
std::vector<XqAtomBase*> Neighbours(const XqAtomBase* atom) {
  std::vector<XqAtomBase*> nbrs;
  for (XqAtomBase& nbr : XqNbrsOf(*atom)) nbrs.push_back(&nbr);
  return nbrs;
}

template <class T>
XqSystem::XqIter<T> RecordsIter(const std::vector<T>& records) {
  return XqSystem::XqIter<T>(new XqSystem::XqVectorCacheIter<T>(records));
}

}  // namespace

XqSystem::XqIter<XqBondAngle> XqGetBondAngles(const XqMolBase& mol) {
  std::vector<XqBondAngle> angles;
  for (XqAtomBase& b : XqAtomsOf(mol)) {
    const std::vector<XqAtomBase*> nbrs = Neighbours(&b);
    // Keeping j above i lists each unordered pair once: four neighbours give six angles, and fewer
    // than two give none.
    for (size_t i = 0; i < nbrs.size(); ++i)
      for (size_t j = i + 1; j < nbrs.size(); ++j) angles.push_back({nbrs[i], &b, nbrs[j]});
  }
  return RecordsIter(angles);
}

XqSystem::XqIter<XqTorsion> XqGetTorsions(const XqMolBase& mol, const XqBondPred& pred) {
  std::vector<XqTorsion> torsions;
  for (XqBondBase& bond : XqBondsOf(mol)) {
    if (!pred(bond)) continue;
    XqAtomBase* b = bond.GetBeginAtom();
    XqAtomBase* c = bond.GetEndAtom();
    if (!b || !c) continue;
    const std::vector<XqAtomBase*> before = Neighbours(b), after = Neighbours(c);
    float pb[3], pc[3];
    mol.GetCoords(b, pb);
    mol.GetCoords(c, pc);
    for (XqAtomBase* a : before) {
      // The other end of the bond is itself a neighbour, so c is skipped here and b below. Three
      // further neighbours at each end give 3 x 3 = 9 torsions.
      if (a == c) continue;
      float pa[3];
      mol.GetCoords(a, pa);
      for (XqAtomBase* d : after) {
        if (d == b) continue;
        float pd[3];
        mol.GetCoords(d, pd);
        torsions.push_back({a, b, c, d, XqPointTorsion(pa, pb, pc, pd)});
      }
    }
  }
  return RecordsIter(torsions);
}

XqSystem::XqIter<XqOutOfPlane> XqGetOutOfPlanes(const XqMolBase& mol) {
  std::vector<XqOutOfPlane> terms;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    if (atom.GetHyb() != 2) continue;
    const std::vector<XqAtomBase*> nbrs = Neighbours(&atom);
    if (nbrs.size() < 3) continue;
    terms.push_back({&atom, nbrs[0], nbrs[1], nbrs[2]});
  }
  return RecordsIter(terms);
}

}  // namespace XqChem
