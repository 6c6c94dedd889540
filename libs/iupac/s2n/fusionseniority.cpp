// Which of two fusion components is the more senior base component: the
// rules are applied in order, the first that decides answers.
#include <array>

#include "ringskeletonkeys.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fusionnames.h"
#include "xqiupac/ringatomtests.h"

namespace XqIUPAC {
namespace {

int Sign(int a, int b) { return a > b ? 1 : a < b ? -1 : 0; }

// The most senior heteroatom rank of the component (lower is more senior).
int BestFusionHeteroRank(XqChem::XqMolBase& mol) {
  int best = 23;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int rank = FusionHeteroRank(atom.GetAtomicNum());
    if (rank < best) best = rank;
  }
  return best;
}

struct HeteroCounts {
  std::array<int, 22> counts{};
  int total = 0;
  int kinds = 0;
};

HeteroCounts CountHeteroatoms(XqChem::XqMolBase& mol) {
  HeteroCounts h;
  for (XqChem::XqAtomBase& atom : XqChem::XqAtomsOf(mol)) {
    const int slot = HeteroCountIndex(atom.GetAtomicNum());
    if (slot < 0) continue;
    if (h.counts[static_cast<std::size_t>(slot)]++ == 0) ++h.kinds;
    ++h.total;
  }
  return h;
}

int RingCount(XqChem::XqMolBase& mol) {
  return static_cast<int>(mol.CountBonds()) - static_cast<int>(mol.CountAtoms()) + 1;
}

}  // namespace

std::string FusionSkeletonKey(const XqChem::XqMolBase& mol, bool bare) {
  XqChem::XqGraphMol copy;
  copy->Copy(mol);
  if (bare)
    MakeBareForm(*copy);
  else
    MakeSaturatedForm(*copy);
  return RingTableKey(*copy);
}

int FusionSeniority(XqChem::XqMolBase& a, XqChem::XqMolBase& b) {
  // 1. A nitrogenous component first, then by the most senior heteroatom.
  const int rankA = BestFusionHeteroRank(a);
  const int rankB = BestFusionHeteroRank(b);
  if (rankA != rankB) return rankA < rankB ? 1 : -1;
  // 2. More rings.
  const int ringsA = RingCount(a);
  const int ringsB = RingCount(b);
  if (ringsA != ringsB) return Sign(ringsA, ringsB);
  // 3. The larger ring (one ring) or the larger rings by the ring sizes table.
  const std::string bareA = FusionSkeletonKey(a, true);
  const std::string bareB = FusionSkeletonKey(b, true);
  if (ringsA == 1) {
    const int sizeA = static_cast<int>(a.CountAtoms());
    const int sizeB = static_cast<int>(b.CountAtoms());
    if (sizeA != sizeB) return Sign(sizeA, sizeB);
  } else {
    const int sizesA = LookupRingSize(bareA.c_str());
    const int sizesB = LookupRingSize(bareB.c_str());
    if (sizesA != 0 && sizesB != 0 && sizesA != sizesB) return Sign(sizesA, sizesB);
  }
  // 4. More heteroatoms, then more of the senior kinds.
  const HeteroCounts countsA = CountHeteroatoms(a);
  const HeteroCounts countsB = CountHeteroatoms(b);
  if (countsA.total != countsB.total) return Sign(countsA.total, countsB.total);
  if (countsA.kinds == countsB.kinds) {
    for (std::size_t i = 0; i < countsA.counts.size(); ++i)
      if (countsA.counts[i] != countsB.counts[i]) return Sign(countsA.counts[i], countsB.counts[i]);
  } else {
    return Sign(countsA.kinds, countsB.kinds);
  }
  // 5. Three or more rings: the fusion priorities of the bare skeletons.
  if (ringsA >= 3 && bareA != bareB) {
    const int pA = LookupFusionPriority1(bareA.c_str());
    const int pB = LookupFusionPriority1(bareB.c_str());
    if (pA != 0 && pB != 0 && pA != pB) return Sign(pA, pB);
  }
  // 6. Heterocycles: the fusion priorities of the saturated forms, lower
  // first.
  if (countsA.total > 0) {
    const std::string satA = FusionSkeletonKey(a, false);
    const std::string satB = FusionSkeletonKey(b, false);
    if (satA != satB) {
      const int pA = LookupFusionPriority2(satA.c_str());
      const int pB = LookupFusionPriority2(satB.c_str());
      if (pA != 0 && pB != 0 && pA != pB) return Sign(pB, pA);
    }
  }
  return 0;
}

}  // namespace XqIUPAC
