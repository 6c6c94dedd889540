// Unlocated copies of an acyl or nitrile carbon group on a bare chain take
// the carbons with most hydrogens, as the copies of a small prefix do.
#include "prefixes/chaincarbongroupcopies.h"

#include <algorithm>
#include <vector>

#include "prefixes/chaincopyways.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/alcoholesters.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether the parent's carbons are bonded to one another alone: a chain
// with a group of its own (the amino and acid groups of glycine) has other
// places and rules.
bool BareCarbons(const Fragment& fragment) {
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons)) return false;
  for (const XqAtomBase* carbon : carbons) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*carbon))
      if (std::find(carbons.begin(), carbons.end(), &nbr) == carbons.end()) return false;
  }
  return true;
}

}  // namespace

bool IsChainEndingCarbon(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || AtomOnRing(atom)) return false;
  if (IsAcylCarbon(atom)) return true;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() == 3 && bond.GetNbr(&atom)->GetAtomicNum() == 7) return true;
  return false;
}

ChainCarbonGroupCopies SpreadCarbonGroupCopiesOnChain(const Fragment& fragment,
                                                      PendingAttachment* list,
                                                      const XqAtomBase* excluded) {
  // A substituent (diacetylethyl) places them by its own rules.
  if (excluded || !list) return ChainCarbonGroupCopies::NotCopies;
  unsigned copies = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    const bool unlocated =
        r->locant == Role::FirstWithHydrogens || r->locant == Role::MostHydrogens;
    if (!r->atom || r->kind != 1 || !unlocated || !r->multiplied || r->suffixCopy ||
        r->copies != list->copies || !IsChainEndingCarbon(*r->atom)) {
      return ChainCarbonGroupCopies::NotCopies;
    }
    ++copies;
  }
  // One multiplied group's copies, all of them.
  if (copies < 2 || copies != list->copies) return ChainCarbonGroupCopies::NotCopies;
  if (!BareCarbons(fragment)) return ChainCarbonGroupCopies::NotCopies;
  const unsigned ways = CopyArrangementsOnChain(fragment, copies, CopySpread::MostHydrogensFirst);
  if (ways == 0) return ChainCarbonGroupCopies::NotCopies;
  if (ways > 1) return ChainCarbonGroupCopies::Open;
  for (PendingAttachment* r = list; r; r = r->next) r->locant = Role::MostHydrogens;
  return ChainCarbonGroupCopies::Spread;
}

}  // namespace XqIUPAC
