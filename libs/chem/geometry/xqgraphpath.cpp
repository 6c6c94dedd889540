// Path lengths and shortest paths between two atoms.
#include <deque>
#include <vector>

#include "xqchem/xqgraphwalk.h"
#include "xqchem/xqmolrange.h"
#include "xqscratch.h"

namespace XqChem {

namespace {

XqSystem::XqIter<XqAtomBase> EmptyAtoms() {
  return XqSystem::XqIter<XqAtomBase>(new XqSystem::XqEmptyIter<XqAtomBase>());
}

// Pruning of the acyclic path search: no path through here can be shorter.
bool Pruned(const std::vector<XqAtomBase*>& best, const std::vector<XqAtomBase*>& current) {
  return !best.empty() && current.size() >= best.size();
}

// One level of the acyclic path search: an atom's neighbours across non-ring
// bonds, in bond order, and the next one to try.
struct Frame {
  std::vector<XqAtomBase*> nbrs;
  size_t next;
};

std::vector<XqAtomBase*> AcyclicNeighbours(const XqAtomBase* atom) {
  std::vector<XqAtomBase*> nbrs;
  for (XqBondBase& bond : XqBondsOf(*atom)) {
    if (bond.IsInRing()) continue;
    if (XqAtomBase* nbr = bond.GetNbr(atom)) nbrs.push_back(nbr);
  }
  return nbrs;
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
      for (XqBondBase& bond : XqBondsOf(*atom)) {
        XqAtomBase* nbr = bond.GetNbr(atom);
        if (!nbr || marks[nbr->GetIndex()]) continue;
        if (nbr == b) found = true;
        marks[nbr->GetIndex()] = 1;
        next.push_back(nbr);
      }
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
    for (XqBondBase& bond : XqBondsOf(*atom)) {
      XqAtomBase* nbr = bond.GetNbr(atom);
      if (!nbr || parent[nbr->GetIndex()]) continue;
      parent[nbr->GetIndex()] = atom;
      queue.push_back(nbr);
    }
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
  // The depth-first search keeps its own stack of frames: the walk can be as
  // deep as the molecule is long, which the call stack cannot always hold.
  // Neighbours are tried in bond order and a path replaces best only when it
  // is strictly shorter, exactly as a recursive walk would do.
  if (atom == target) {
    if (best.empty() || current.size() < best.size()) best = current;
    return;
  }
  if (Pruned(best, current)) return;
  std::vector<Frame> stack;
  stack.push_back({AcyclicNeighbours(atom), 0});
  while (!stack.empty()) {
    Frame& top = stack.back();
    XqAtomBase* nbr = nullptr;
    while (top.next < top.nbrs.size() && !Pruned(best, current)) {
      XqAtomBase* candidate = top.nbrs[top.next++];
      if (!marks[candidate->GetIndex()]) {
        nbr = candidate;
        break;
      }
    }
    if (!nbr) {
      // This frame is done; a frame above the first one also leaves the path.
      stack.pop_back();
      if (!stack.empty()) {
        marks[current.back()->GetIndex()] = 0;
        current.pop_back();
      }
      continue;
    }
    current.push_back(nbr);
    marks[nbr->GetIndex()] = 1;
    if (nbr == target || Pruned(best, current)) {
      if (nbr == target && (best.empty() || current.size() < best.size())) best = current;
      marks[nbr->GetIndex()] = 0;
      current.pop_back();
      continue;
    }
    stack.push_back({AcyclicNeighbours(nbr), 0});
  }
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
