// The work state of bond-order perception from 3D coordinates, shared by its
// two stage files.
#ifndef XQCHEM_PERCEIVE3D_XQBONDORDERS3D_H
#define XQCHEM_PERCEIVE3D_XQBONDORDERS3D_H

#include <vector>

#include "xqchem/xqmolbase.h"

namespace XqChem {

// By atom index: hyb (0 terminal or isolated, 1 sp, 2 sp2, 3 sp3) and open
// (the atom may still take a multiple bond).
struct XqGeomOrderWork {
  std::vector<unsigned char> hyb;
  std::vector<unsigned char> open;

  unsigned char& Hyb(const XqAtomBase& a) { return hyb[a.GetIndex()]; }
  unsigned char& Open(const XqAtomBase& a) { return open[a.GetIndex()]; }
};

// Functional groups settled by element patterns and lengths.
void XqAminoBackboneSp3(XqMolBase& mol, XqGeomOrderWork& w);
void XqMarkBondCandidates(XqMolBase& mol, XqGeomOrderWork& w);

// Rings, Kekule bonds and bond lengths.
void XqCheckCandidates(XqMolBase& mol, XqGeomOrderWork& w);
void XqAromaticRings(XqMolBase& mol, XqGeomOrderWork& w);
void XqExocyclicDoubleBonds(XqMolBase& mol, XqGeomOrderWork& w);
void XqKekuleRingBonds(XqMolBase& mol, XqGeomOrderWork& w);
void XqTerminalDoubleBonds(XqMolBase& mol, XqGeomOrderWork& w);
void XqRemainingMultipleBonds(XqMolBase& mol, XqGeomOrderWork& w);

// Length tests on a bond's squared length.
bool XqPassesDoubleBondLength(const XqMolBase& mol, const XqBondBase& bond);
bool XqPassesTripleBondLength(const XqMolBase& mol, const XqBondBase& bond,
                              const XqGeomOrderWork& w);

}  // namespace XqChem

#endif  // XQCHEM_PERCEIVE3D_XQBONDORDERS3D_H
