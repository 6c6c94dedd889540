// Ring perception by an iterative bridge search, bounded ring-size searches
// and component labelling.
#include "xqchem/xqrings.h"

#include <memory>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqchem/xqscratcharray.h"

namespace XqChem {
namespace {

struct Frame {
  XqIterRange<XqBondBase> bonds;  // the bonds still to try
  unsigned parentLow;  // the parent's low value, saved while this frame runs
  XqAtomBase* atom;
  // Null for a root; otherwise the bond the walk came in by, which must be skipped or it would
  // look like a ring closure.
  XqBondBase* entered;
};

bool QualifiesAny(const XqBondBase&) { return true; }
bool QualifiesAromatic(const XqBondBase& b) { return b.IsAromatic(); }
bool QualifiesRing(const XqBondBase& b) { return b.IsInRing(); }

// Walks n more steps over qualifying bonds; true when it ends on the start
// atom (mark 2) after exactly n steps.
template <class Q>
bool PathWalk(XqAtomBase& atom, const XqBondBase* came, unsigned steps, unsigned char* marks,
              Q qualifies) {
  unsigned char& mark = marks[atom.GetIndex()];
  if (steps == 0) return mark == 2;
  // Mark 1 is an atom on the current path, and mark 2 the start reached too early. Refusing both
  // keeps the ring simple and its size exact.
  if (mark != 0) return false;
  mark = 1;
  for (XqBondBase& b : XqBondsOf(atom)) {
    if (&b == came || !qualifies(b)) continue;
    if (PathWalk(*b.GetNbr(&atom), &b, steps - 1, marks, qualifies)) return true;
  }
  // Cleared on the way back so that another path may use this atom.
  mark = 0;
  return false;
}

// A ring uses two bonds of the atom, so the last qualifying bond needs no walk of its own: a ring
// through it is also found from its other bond. The first step is already taken, hence n - 1; for
// n = 6 the walk has five steps left.
template <class Q>
bool AtomRingOfSize(const XqAtomBase& atom, unsigned n, Q qualifies) {
  XqMolBase* mol = atom.GetParent();
  XqScratchArray<unsigned char, 4096> marks(mol->GetAtomIndexLimit(), 0);
  marks[atom.GetIndex()] = 2;
  XqBondBase* previous = nullptr;
  for (XqBondBase& b : XqBondsOf(atom)) {
    if (!qualifies(b)) continue;
    if (previous &&
        PathWalk(*previous->GetNbr(&atom), previous, n - 1, marks.data(), qualifies))
      return true;
    previous = &b;
  }
  return false;
}

template <class Q>
bool BondRingOfSize(const XqBondBase& bond, unsigned n, Q qualifies) {
  XqMolBase* mol = bond.GetParent();
  XqScratchArray<unsigned char, 4096> marks(mol->GetAtomIndexLimit(), 0);
  marks[bond.GetBeginAtom()->GetIndex()] = 2;
  return PathWalk(*bond.GetEndAtom(), &bond, n - 1, marks.data(), qualifies);
}

constexpr unsigned kUnvisited = ~0u;

// Depth-first search in which a label holds the least depth at which an atom was reached, and 0
// marks the start. An atom is entered again only at a smaller depth. In a six-ring with best = 7,
// the neighbour has depth 1, the last atom 5, and the start is met at depth 6, which is returned.
unsigned SmallestSearch(XqAtomBase& atom, const XqBondBase* came, unsigned depth, unsigned best,
                        unsigned* labels) {
  unsigned& label = labels[atom.GetIndex()];
  if (depth >= label) {
    if (label == 0 && depth >= 3) return depth;
    return best;
  }
  label = depth;
  // The bound is exclusive: a step that could at best equal the known size is not taken.
  if (depth + 1 < best) {
    for (XqBondBase& b : XqBondsOf(atom)) {
      if (&b == came || !b.IsInRing()) continue;
      unsigned found = SmallestSearch(*b.GetNbr(&atom), &b, depth + 1, best, labels);
      if (found < best) best = found;
    }
  }
  return best;
}

unsigned AtomSmallestPass(const XqAtomBase& atom, unsigned bound, unsigned* labels) {
  unsigned best = bound;
  XqBondBase* previous = nullptr;
  for (XqBondBase& b : XqBondsOf(atom)) {
    if (!b.IsInRing()) continue;
    if (previous) {
      unsigned found = SmallestSearch(*previous->GetNbr(&atom), previous, 1, best, labels);
      if (found < best) best = found;
    }
    previous = &b;
  }
  return best;
}

// Iterative flood fill; follow(bond) says which bonds join atoms of a set.
template <class Start, class Follow>
unsigned LabelSets(const XqMolBase& mol, unsigned* labels, Start starts, Follow follow) {
  unsigned limit = mol.GetAtomIndexLimit();
  for (unsigned i = 0; i < limit; ++i) labels[i] = 0;
  unsigned count = 0;
  std::vector<XqAtomBase*> stack;
  for (XqAtomBase& atom : XqAtomsOf(mol)) {
    if (labels[atom.GetIndex()] != 0 || !starts(atom)) continue;
    ++count;
    labels[atom.GetIndex()] = count;
    stack.push_back(&atom);
    while (!stack.empty()) {
      XqAtomBase* a = stack.back();
      stack.pop_back();
      for (XqBondBase& b : XqBondsOf(*a)) {
        if (!follow(b)) continue;
        XqAtomBase* nbr = b.GetNbr(a);
        if (!nbr || labels[nbr->GetIndex()] != 0) continue;
        // Labelling at the push, not at the pop, keeps an atom from entering the stack twice.
        labels[nbr->GetIndex()] = count;
        stack.push_back(nbr);
      }
    }
  }
  return count;
}

}  // namespace

void XqPerceiveRings(XqMolBase& mol) {
  if (mol.HasStateFlag(XqMolState::RingsPerceived)) return;
  mol.SetStateFlag(XqMolState::RingsPerceived, true);
  unsigned limit = mol.GetAtomIndexLimit();
  XqScratchArray<unsigned, 1024> num(limit, 0);
  // The frame stack is kept per thread (it is empty between calls), but not
  // the one a very deep walk grew.
  thread_local std::vector<Frame> t_frames;
  std::vector<Frame>& frames = t_frames;
  struct Release {
    std::vector<Frame>& frames;
    ~Release() {
      // Swapping with an empty vector gives the memory back, which clear() would not do.
      if (frames.capacity() > 4096) std::vector<Frame>().swap(frames);
    }
  } release{frames};
  for (XqAtomBase& root : XqAtomsOf(mol)) {
    if (num[root.GetIndex()] != 0) continue;
    num[root.GetIndex()] = 1;
    unsigned d = 2;
    unsigned low = d;
    frames.push_back(Frame{XqBondsOf(root), 0, &root, nullptr});
    while (!frames.empty()) {
      Frame& f = frames.back();
      if (!f.bonds.Empty()) {
        XqBondBase& b = f.bonds.Front();
        f.bonds.PopFront();
        if (&b == f.entered) continue;
        XqAtomBase* nbr = b.GetNbr(f.atom);
        if (!nbr) continue;
        unsigned n = num[nbr->GetIndex()];
        if (n == 0) {
          num[nbr->GetIndex()] = d;
          unsigned saved = low;
          ++d;
          low = d;
          // The push may move the stack's storage, so f must not be used after it.
          frames.push_back(Frame{XqBondsOf(*nbr), saved, nbr, &b});
        } else if (n < d) {
          b.SetInRing(true);
          if (n < low) low = n;
        }
        continue;
      }
      // Bonds exhausted: decide the atom and its entering bond.
      f.atom->SetInRing(low < d);
      if (frames.size() == 1) {
        frames.pop_back();
        break;
      }
      XqBondBase* entered = f.entered;
      unsigned childLow = low;
      low = f.parentLow;
      frames.pop_back();
      --d;
      // d is now the child's own number. In a triangle numbered 1, 2, 3, the last atom sees 1, so
      // childLow = 1 < 3 and its bond is in a ring. A childLow of d or more means nothing below
      // reaches above the child: the bond is a bridge.
      if (childLow >= d) {
        entered->SetInRing(false);
      } else {
        entered->SetInRing(true);
        if (childLow < low) low = childLow;
      }
    }
  }
}

bool XqAtomInRingOfSize(const XqAtomBase& atom, unsigned n) {
  if (n < 3 || !atom.IsInRing()) return false;
  return AtomRingOfSize(atom, n, QualifiesRing);
}

bool XqBondInRingOfSize(const XqBondBase& bond, unsigned n) {
  if (n < 3 || !bond.IsInRing()) return false;
  return BondRingOfSize(bond, n, QualifiesRing);
}

bool XqAtomInAromaticRingOfSize(const XqAtomBase& atom, unsigned n) {
  if (n < 3 || !atom.IsAromatic()) return false;
  return AtomRingOfSize(atom, n, QualifiesAromatic);
}

bool XqBondInAromaticRingOfSize(const XqBondBase& bond, unsigned n) {
  if (n < 3 || !bond.IsAromatic()) return false;
  return BondRingOfSize(bond, n, QualifiesAromatic);
}

unsigned XqAtomSmallestRingSize(const XqAtomBase& atom) {
  if (!atom.IsInRing()) return 0;
  XqMolBase* mol = atom.GetParent();
  XqScratchArray<unsigned, 1024> labels(mol->GetAtomIndexLimit(), kUnvisited);
  labels[atom.GetIndex()] = 0;
  // A bound of 7 finds rings of up to six atoms with a shallow search; larger ones need the second
  // pass.
  unsigned best = AtomSmallestPass(atom, 7, labels.data());
  if (best < 7) return best;
  // Old labels would cut off the deeper search, and the refill also wipes the start's 0, which
  // must be set again.
  labels.Fill(kUnvisited);
  labels[atom.GetIndex()] = 0;
  // No ring exceeds the atom count, so if nothing smaller turns up the bound itself is the answer:
  // a lone seven-ring of seven atoms returns 7.
  return AtomSmallestPass(atom, mol->CountAtoms(), labels.data());
}

unsigned XqBondSmallestRingSize(const XqBondBase& bond) {
  if (!bond.IsInRing()) return 0;
  XqMolBase* mol = bond.GetParent();
  XqScratchArray<unsigned, 1024> labels(mol->GetAtomIndexLimit(), kUnvisited);
  labels[bond.GetBeginAtom()->GetIndex()] = 0;
  unsigned best = SmallestSearch(*bond.GetEndAtom(), &bond, 1, 7, labels.data());
  if (best < 7) return best;
  labels.Fill(kUnvisited);
  labels[bond.GetBeginAtom()->GetIndex()] = 0;
  return SmallestSearch(*bond.GetEndAtom(), &bond, 1, mol->CountAtoms(), labels.data());
}

bool XqAtomRingSizeCheck(const XqAtomBase& a, unsigned n) { return XqAtomInRingOfSize(a, n); }
bool XqBondRingSizeCheck(const XqBondBase& b, unsigned n) { return XqBondInRingOfSize(b, n); }
bool XqAtomAromaticRingSizeCheck(const XqAtomBase& a, unsigned n) {
  return XqAtomInAromaticRingOfSize(a, n);
}
bool XqBondAromaticRingSizeCheck(const XqBondBase& b, unsigned n) {
  return XqBondInAromaticRingOfSize(b, n);
}
unsigned XqAtomSmallestRing(const XqAtomBase& a) { return XqAtomSmallestRingSize(a); }
unsigned XqBondSmallestRing(const XqBondBase& b) { return XqBondSmallestRingSize(b); }

unsigned XqLabelComponents(const XqMolBase& mol, unsigned* labels) {
  return LabelSets(
      mol, labels, [](const XqAtomBase&) { return true; }, QualifiesAny);
}

// Rings sharing an atom or bond get one number; the two rings of biphenyl get two, as the bond
// between them is not a ring bond.
unsigned XqLabelRingSystems(const XqMolBase& mol, unsigned* labels) {
  return LabelSets(
      mol, labels, [](const XqAtomBase& a) { return a.IsInRing(); }, QualifiesRing);
}

unsigned XqLabelAromaticRingSystems(const XqMolBase& mol, unsigned* labels) {
  return LabelSets(
      mol, labels, [](const XqAtomBase& a) { return a.IsInRing() && a.IsAromatic(); },
      [](const XqBondBase& b) { return b.IsInRing() && b.IsAromatic(); });
}

}  // namespace XqChem
