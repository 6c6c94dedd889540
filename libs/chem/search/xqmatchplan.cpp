// Match plans: the order in which the matcher places pattern atoms and bonds.
// The most selective atom seeds each component, the match grows breadth-first
// with each layer in order of selectivity, ring closures are checked as soon
// as both atoms are placed and explicit hydrogens come last.
#include <algorithm>
#include <vector>

#include "xqchem/xqexpranalysis.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsubsearchimpl.h"
#include "xqsystem/xqsort.h"

namespace XqChem {

namespace {

// Lower is more selective.
unsigned ElementScore(int z) {
  // Carbon, 47869, is the last choice among the heavier elements. Hydrogen and 0, for no implied
  // element, fall to the default and get 65536, worse than carbon; unlisted elements from 2 to 111
  // get 1.
  switch (z) {
    case 6: return 47869;
    case 8: return 8855;
    case 7: return 5947;
    case 16: return 952;
    case 17: return 906;
    case 9: return 427;
    case 35: return 196;
    case 15: return 128;
    case 74: return 74;
    case 53: return 42;
    case 14: return 23;
    case 78: return 18;
    case 5: case 50: return 17;
    case 33: return 14;
    case 26: case 27: case 29: return 10;
    case 34: case 80: return 9;
    case 11: return 7;
    case 28: return 6;
    case 30: case 32: case 46: return 4;
    case 44: case 45: case 51: return 3;
    case 22: case 24: case 25: case 42: case 82: return 2;
    default: return (z >= 2 && z <= 111) ? 1 : 65536;
  }
}

int PlanNumber(const XqSystem::XqBase& x) { return x.GetData<int>(XqPlanNumberTag); }
void SetPlanNumber(XqSystem::XqBase& x, int n) { x.SetData(XqPlanNumberTag, n); }

bool ImpliesElement(const XqExprBase* e, int* z) {
  *z = 0;
  return XqImpliedAtomicNum(e, z)->IsTrue();
}

// Writes plan numbers onto the pattern. One counter serves atoms and bonds, and equal numbers
// carry meaning: an atom and its bond with the same number become one Extend step, while an atom
// with a number of its own becomes a Seed. The calls must run in the order DeferHydrogens, Layers,
// StereoHydrogens, RemainingHydrogens.
struct Numbering {
  XqQMolBase& p;
  bool selective;
  // An object counts as seen once it is queued or deferred, even if it has no number yet.
  std::vector<char> atomSeen, bondSeen;
  // Bonds numbered by this run: a number left on the pattern by an earlier
  // planning (a pattern copied from another search's) must not count.
  std::vector<char> bondNumbered;
  std::vector<XqAtomBase*> current, next, deferred;
  std::vector<std::pair<XqAtomBase*, XqBondBase*>> pairs;
  int counter = 0;

  Numbering(XqQMolBase& pattern, bool sel)
      : p(pattern), selective(sel), atomSeen(pattern.GetAtomIndexLimit(), 0),
        bondSeen(pattern.GetBondIndexLimit(), 0), bondNumbered(pattern.GetBondIndexLimit(), 0) {}

  void NumberBond(XqBondBase& b, int n) {
    SetPlanNumber(b, n);
    bondNumbered[b.GetIndex()] = 1;
  }

  // Sets aside hydrogens whose one bond leads to an atom of another known element. Marking atom
  // and bond as seen makes Layers pass over them. In a pattern of two bonded hydrogens neither is
  // set aside, so one of them can still be the seed.
  void DeferHydrogens() {
    for (XqAtomBase& a : XqAtomsOf(p)) {
      int z = 0, nz = 0;
      if (!ImpliesElement(XqExprOf(&a), &z) || z != 1) continue;
      if (a.GetDegree() != 1) continue;
      XqBondBase* first = XqFirst(XqBondsOf(a));
      if (!first) continue;
      XqAtomBase* nbr = first->GetNbr(&a);
      if (!nbr || !ImpliesElement(XqExprOf(nbr), &nz) || nz == 1) continue;
      deferred.push_back(&a);
      atomSeen[a.GetIndex()] = 1;
      bondSeen[first->GetIndex()] = 1;
    }
  }

