// The group word before a diamide word: one group on one of the two amide
// nitrogens where both halves are alike, else a failure that names the
// choice.
#include "prefixes/diamidegroupword.h"

#include <algorithm>
#include <array>
#include <vector>

#include "prefixes/amidegroupword.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The acyl carbon of a primary amide's NH2 (not of a urea, whose nitrogens
// share the groups out, nor of a sulfonamide).
const XqAtomBase* PrimaryAmideCarbon(const XqAtomBase* n) {
  if (!n || n->GetImplicitHCount() != 2) return nullptr;
  const XqAtomBase* acyl = AmideAtomOf(*n, nullptr);
  return acyl && acyl->GetAtomicNum() == 6 ? acyl : nullptr;
}

// The atoms met layer by layer from start, each layer as the sorted list of
// its atoms' element, bonds, hydrogens and bond order sum: two nitrogens
// with the same layers are alike for the diamides that stems name.
using AtomKey = std::array<unsigned, 4>;
std::vector<std::vector<AtomKey>> AmideLayers(const XqAtomBase* start) {
  std::vector<std::vector<AtomKey>> layers;
  std::vector<const XqAtomBase*> seen{start};
  std::vector<const XqAtomBase*> layer{start};
  while (!layer.empty()) {
    std::vector<AtomKey> keys;
    std::vector<const XqAtomBase*> next;
    for (const XqAtomBase* atom : layer) {
      unsigned orders = 0;
      for (const XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
        orders += bond.IsAromatic() ? 3 : 2 * bond.GetOrder();
        const XqAtomBase* nbr = bond.GetNbr(atom);
        if (std::find(seen.begin(), seen.end(), nbr) != seen.end()) continue;
        seen.push_back(nbr);
        next.push_back(nbr);
      }
      keys.push_back(
          {atom->GetAtomicNum(), atom->GetExplicitDegree(), atom->GetImplicitHCount(), orders});
    }
    std::sort(keys.begin(), keys.end());
    layers.push_back(std::move(keys));
    layer = std::move(next);
  }
  return layers;
}

}  // namespace

bool GroupWordBeforeDiamidePlaced(const Fragment& parent, PendingAttachment* resolved,
                                  PendingAttachment* word) {
  const XqAtomBase* first = word ? PrimaryAmideCarbon(parent.m_nAtom) : nullptr;
  const XqAtomBase* second = first ? PrimaryAmideCarbon(parent.m_nPrimeAtom) : nullptr;
  if (!second || second == first) return true;
  unsigned groups = 0;
  for (const PendingAttachment* r = word; r; r = r->next) {
    if (!r->atom || r->atom->GetAtomicNum() != 6 || r->kind != 1 || !IsUnlocatedRole(r->locant) ||
        r->alternative || r->atom->GetFormalCharge() != 0)
      return true;
    ++groups;
  }
  // The parent's own prefixes come before the word's records.
  const bool bare = resolved == word;
  if (groups == 1 && bare && AmideLayers(parent.m_nAtom) == AmideLayers(parent.m_nPrimeAtom)) {
    word->locant = kFirstAttachment;
    return true;
  }
  XqSystem::XqGlobalErrorHandler.Warning(
      "A group word before a diamide: which of its nitrogens the groups take is not named "
      "(write N-ethylsuccinamide, N,N-diethylsuccinamide or N,N'-diethylsuccinamide)\n");
  return false;
}

}  // namespace XqIUPAC
