// Dimethylbutanoic acid is 2,2-, 2,3- or 3,3-dimethylbutanoic acid: two or
// more unlocated copies of one alkyl group on a bare saturated chain that
// ends in an acid, amide, aldehyde or nitrile carbon give no positions
// where two or more of the chain's carbons can take the group without
// making a longer chain. Where one carbon alone can (dimethylpropanoic
// acid, diethylbutanoic acid) the reading stays, as do the "-ate" anions
// and the amides, whose groups other rules weigh. Between the two acyl ends
// of a diacid (dimethylsuccinic acid, its esters, amides and anhydride) no
// group lengthens the chain: the copies fail where they fit it more than
// one way, and stay where they fit one way (dimethylmalonic acid).
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// An end whose groups are weighed by other rules after this test: an
// "-ate" anion, whose groups may be its one-word ester groups
// ("dimethylbutanoate"), and an amide, whose nitrogen takes unlocated
// alkyls ("dimethylbutyramide").
bool IsOtherRuleEnd(const XqAtomBase& atom) {
  for (const XqBondBase& b : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = b.GetNbr(&atom);
    if (nbr->GetFormalCharge() < 0) return true;
    if (nbr->GetAtomicNum() == 7 && b.GetOrder() == 1) return true;
  }
  return false;
}

// The longest carbon path from atom, in atoms, of a saturated open-chain
// carbon group not yet bonded to its parent; atoms counts its carbons. Zero
// where the group is anything else.
unsigned GroupLength(const XqAtomBase& atom, const XqAtomBase* from, unsigned& atoms) {
  if (atom.GetAtomicNum() != 6 || atom.GetFormalCharge() != 0 || ++atoms > 20) return 0;
  unsigned longest = 1;
  for (const XqBondBase& b : XqChem::XqBondsOf(atom)) {
    const XqAtomBase* nbr = b.GetNbr(&atom);
    if (nbr == from) continue;
    if (b.GetOrder() != 1 || b.IsAromatic()) return 0;
    const unsigned sub = GroupLength(*nbr, &atom, atoms);
    if (sub == 0) return 0;
    longest = std::max(longest, sub + 1);
  }
  return longest;
}

// The atom count and summed atomic numbers of a group not yet bonded to its
// parent, to tell copies of one group (two phenyls) from unlike ones.
unsigned GroupSignature(const XqAtomBase& atom) {
  std::vector<const XqAtomBase*> seen{&atom};
  unsigned sum = 0;
  for (size_t i = 0; i < seen.size() && seen.size() <= 40; ++i) {
    sum += seen[i]->GetAtomicNum();
    for (const XqBondBase& b : XqChem::XqBondsOf(*seen[i])) {
      const XqAtomBase* nbr = b.GetNbr(seen[i]);
      if (std::find(seen.begin(), seen.end(), nbr) == seen.end()) seen.push_back(nbr);
    }
  }
  return seen.size() > 40 ? 0 : static_cast<unsigned>(seen.size()) * 1000 + sum;
}

// The carbons of a diacid stem's chain closed into a ring by its ending
// (the anhydride, the imide, the anil), whose acyl carbon stem is: the
// fragment's uncharged carbons, ring atoms among them.
bool StemCarbonsOnRing(const Fragment& fragment, const XqAtomBase* stem,
                       std::vector<const XqAtomBase*>& carbons) {
  carbons.clear();
  bool ours = false;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || atom->GetAtomicNum() != 6) continue;
    if (atom->GetFormalCharge() != 0) return false;
    ours = ours || atom == stem;
    if (std::find(carbons.begin(), carbons.end(), atom) == carbons.end()) carbons.push_back(atom);
  }
  return ours;
}

// True where the chain reads alike from either acyl end: its hydrogens and
// the atoms on its two end carbons match, so positions p and n + 1 - p are
// one place (succinic acid and its anhydride, not succinamic acid).
bool MirrorChain(const std::vector<const XqAtomBase*>& order) {
  const size_t n = order.size();
  for (size_t i = 0; i < n; ++i) {
    if (order[i]->GetImplicitHCount() != order[n - 1 - i]->GetImplicitHCount()) return false;
  }
  auto endKey = [](const XqAtomBase& chainEnd, const XqAtomBase* inside) {
    unsigned key = 0;
    for (const XqBondBase& b : XqChem::XqBondsOf(chainEnd)) {
      const XqAtomBase* acyl = b.GetNbr(&chainEnd);
      if (acyl == inside || !IsAcylEnd(*acyl)) continue;
      for (const XqBondBase& g : XqChem::XqBondsOf(*acyl)) {
        const XqAtomBase* nbr = g.GetNbr(acyl);
        if (nbr == &chainEnd) continue;
        key += (nbr->GetAtomicNum() * 8 + g.GetOrder()) * 16 + nbr->GetImplicitHCount() +
               (nbr->GetFormalCharge() < 0 ? 1000 : 0);
      }
    }
    return key;
  };
  if (n == 1) return true;
  return endKey(*order.front(), order[1]) == endKey(*order.back(), order[n - 2]);
}