  XqAtomBase* ChooseSeed() {
    XqAtomBase* seed = nullptr;
    for (XqAtomBase& a : XqAtomsOf(p)) {
      if (atomSeen[a.GetIndex()]) continue;
      if (!seed) {
        seed = &a;
        // Without selectivity the first unseen atom wins, so the plan starts at the pattern's
        // first atom.
        if (!selective) break;
      } else if (XqMoreSelective(&a, seed)) {
        seed = &a;
      }
    }
    return seed;
  }

  void Layers() {
    for (;;) {
      // An empty layer means the current component is finished: a new seed starts the next one,
      // and no seed ends the run.
      if (current.empty()) {
        XqAtomBase* seed = ChooseSeed();
        if (!seed) return;
        SetPlanNumber(*seed, counter++);
        atomSeen[seed->GetIndex()] = 1;
        current.push_back(seed);
      }
      pairs.clear();
      next.clear();
      for (XqAtomBase* atom : current) {
        for (XqBondBase& b : XqBondsOf(*atom)) {
          XqAtomBase* other = b.GetNbr(atom);
          if (!other || bondSeen[b.GetIndex()] || atomSeen[other->GetIndex()]) continue;
          pairs.emplace_back(other, &b);
          next.push_back(other);
          // Marked at once, so that two atoms of this layer cannot both reach it; the bond of the
          // second stays unseen and turns into a ring closure below.
          atomSeen[other->GetIndex()] = 1;
          bondSeen[b.GetIndex()] = 1;
        }
      }
      // A stable sort keeps equally selective atoms in the order in which they were found.
      if (pairs.size() >= 2)
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) {
          return XqMoreSelective(x.first, y.first);
        });
      for (auto& [atom, bond] : pairs) {
        SetPlanNumber(*atom, counter);
        NumberBond(*bond, counter);
        ++counter;
      }
      // Bonds left over between seen atoms get numbers of their own. In a three-membered ring the
      // seed gets 0, its neighbours and their bonds 1 and 2, and the closing bond 3.
      for (XqBondBase& b : XqBondsOf(p)) {
        if (bondSeen[b.GetIndex()]) continue;
        const XqAtomBase* x = b.GetBeginAtom();
        const XqAtomBase* y = b.GetEndAtom();
        if (!x || !y || !atomSeen[x->GetIndex()] || !atomSeen[y->GetIndex()]) continue;
        NumberBond(b, counter++);
        bondSeen[b.GetIndex()] = 1;
      }
      current.swap(next);
    }
  }

  bool IsDeferred(const XqAtomBase* a) const {
    return std::find(deferred.begin(), deferred.end(), a) != deferred.end();
  }

  // Numbers the hydrogens on stereo atoms before the other deferred ones, so the stereo test has
  // its neighbours sooner. They leave the deferred list here, or RemainingHydrogens would number
  // them again.
  void StereoHydrogens() {
    for (XqAtomBase& a : XqAtomsOf(p)) {
      if (!XqExprHasStereo(XqExprOf(&a))) continue;
      for (XqBondBase& b : XqBondsOf(a)) {
        XqAtomBase* h = b.GetNbr(&a);
        auto it = std::find(deferred.begin(), deferred.end(), h);
        if (!h || it == deferred.end()) continue;
        SetPlanNumber(*h, counter);
        NumberBond(b, counter);
        ++counter;
        deferred.erase(it);
      }
    }
  }

  void RemainingHydrogens() {
    for (XqAtomBase* h : deferred) {
      SetPlanNumber(*h, counter);
      XqBondBase* first = XqFirst(XqBondsOf(*h));
      if (first && !bondNumbered[first->GetIndex()]) NumberBond(*first, counter);
      ++counter;
    }
  }
};

