// The atoms on one side of a bond: what turns when a torsion, bond angle or
// bond length is changed.
#include <vector>

#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolrange.h"
#include "xqscratch.h"

namespace XqChem {

namespace {

// Finds the atoms on one side of a bond by walking the bond graph from one end with the other end
// blocked. MarkSide runs the walk over a byte array indexed by atom index, CollectMarked turns the
// marks into a list in molecule order, and AtomsIter wraps that list for the caller. The public
// functions differ in which end they walk from, whether a predicate may reject a side, and how
// they choose between two sides. Null input gives an empty iterator.
XqSystem::XqIter<XqAtomBase> EmptyAtoms() {
  return XqSystem::XqIter<XqAtomBase>(new XqSystem::XqEmptyIter<XqAtomBase>());
}

// The marked atoms of mol in its own atom order.
std::vector<XqAtomBase*> CollectMarked(const XqMolBase& mol, const unsigned char* marks) {
  std::vector<XqAtomBase*> atoms;
  atoms.reserve(mol.GetAtomIndexLimit());
  for (XqAtomBase& atom : XqAtomsOf(mol))
    if (marks[atom.GetIndex()]) atoms.push_back(&atom);
  return atoms;
}

XqSystem::XqIter<XqAtomBase> AtomsIter(const std::vector<XqAtomBase*>& atoms) {
  return XqSystem::XqIter<XqAtomBase>(new XqSystem::XqVectorPtrCacheIter<XqAtomBase>(atoms));
}

// Walk from 'from' without crossing 'stop'; false when pred (if any) stops it.
bool MarkSide(const XqAtomBase* stop, const XqAtomBase* from, XqAtomMarks& marks,
              const XqAtomPred* pred) {
  // Marked atoms are never entered, so marking stop blocks the walk there. from is marked here
  // because the walks mark only the neighbours they reach, and a lone from would otherwise be
  // missed.
  marks[stop->GetIndex()] = 1;
  marks[from->GetIndex()] = 1;
  const bool ok = pred ? XqMarkReachableAtomsUntil(from, marks.data(), *pred)
                       : (XqMarkReachableAtoms(from, marks.data()), true);
  // The mark on stop was only a barrier; left in place, it would put stop into the collected side.
  marks[stop->GetIndex()] = 0;
  return ok;
}

}  // namespace

// marks is both input and output: atoms marked beforehand act as walls, and the caller marks the
// start itself.
void XqMarkReachableAtoms(const XqAtomBase* atom, unsigned char* marks) {
  // Explicit stack: a long chain must not exhaust the call stack.
  std::vector<const XqAtomBase*> stack{atom};
  while (!stack.empty()) {
    const XqAtomBase* current = stack.back();
    stack.pop_back();
    for (XqBondBase& bond : XqBondsOf(*current)) {
      XqAtomBase* nbr = bond.GetNbr(current);
      if (nbr && !marks[nbr->GetIndex()]) {
        // Marking on push rather than on pop keeps an atom that is reached by two bonds from being
        // stacked twice.
        marks[nbr->GetIndex()] = 1;
        stack.push_back(nbr);
      }
    }
  }
}

// The same walk, ended by the first newly reached atom that satisfies pred. Atoms already marked,
// such as the start, are not put to pred. After false, marks holds an unfinished walk and must be
// cleared before it is used again.
bool XqMarkReachableAtomsUntil(const XqAtomBase* atom, unsigned char* marks,
                               const XqAtomPred& pred) {
  std::vector<const XqAtomBase*> stack{atom};
  while (!stack.empty()) {
    const XqAtomBase* current = stack.back();
    stack.pop_back();
    for (XqBondBase& bond : XqBondsOf(*current)) {
      XqAtomBase* nbr = bond.GetNbr(current);
      if (!nbr || marks[nbr->GetIndex()]) continue;
      if (pred(*nbr)) return false;
      marks[nbr->GetIndex()] = 1;
      stack.push_back(nbr);
    }
  }
  return true;
}

// Gives the side of b, with b and without a. In a chain 0-1-2-3, a = 1 and b = 2 give atoms 2 and
// 3. The bond itself is not checked, and if it lies in a ring the walk goes round and takes in the
// rest of the ring.
XqSystem::XqIter<XqAtomBase> XqAtomsOnBondSide(const XqAtomBase* a, const XqAtomBase* b) {
  if (!a || !b || a->GetParent() != b->GetParent()) return EmptyAtoms();
  const XqMolBase& mol = *b->GetParent();
  XqAtomMarks marks(mol.GetAtomIndexLimit());
  MarkSide(a, b, marks, nullptr);
  return AtomsIter(CollectMarked(mol, marks.data()));
}

XqSystem::XqIter<XqAtomBase> XqSmallerBondSide(const XqBondBase* bond) {
  if (!bond || !bond->GetBeginAtom() || !bond->GetEndAtom()) return EmptyAtoms();
  const XqAtomBase* begin = bond->GetBeginAtom();
  const XqAtomBase* end = bond->GetEndAtom();
  const XqMolBase& mol = *begin->GetParent();
  XqAtomMarks marks(mol.GetAtomIndexLimit());
  MarkSide(end, begin, marks, nullptr);
  std::vector<XqAtomBase*> beginSide = CollectMarked(mol, marks.data());
  marks.Fill(0);
  MarkSide(begin, end, marks, nullptr);
  std::vector<XqAtomBase*> endSide = CollectMarked(mol, marks.data());
  // A tie goes to the end atom's side.
  return AtomsIter(beginSide.size() < endSide.size() ? beginSide : endSide);
}

XqSystem::XqIter<XqAtomBase> XqBondSideWithout(const XqBondBase* bond,
                                               const XqAtomPred& pred) {
  if (!bond || !bond->GetBeginAtom() || !bond->GetEndAtom()) return EmptyAtoms();
  const XqAtomBase* begin = bond->GetBeginAtom();
  const XqAtomBase* end = bond->GetEndAtom();
  const XqMolBase& mol = *begin->GetParent();
  XqAtomMarks marks(mol.GetAtomIndexLimit());
  // The end atom's side is tried first and taken whatever its size; the begin atom's side counts
  // only when pred stopped the first walk.
  if (MarkSide(begin, end, marks, &pred)) return AtomsIter(CollectMarked(mol, marks.data()));
  marks.Fill(0);
  if (MarkSide(end, begin, marks, &pred)) return AtomsIter(CollectMarked(mol, marks.data()));
  return EmptyAtoms();
}

XqSystem::XqIter<XqAtomBase> XqSmallerBondSideWithout(const XqBondBase* bond,
                                                      const XqAtomPred& pred) {
  if (!bond || !bond->GetBeginAtom() || !bond->GetEndAtom()) return EmptyAtoms();
  const XqAtomBase* begin = bond->GetBeginAtom();
  const XqAtomBase* end = bond->GetEndAtom();
  const XqMolBase& mol = *begin->GetParent();
  XqAtomMarks beginMarks(mol.GetAtomIndexLimit()), endMarks(mol.GetAtomIndexLimit());
  // An empty list stands for a side that pred rejected. An accepted side cannot be mistaken for
  // one, since it holds at least its own start atom.
  std::vector<XqAtomBase*> beginSide, endSide;
  if (MarkSide(end, begin, beginMarks, &pred)) beginSide = CollectMarked(mol, beginMarks.data());
  if (MarkSide(begin, end, endMarks, &pred)) endSide = CollectMarked(mol, endMarks.data());
  if (beginSide.empty() && endSide.empty()) return EmptyAtoms();
  // The begin side wins if it is the only one accepted or is strictly smaller: 4 atoms against a
  // rejected side wins, 4 against 4 gives the end side.
  if (!beginSide.empty() && (endSide.empty() || beginSide.size() < endSide.size()))
    return AtomsIter(beginSide);
  return AtomsIter(endSide);
}

}  // namespace XqChem
