// The numbering of a monocycle: the 2n numberings (n starting atoms, two
// directions) compared by the rules of what the ring is named as; the first
// candidate wins every tie.
#include <algorithm>
#include <string>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/groupcache.h"
#include "xqiupac/locanttext.h"
#include "xqiupac/namingstyleflags.h"
#include "xqiupac/ringatomtests.h"
#include "xqiupac/ringwalk.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

AtomNameInfo& InfoOf(NamingState& state, const XqAtomBase* atom) {
  return state.atomInfo[atom->GetIndex()];
}

// +1: x wins, -1: y wins, 0: no difference.
int Prefer(bool xHas, bool yHas) { return xHas == yHas ? 0 : (xHas ? 1 : -1); }
int Higher(long x, long y) { return x == y ? 0 : (x > y ? 1 : -1); }

}  // namespace

// Collects the unconsumed groups hanging on the ring, each with the position its ring atom has
// under numbering s. Neighbours in the same zone belong to the ring system itself and are left
// out.
void NumberingPrefixList(NamingState& state, const RingWalk& walk, int s,
                         std::vector<KeyedName>& list) {
  list.clear();
  for (int k = 0; k < walk.size; ++k) {
    XqAtomBase* atom = WalkAtomAt(walk, s, k);
    const unsigned zone = state.zoneOfAtom[atom->GetIndex()];
    for (XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      XqAtomBase* nbr = bond.GetNbr(atom);
      if (nbr == nullptr || state.zoneOfAtom[nbr->GetIndex()] == zone) continue;
      if (InfoOf(state, nbr).consumed != 0) continue;
      AtomNameInfo& info = InfoOf(state, atom);
      // The mark on the ring atom holds only while the group is named. It is put back because this
      // runs for many candidate numberings, and the component rules read the same field.
      const std::int32_t saved = info.consumed;
      info.consumed = 1;
      GroupPrefix group;
      CacheFunctionalGroup(state, *atom, *nbr, group);
      InfoOf(state, atom).consumed = saved;
      list.push_back(KeyedName{group.prefix, NumericLocant(static_cast<unsigned>(k + 1))});
    }
  }
  std::stable_sort(list.begin(), list.end(), KeyedNameLess);
}

