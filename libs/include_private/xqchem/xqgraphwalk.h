// Walks over the bond graph of one molecule: the atoms on one side of a bond,
// shortest paths, path lengths, the largest connected component and a random
// reordering that keeps stereo. None of them looks at coordinates.
#ifndef XQCHEM_XQGRAPHWALK_H
#define XQCHEM_XQGRAPHWALK_H

#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqiter.h"

namespace XqChem {

// Marks (one byte per atom index) every atom reachable from atom that is not
// marked yet; the start atom itself is not marked here.
void XqMarkReachableAtoms(const XqAtomBase* atom, unsigned char* marks);
// The same walk, stopped (false) as soon as pred accepts an atom about to be
// marked; true when the walk ends without such an atom.
bool XqMarkReachableAtomsUntil(const XqAtomBase* atom, unsigned char* marks,
                               const XqAtomPred& pred);

// The atoms reachable from b without passing a (b included, a excluded), in
// the molecule's atom order.
XqSystem::XqIter<XqAtomBase> XqAtomsOnBondSide(const XqAtomBase* a, const XqAtomBase* b);
// The side of the bond with fewer atoms (the end atom's side on a tie).
XqSystem::XqIter<XqAtomBase> XqSmallerBondSide(const XqBondBase* bond);
// A side of the bond holding no atom that pred accepts (the end side first).
XqSystem::XqIter<XqAtomBase> XqBondSideWithout(const XqBondBase* bond,
                                               const XqAtomPred& pred);
// The smaller of the sides that hold no atom that pred accepts.
XqSystem::XqIter<XqAtomBase> XqSmallerBondSideWithout(const XqBondBase* bond,
                                                      const XqAtomPred& pred);

// Bonds between a and b by breadth-first search; 0 for a = b, for atoms of
// different molecules, when b is unreachable or beyond maxLength (0: no limit).
unsigned XqGetPathLength(const XqAtomBase* a, const XqAtomBase* b, unsigned maxLength);
// A shortest path from a to b, both included; empty when there is none.
XqSystem::XqIter<XqAtomBase> XqShortestPath(const XqAtomBase* a, const XqAtomBase* b);
// A shortest path from a to b over non-ring bonds only; empty when none.
XqSystem::XqIter<XqAtomBase> XqShortestAcyclicPath(const XqAtomBase* a,
                                                   const XqAtomBase* b);
// Exhaustive depth-first search for a shorter path from atom to target over
// non-ring bonds; current holds the path so far, best the best found.
void XqGraphPathWalk(std::vector<XqAtomBase*>& best, std::vector<XqAtomBase*>& current,
                     unsigned char* marks, XqAtomBase* atom, const XqAtomBase* target);

// Deletes every atom outside the connected component with the most
// non-hydrogen atoms (the first such component on a tie).
bool XqKeepLargestComponent(XqMolBase& mol);
// Puts atoms, bonds and each atom's bonds into random order, keeping stereo.
bool XqShuffleMolecule(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQGRAPHWALK_H
