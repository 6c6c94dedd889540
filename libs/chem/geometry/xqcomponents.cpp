// Keeping the largest connected component of a molecule.
#include <deque>
#include <vector>

#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolrange.h"
#include "xqscratch.h"

namespace XqChem {

bool XqKeepLargestComponent(XqMolBase& mol) {
  const unsigned limit = mol.GetAtomIndexLimit();
  XqAtomMarks visited(limit), component(limit), kept(limit);
  unsigned keptCount = 0;  // heavy atoms of the kept component
  bool haveKept = false;

  for (const XqAtomBase& start : XqAtomsOf(mol)) {
    if (visited[start.GetIndex()]) continue;
    component.Fill(0);
    unsigned heavy = 0;
    std::deque<const XqAtomBase*> queue{&start};
    visited[start.GetIndex()] = component[start.GetIndex()] = 1;
    while (!queue.empty()) {
      const XqAtomBase* atom = queue.front();
      queue.pop_front();
      if (!atom->IsHydrogen()) ++heavy;
      for (const XqAtomBase& nbr : XqNbrsOf(*atom)) {
        if (visited[nbr.GetIndex()]) continue;
        visited[nbr.GetIndex()] = component[nbr.GetIndex()] = 1;
        queue.push_back(&nbr);
      }
    }
    if (!haveKept || heavy > keptCount) {
      haveKept = true;
      keptCount = heavy;
      for (unsigned i = 0; i < limit; ++i) kept[i] = component[i];
    }
  }

  // The kept component is measured in heavy atoms but may carry hydrogens:
  // whether anything goes is decided atom by atom, not by comparing counts.
  std::vector<XqAtomBase*> doomed;
  for (XqAtomBase& atom : XqAtomsOf(mol))
    if (!kept[atom.GetIndex()]) doomed.push_back(&atom);
  for (XqAtomBase* atom : doomed) mol.DeleteAtom(atom);
  return !doomed.empty();
}

}  // namespace XqChem