// True only if numbering x is strictly better than y; a full tie gives false, so the candidate
// already held stays. Each rule is settled at the first position where the two differ, before the
// next rule is looked at.
bool CompareRingNumberings(NamingState& state, const RingWalk& walk, int x, int y,
                           RingNumberingMode mode) {
  const int n = walk.size;
  auto X = [&](int k) { return WalkAtomAt(walk, x, k); };
  auto Y = [&](int k) { return WalkAtomAt(walk, y, k); };
  auto XB = [&](int k) { return WalkBondAt(walk, x, k); };
  auto YB = [&](int k) { return WalkBondAt(walk, y, k); };

  if (mode.hetero) {
    int c = Higher(ReplacementRank(X(0)->GetAtomicNum()), ReplacementRank(Y(0)->GetAtomicNum()));
    if (c != 0) return c > 0;
    for (int k = 1; k < n; ++k) {
      // Heteroatoms of whatever element go first as a set: positions 1 and 3 beat 1 and 4, decided
      // at k = 2. The rank of the element at each later position counts only when the same
      // positions are filled.
      c = Prefer(X(k)->GetAtomicNum() != 6 && Y(k)->GetAtomicNum() == 6,
                 Y(k)->GetAtomicNum() != 6 && X(k)->GetAtomicNum() == 6);
      if (c != 0) return c > 0;
    }
    for (int k = 1; k < n; ++k) {
      c = Higher(ReplacementRank(X(k)->GetAtomicNum()), ReplacementRank(Y(k)->GetAtomicNum()));
      if (c != 0) return c > 0;
    }
  }

  // The value is a bond position counted from 1, so 2 tests the bond between positions 2 and 3.
  // Zero or a number beyond the ring size switches the rule off.
  if (mode.namedDoubleBond > 0 && mode.namedDoubleBond <= n) {
    const int c = Prefer(XB(mode.namedDoubleBond - 1)->GetOrder() == 2,
                         YB(mode.namedDoubleBond - 1)->GetOrder() == 2);
    if (c != 0) return c > 0;
  }

  auto consumed = [&](const XqAtomBase* a) { return InfoOf(state, a).consumed != 0; };
  // Runs only after both numberings have shown the same pattern of consumed atoms, so testing x
  // alone is enough. The locants compared are the ones stored before this choice.
  auto lowerLocants = [&]() {
    for (int k = 0; k < n; ++k) {
      if (!consumed(X(k))) continue;
      const auto lx = static_cast<std::uint32_t>(InfoOf(state, X(k)).locant);
      const auto ly = static_cast<std::uint32_t>(InfoOf(state, Y(k)).locant);
      if (lx != ly) return lx < ly ? 1 : -1;
    }
    return 0;
  };
  if (mode.component == 1) {
    for (int k = 0; k < n; ++k) {
      const int c = Prefer(consumed(X(k)), consumed(Y(k)));
      if (c != 0) return c > 0;
    }
    return lowerLocants() > 0;
  }
  if (mode.component == 2) {
    // Reading from the end avoids high positions first: in a ring of five, consumed atoms at 2 and
    // 3 beat 1 and 5, because position 5 is then free. The rule for component 1 would pick 1 and
    // 5.
    for (int k = n - 1; k >= 0; --k) {
      const int c = Prefer(!consumed(X(k)), !consumed(Y(k)));
      if (c != 0) return c > 0;
    }
    return lowerLocants() > 0;
  }

  if (mode.hydro && !StyleFlag(state.style, StyleFlags::AutonomNames)) {
    for (int k = 0; k < n; ++k) {
      const int c = Prefer(HydroAtom(state.style, *X(k)), HydroAtom(state.style, *Y(k)));
      if (c != 0) return c > 0;
    }
  }
  for (int k = 0; k < n; ++k) {
    const int c = Higher(AttachmentWeight(state, *X(k)), AttachmentWeight(state, *Y(k)));
    if (c != 0) return c > 0;
  }
  if (mode.hydro) {
    for (int k = 0; k < n; ++k) {
      const int c = Higher(X(k)->GetDegree(), Y(k)->GetDegree());
      if (c != 0) return c > 0;
    }
  }
  if (!mode.hetero) {
    // A charged carbon takes its ending ("ylium", "ide") like a suffix: it
    // gets the lowest locant before the multiple bonds (cyclohex-3-en-1-ylium).
    for (int k = 0; k < n; ++k) {
      const int c = Prefer(X(k)->GetFormalCharge() != 0, Y(k)->GetFormalCharge() != 0);
      if (c != 0) return c > 0;
    }
    // Any multiple bond counts in this pass, and only a tie lets double bonds go before triple
    // ones. A double bond at 1 with a triple at 3 thus beats the reverse.
    for (int k = 0; k < n; ++k) {
      const int c = Prefer(XB(k)->GetOrder() > 1, YB(k)->GetOrder() > 1);
      if (c != 0) return c > 0;
    }
    for (int k = 0; k < n; ++k) {
      const int c = Prefer(XB(k)->GetOrder() == 2, YB(k)->GetOrder() == 2);
      if (c != 0) return c > 0;
    }
  }
  int sum = 0;
  for (int k = 0; k < n; ++k) {
    const int wx = SubstituentWeight(*X(k));
    const int c = Higher(wx, SubstituentWeight(*Y(k)));
    if (c != 0) return c > 0;
    sum += wx;
  }
  // Both numberings have equal weights at each position by now, so the sum taken from x serves for
  // both.
  if (sum > 1) {
    std::vector<KeyedName> lx, ly;
    NumberingPrefixList(state, walk, x, lx);
    NumberingPrefixList(state, walk, y, ly);
    std::vector<std::string> tx, ty;
    for (const KeyedName& k : lx) tx.push_back(k.name);
    for (const KeyedName& k : ly) ty.push_back(k.name);
    const int c = CompareNameLists(tx, ty);
    if (c != 0) return c < 0;
  }
  for (int k = 0; k < n; ++k) {
    const int c = Higher(X(k)->GetDegree(), Y(k)->GetDegree());
    if (c != 0) return c > 0;
  }
  if (!mode.hetero) return false;
  return XB(0)->GetOrder() == 2 && YB(0)->GetOrder() != 2;
}

// Candidates are tried in the order 0, -1, 1, -2 and so on; a negative s walks backwards. New
// locants are written only after the last comparison, since the component rules still read the old
// ones.
void ChooseRingNumbering(RingWalk& walk, NamingState& state, RingNumberingMode mode) {
  const int n = walk.size;
  if (n == 0) return;
  int best = 0;
  for (int i = 0; i < n; ++i) {
    if (i > 0 && CompareRingNumberings(state, walk, i, best, mode)) best = i;
    if (CompareRingNumberings(state, walk, -(i + 1), best, mode)) best = -(i + 1);
  }
  std::vector<XqAtomBase*> atoms(static_cast<std::size_t>(n));
  std::vector<XqBondBase*> bonds(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    atoms[static_cast<std::size_t>(k)] = WalkAtomAt(walk, best, k);
    bonds[static_cast<std::size_t>(k)] = WalkBondAt(walk, best, k);
  }
  walk.atoms.swap(atoms);
  walk.bonds.swap(bonds);
  // IsUniformRing allows a substituent only at index 0, so it must see the reordered walk. For a
  // uniform ring the locants in the state stay as they were.
  walk.uniform = IsUniformRing(walk) ? 1 : 0;
  if (walk.uniform) return;
  for (int k = 0; k < n; ++k)
    InfoOf(state, walk.atoms[static_cast<std::size_t>(k)]).locant =
        static_cast<std::int32_t>(NumericLocant(static_cast<unsigned>(k + 1)));
}

}  // namespace XqIUPAC