// Leaves next untouched: the list builders hang steps on their tail and need it to start out null.
XqMatchStep* NewStep(unsigned kind, unsigned a, unsigned b, unsigned c, const XqExprBase* atomExpr,
                     const XqExprBase* bondExpr) {
  XqMatchStep* s = new XqMatchStep();
  s->kind = kind;
  s->a = a;
  s->b = b;
  s->c = c;
  s->atomExpr = atomExpr;
  s->bondExpr = bondExpr;
  return s;
}

}  // namespace

// Compares element scores first, with 500 for an atom with stereo: a stereo carbon comes before
// oxygen at 8855 and chlorine at 906, but after bromine at 196. On equal scores an aromatic atom
// goes before one that is not. Atoms that agree in everything give false.
bool XqMoreSelective(const XqAtomBase* x, const XqAtomBase* y) {
  const XqExprBase* ex = XqExprOf(x);
  const XqExprBase* ey = XqExprOf(y);
  int zx = 0, zy = 0;
  XqImpliedAtomicNum(ex, &zx);
  XqImpliedAtomicNum(ey, &zy);
  const unsigned sx = XqExprHasStereo(ex) ? 500 : ElementScore(zx);
  const unsigned sy = XqExprHasStereo(ey) ? 500 : ElementScore(zy);
  if (sx != sy) return sx < sy;
  bool ax = false, ay = false;
  XqImpliedAromaticity(ex, &ax);
  XqImpliedAromaticity(ey, &ay);
  if (ax != ay) return ax;
  int qx = 0, qy = 0;
  XqImpliedFormalCharge(ex, &qx);
  XqImpliedFormalCharge(ey, &qy);
  if (qx != qy) return qx != 0;
  return false;
}

// The numbers stay on the pattern for XqBuildSteps to read. Without selective, hydrogens are not
// deferred, but the layers are still sorted.
void XqNumberPattern(XqQMolBase& pattern, bool selective) {
  if (pattern.CountAtoms() == 0) return;
  Numbering n(pattern, selective);
  if (selective) n.DeferHydrogens();
  n.Layers();
  if (selective) {
    n.StereoHydrogens();
    n.RemainingHydrogens();
  }
}

