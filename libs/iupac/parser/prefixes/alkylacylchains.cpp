// Dimethylbutanoic acid is 2,2-, 2,3- or 3,3-dimethylbutanoic acid: two or
// more unlocated copies of one alkyl group on a bare saturated chain that
// ends in an acid, amide, aldehyde or nitrile carbon give no positions
// where two or more of the chain's carbons can take the group without
// making a longer chain. Where one carbon alone can (dimethylpropanoic
// acid, diethylbutanoic acid) the reading stays, as do the "-ate" anions,
// the amides and the diacids, whose groups other rules weigh.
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

}  // namespace

unsigned UnlocatedAlkylsOnAcylChain(const Fragment& fragment, const PendingAttachment* list,
                                    const XqAtomBase* excluded) {
  if (excluded) return 0;  // a substituent keeps its reading
  // Nothing but unlocated copies of one alkyl group.
  unsigned count = 0;
  unsigned length = 0;
  unsigned size = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return 0;
      continue;
    }
    if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return 0;
    unsigned atoms = 0;
    const unsigned l = GroupLength(*r->atom, nullptr, atoms);
    if (l == 0 || (count != 0 && (l != length || atoms != size))) return 0;
    length = l;
    size = atoms;
    ++count;
  }
  if (count < 2) return 0;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons, true)) return 0;
  // An unbranched saturated chain; its distance from an acyl end, counted
  // from the carbon next to it.
  std::vector<const XqAtomBase*> chain;
  unsigned acylEnds = 0;
  const XqAtomBase* start = nullptr;
  for (const XqAtomBase* atom : carbons) {
    if (IsAcylEnd(*atom)) continue;
    unsigned inChain = 0;
    for (const XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (b.GetOrder() != 1 || nbr->GetAtomicNum() != 6) return 0;
      if (IsAcylEnd(*nbr)) {
        if (IsOtherRuleEnd(*nbr)) return 0;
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
  // A chain between two acid ends is left to the one-word esters of the
  // diacids ("diethylsuccinate"), read once the anion reads.
  if (!start || acylEnds != 1) return 0;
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