// The number of ways, counted up to 3, that count alike groups fit on the
// chain's hydrogens, a way and its mirror image counted once on a mirror
// chain.
unsigned ArrangementsOnChain(const std::vector<const XqAtomBase*>& order, unsigned count,
                             bool mirror) {
  const unsigned n = static_cast<unsigned>(order.size());
  std::vector<unsigned> room(n);
  for (unsigned i = 0; i < n; ++i) room[i] = order[i]->GetImplicitHCount();
  std::vector<std::vector<unsigned>> found;
  std::vector<unsigned> taken(n, 0);
  auto walk = [&](auto& self, unsigned from, unsigned left) -> void {
    if (found.size() >= 3) return;
    if (left == 0) {
      std::vector<unsigned> mirrored(taken.rbegin(), taken.rend());
      for (const auto& f : found)
        if (f == taken || (mirror && f == mirrored)) return;
      found.push_back(taken);
      return;
    }
    for (unsigned p = from; p < n; ++p) {
      if (taken[p] == room[p]) continue;
      ++taken[p];
      self(self, p, left - 1);
      --taken[p];
    }
  };
  walk(walk, 0, count);
  return static_cast<unsigned>(found.size());
}

}  // namespace

unsigned UnlocatedAlkylsOnAcylChain(const Fragment& fragment, const PendingAttachment* list,
                                    const XqAtomBase* excluded, const XqAtomBase* diacidStem,
                                    bool loneAnion) {
  if (excluded) return 0;  // a substituent keeps its reading
  // Nothing but unlocated copies of one alkyl group.
  unsigned count = 0;
  unsigned length = 0;
  unsigned size = 0;
  bool otherGroup = false;  // copies of a carbon group other than alkyl
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return 0;
      continue;
    }
    if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return 0;
    unsigned atoms = 0;
    unsigned l = GroupLength(*r->atom, nullptr, atoms);
    if (l == 0 && r->atom->GetAtomicNum() == 6 && r->atom->GetFormalCharge() == 0) {
      otherGroup = true;
      l = 1;
      atoms = GroupSignature(*r->atom);
      if (atoms == 0) return 0;
    }
    if (l == 0 || (count != 0 && (l != length || atoms != size))) return 0;
    length = l;
    size = atoms;
    ++count;
  }
  if (count < 2) return 0;
  std::vector<const XqAtomBase*> carbons;
  const bool cyclic = !ParentCarbonsOffRing(fragment, carbons, true);
  if (cyclic && !StemCarbonsOnRing(fragment, diacidStem, carbons)) return 0;
  // An unbranched saturated chain; its distance from an acyl end, counted
  // from the carbon next to it.
  std::vector<const XqAtomBase*> chain;
  unsigned acylEnds = 0;
  bool otherRuleEnd = false;
  const XqAtomBase* start = nullptr;
  for (const XqAtomBase* atom : carbons) {
    if (IsAcylEnd(*atom)) continue;
    unsigned inChain = 0;
    for (const XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (b.GetOrder() != 1 || nbr->GetAtomicNum() != 6) return 0;
      if (IsAcylEnd(*nbr)) {
        otherRuleEnd = otherRuleEnd || IsOtherRuleEnd(*nbr);
        ++acylEnds;
        if (!start) start = atom;
      } else if (std::find(carbons.begin(), carbons.end(), nbr) == carbons.end()) {
        return 0;
      } else {
        ++inChain;
      }
    }
    if (inChain > 2) return 0;
    chain.push_back(atom);
  }
  if (!start || acylEnds == 0 || acylEnds > 2) return 0;
  if (otherGroup && acylEnds != 2) return 0;
  if (acylEnds == 1 ? otherRuleEnd || cyclic : loneAnion) return 0;
  // Walk the chain from the acyl end: position p (1 the carbon beside it).
  std::vector<const XqAtomBase*> order{start};
  while (order.size() < chain.size()) {
    const XqAtomBase* last = order.back();
    const XqAtomBase* next = nullptr;
    for (const XqBondBase& b : XqChem::XqBondsOf(*last)) {
      const XqAtomBase* nbr = b.GetNbr(last);
      if (std::find(chain.begin(), chain.end(), nbr) != chain.end() &&
          std::find(order.begin(), order.end(), nbr) == order.end()) {
        next = nbr;
      }
    }
    if (!next) return 0;
    order.push_back(next);
  }
  // Between two acyl ends (dimethylsuccinic acid, dimethylglutaric
  // anhydride) the chain holds both ends, so no group lengthens it: the
  // copies fail where they fit more than one way (dimethylmalonic acid and
  // tetramethylsuccinic acid fit one).
  if (acylEnds == 2) return ArrangementsOnChain(order, count, MirrorChain(order)) >= 2 ? count : 0;
  // A group at p makes a longer chain where fewer carbons than its own
  // length lie beyond p.
  const unsigned n = static_cast<unsigned>(order.size());
  unsigned open = 0;
  for (unsigned p = 1; p <= n; ++p) {
    if (order[p - 1]->GetImplicitHCount() == 0) continue;
    if (n - p < length) continue;
    ++open;
  }
  return open >= 2 ? count : 0;
}

}  // namespace XqIUPAC