// Merges atoms and bonds into one list by plan number, taking the lowest unplaced of both in turn.
// A three-membered ring with atoms 0, 1, 2 and bonds 1, 2, 3 gives a Seed, two Extends and a
// RingClosure. The steps are heap objects for XqFreePlan to delete.
XqMatchStep* XqBuildSteps(const XqQMolBase& pattern) {
  if (pattern.CountAtoms() == 0) return nullptr;
  std::vector<char> atomPlaced(pattern.GetAtomIndexLimit(), 0);
  std::vector<char> bondPlaced(pattern.GetBondIndexLimit(), 0);
  std::vector<XqAtomBase*> atoms;
  std::vector<XqBondBase*> bonds;
  for (XqAtomBase& a : XqAtomsOf(pattern)) atoms.push_back(&a);
  for (XqBondBase& b : XqBondsOf(pattern)) bonds.push_back(&b);
  // Plan numbers read once, by index.
  std::vector<int> atomNumber(pattern.GetAtomIndexLimit(), 0);
  std::vector<int> bondNumber(pattern.GetBondIndexLimit(), 0);
  for (XqAtomBase* a : atoms) atomNumber[a->GetIndex()] = PlanNumber(*a);
  for (XqBondBase* b : bonds) bondNumber[b->GetIndex()] = PlanNumber(*b);
  auto numberOf = [&](const XqAtomBase* a) { return atomNumber[a->GetIndex()]; };
  auto bondNumberOf = [&](const XqBondBase* b) { return bondNumber[b->GetIndex()]; };

  XqMatchStep* head = nullptr;
  XqMatchStep** tail = &head;
  auto emit = [&](XqMatchStep* s) {
    *tail = s;
    tail = &s->next;
  };
  for (;;) {
    XqAtomBase* atom = nullptr;
    XqBondBase* bond = nullptr;
    for (XqAtomBase* a : atoms)
      if (!atomPlaced[a->GetIndex()] && (!atom || numberOf(a) < numberOf(atom))) atom = a;
    for (XqBondBase* b : bonds)
      if (!bondPlaced[b->GetIndex()] && (!bond || bondNumberOf(b) < bondNumberOf(bond))) bond = b;
    if (!atom && !bond) break;
    // Equal numbers alone are not enough: the bond must also touch the atom, or there is no other
    // end to extend from.
    if (atom && bond && numberOf(atom) == bondNumberOf(bond) && bond->GetNbr(atom)) {
      const XqAtomBase* from = bond->GetNbr(atom);
      emit(NewStep(XqStepKind::Extend, from->GetIndex(), atom->GetIndex(), bond->GetIndex(),
                   XqExprOf(atom), XqExprOf(bond)));
      atomPlaced[atom->GetIndex()] = 1;
      bondPlaced[bond->GetIndex()] = 1;
    } else if (atom && (!bond || numberOf(atom) <= bondNumberOf(bond))) {
      emit(NewStep(XqStepKind::Seed, atom->GetIndex(), 0, 0, XqExprOf(atom), nullptr));
      atomPlaced[atom->GetIndex()] = 1;
    } else {
      const XqAtomBase* x = bond->GetBeginAtom();
      const XqAtomBase* y = bond->GetEndAtom();
      // A bond whose turn comes before both of its atoms, while atoms are left, becomes a
      // FreeBond, a kind that Matcher::Step answers with no match.
      const bool anyPlaced = (x && atomPlaced[x->GetIndex()]) || (y && atomPlaced[y->GetIndex()]);
      bondPlaced[bond->GetIndex()] = 1;
      emit(NewStep(anyPlaced || !atom ? XqStepKind::RingClosure : XqStepKind::FreeBond,
                   bond->GetBeginIndex(), bond->GetEndIndex(), bond->GetIndex(), nullptr,
                   XqExprOf(bond)));
    }
  }
  return head;
}

// Rebinds a plan to another pattern. The vectors are looked up by the old indices and must hold
// the matching new objects, since the new indices and expressions are taken from these and not
// from the old steps. Pinned atoms and bonds are not carried over.
XqMatchStep* XqCopyPlan(const XqMatchStep* head, const std::vector<XqAtomBase*>& atoms,
                        const std::vector<XqBondBase*>& bonds) {
  XqMatchStep* copy = nullptr;
  XqMatchStep** tail = &copy;
  for (const XqMatchStep* s = head; s; s = s->next) {
    XqMatchStep* n = nullptr;
    if (s->kind == XqStepKind::Seed) {
      const XqAtomBase* a = atoms[s->a];
      n = NewStep(s->kind, a->GetIndex(), 0, 0, XqExprOf(a), nullptr);
    } else if (s->kind == XqStepKind::Extend) {
      const XqAtomBase* from = atoms[s->a];
      const XqAtomBase* to = atoms[s->b];
      const XqBondBase* b = bonds[s->c];
      n = NewStep(s->kind, from->GetIndex(), to->GetIndex(), b->GetIndex(), XqExprOf(to),
                  XqExprOf(b));
    } else {
      const XqBondBase* b = bonds[s->c];
      n = NewStep(s->kind, b->GetBeginIndex(), b->GetEndIndex(), b->GetIndex(), nullptr,
                  XqExprOf(b));
    }
    *tail = n;
    tail = &n->next;
  }
  return copy;
}

// Reads next before the delete and walks in a loop, so long plans need no recursion. The
// expressions are left alone; the steps only point at them.
void XqFreePlan(XqMatchStep* head) {
  while (head) {
    XqMatchStep* next = head->next;
    delete head;
    head = next;
  }
}

}  // namespace XqChem
