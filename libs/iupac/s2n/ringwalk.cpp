// One ring in walk order: the walk itself, its numberings as positions, and
// whether every numbering gives the same locants.
#include "xqiupac/ringwalk.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/ringadjustments.h"
#include "xqiupac/ringatomtests.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {
// The remainder in C++ keeps the sign of a, so -1 % 6 is -1; adding n and reducing again gives the
// index 5.
int Mod(int a, int n) { return ((a % n) + n) % n; }
}  // namespace

// For s >= 0 the walk starts at index s and goes forwards; for s < 0 it starts at n + s and goes
// backwards. With n = 6, s = -1 visits 5, 4, 3 and so on.
XqAtomBase* WalkAtomAt(const RingWalk& walk, int s, int k) {
  const int n = walk.size;
  if (s >= 0) return walk.atoms[static_cast<std::size_t>(Mod(s + k, n))];
  return walk.atoms[static_cast<std::size_t>(Mod(s + n - k, n))];
}

XqBondBase* WalkBondAt(const RingWalk& walk, int s, int k) {
  const int n = walk.size;
  if (s >= 0) return walk.bonds[static_cast<std::size_t>(Mod(s + k, n))];
  // Bond i joins atoms i and i + 1, so a backward step from an atom uses the bond one index lower.
  // For n = 6 and s = -1, k = 0 gives bond 4, and k = 5 gives -1, which wraps to bond 5.
  return walk.bonds[static_cast<std::size_t>(Mod(s + n - k - 1, n))];
}

XqAtomBase* SourceAtom(const NamingState& state, const XqAtomBase& copyAtom) {
  const unsigned map = copyAtom.GetMapIndex();
  return map < state.atomByIndex.size() ? state.atomByIndex[map] : nullptr;
}

// The atoms stored are those of the source molecule, but the bonds belong to the ring copy, so the
// walk must not be used after the copy is gone. On failure the walk is left empty with size 0.
void WalkRing(XqChem::XqMolBase& ring, NamingState& state, RingWalk& walk) {
  walk.atoms.clear();
  walk.bonds.clear();
  walk.uniform = 0;
  walk.size = 0;
  XqAtomBase* start = XqChem::XqFirst(XqChem::XqAtomsOf(ring));
  if (start == nullptr) return;
  XqAtomBase* atom = start;
  XqBondBase* arrived = nullptr;
  const unsigned limit = ring.CountAtoms();
  do {
    XqBondBase* next = nullptr;
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      // Leaving out the bond just used keeps the walk from turning back. At the start there is
      // none, so the first ring bond found sets the direction.
      if (&bond != arrived && bond.IsInRing()) {
        next = &bond;
        break;
      }
    }
    if (next == nullptr) break;
    walk.atoms.push_back(SourceAtom(state, *atom));
    walk.bonds.push_back(next);
    arrived = next;
    atom = next->GetNbr(atom);
  } while (atom != start && walk.atoms.size() < limit);
  // A walk that did not close (not a single ring) keeps no bonds to follow.
  if (atom != start || walk.atoms.size() != limit) {
    walk.atoms.clear();
    walk.bonds.clear();
  }
  for (XqAtomBase* a : walk.atoms) {
    if (a == nullptr) {
      walk.atoms.clear();
      walk.bonds.clear();
      break;
    }
  }
  walk.size = static_cast<int>(walk.atoms.size());
}

bool AllRingBondsSingle(const RingWalk& walk) {
  for (const XqBondBase* bond : walk.bonds)
    if (bond->GetOrder() != 1) return false;
  return true;
}

bool IsUniformRing(const RingWalk& walk) {
  const int n = walk.size;
  if (n == 0) return false;
  const XqAtomBase* a0 = walk.atoms[0];
  const int w0 = SubstituentWeight(*a0);
  if (w0 > 1) return false;
  // A charged atom is cited by the locant of its charge ending.
  if (a0->GetFormalCharge() != 0) return false;
  for (int k = 1; k < n; ++k) {
    const XqAtomBase* a = walk.atoms[static_cast<std::size_t>(k)];
    if (a->GetAtomicNum() != a0->GetAtomicNum() || SubstituentWeight(*a) != 0 ||
        a->GetFormalCharge() != 0)
      return false;
  }
  auto order = [&](int k) { return walk.bonds[static_cast<std::size_t>(k)]->GetOrder(); };
  // Bond 0 is not tested: without a substituent, one double bond there needs no locant, as in
  // cyclohexene. A substituent on atom 0 would make its place matter.
  if (w0 == 0) {
    bool single = true;
    for (int k = 1; k < n; ++k)
      if (order(k) != 1) single = false;
    if (single) return true;
  }
  if (n % 2 == 1) {
    for (int k = 1; k < n; ++k)
      if (order(k) != order(0)) return false;
    return true;
  }
  // Even rings may also alternate, as benzene does with orders 2, 1, 2, 1, 2, 1. In an odd ring
  // the alternation cannot close, so the branch above asks for equal orders.
  for (int k = 2; k < n; ++k)
    if (order(k) != order(k % 2)) return false;
  return true;
}

}  // namespace XqIUPAC
