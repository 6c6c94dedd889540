// Path lengths and shortest paths between two atoms.
#include <deque>
#include <vector>

#include "xqchem/xqgraphwalk.h"
#include "xqeach.h"
#include "xqscratch.h"

namespace XqChem {

namespace {

XqSystem::XqIter<XqAtomBase> EmptyAtoms() {
  return XqSystem::XqIter<XqAtomBase>(new XqSystem::XqEmptyIter<XqAtomBase>());
}

}  // namespace

unsigned XqGetPathLength(const XqAtomBase* a, const XqAtomBase* b, unsigned maxLength) {
  if (!a || !b || a == b || a->GetParent() != b->GetParent()) return 0;
  XqAtomMarks marks(a->GetParent()->GetAtomIndexLimit());
  marks[a->GetIndex()] = 1;
  std::vector<const XqAtomBase*> level{a}, next;
  for (unsigned depth = 1; !level.empty(); ++depth) {
    next.clear();
    bool found = false;
    for (const XqAtomBase* atom : level) {
      XqForEach(atom->GetBonds(), [&](XqBondBase* bond) {
        XqAtomBase* nbr = bond->GetNbr(atom);
        if (!nbr || marks[nbr->GetIndex()]) return;
        if (nbr == b) found = true;
        marks[nbr->GetIndex()] = 1;
        next.push_back(nbr);
      });
    }
    if (found) return depth;
    if (depth == maxLength) return 0;
    level.swap(next);
  }
  return 0;
}

XqSystem::XqIter<XqAtomBase> XqShortestPath(const XqAtomBase* a, const XqAtomBase* b) {
  if (!a || !b || a->GetParent() != b->GetParent()) return EmptyAtoms();
  const unsigned limit = a->GetParent()->GetAtomIndexLimit();
  // Parent of each reached atom by index; a is its own parent.
  std::vector<const XqAtomBase*> parent(limit, nullptr);
  parent[a->GetIndex()] = a;
  std::deque<const XqAtomBase*> queue{a};
  bool reached = false;
  while (!queue.empty()) {
    const XqAtomBase* atom = queue.front();
    queue.pop_front();
    if (atom == b) {
      reached = true;
      break;
    }
    XqForEach(atom->GetBonds(), [&](XqBondBase* bond) {
      XqAtomBase* nbr = bond->GetNbr(atom);
      if (!nbr || parent[nbr->GetIndex()]) return;
      parent[nbr->GetIndex()] = atom;
      queue.push_back(nbr);
    });
  }
  if (!reached) return EmptyAtoms();
  auto* path = new std::deque<XqAtomBase*>;
  for (const XqAtomBase* atom = b;; atom = parent[atom->GetIndex()]) {
    path->push_front(const_cast<XqAtomBase*>(atom));
    if (atom == a) break;
  }
  return XqSystem::XqIter<XqAtomBase>(new XqSystem::XqDequePtrCacheIter<XqAtomBase>(path));
}

void XqGraphPathWalk(std::vector<XqAtomBase*>& best, std::vector<XqAtomBase*>& current,
                     unsigned char* marks, XqAtomBase* atom, const XqAtomBase* target) {
  if (atom == target) {
    if (best.empty() || current.size() < best.size()) best = current;
    return;
  }
  if (!best.empty() && current.size() >= best.size()) return;
  XqForEach(atom->GetBonds(), [&](XqBondBase* bond) {
    if (bond->IsInRing()) return;
    if (!best.empty() && current.size() >= best.size()) return;
    XqAtomBase* nbr = bond->GetNbr(atom);
    if (!nbr || marks[nbr->GetIndex()]) return;
    current.push_back(nbr);
    marks[nbr->GetIndex()] = 1;
    XqGraphPathWalk(best, current, marks, nbr, target);
    current.pop_back();
    marks[nbr->GetIndex()] = 0;
  });
}

XqSystem::XqIter<XqAtomBase> XqShortestAcyclicPath(const XqAtomBase* a,
                                                   const XqAtomBase* b) {
  if (!a || !b || a->GetParent() != b->GetParent()) return EmptyAtoms();
  XqAtomMarks marks(a->GetParent()->GetAtomIndexLimit());
  XqAtomBase* start = const_cast<XqAtomBase*>(a);
  std::vector<XqAtomBase*> best, current{start};
  marks[a->GetIndex()] = 1;
  XqGraphPathWalk(best, current, marks.data(), start, b);
  if (best.empty()) return EmptyAtoms();
  return XqSystem::XqIter<XqAtomBase>(new XqSystem::XqVectorPtrCacheIter<XqAtomBase>(best));
}

}  // namespace XqChem
