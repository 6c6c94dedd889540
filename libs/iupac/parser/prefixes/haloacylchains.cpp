// Dichloropropanoic acid is sold as the 2,2- (dalapon) and the 2,3-isomer,
// dichlorobutanoic acid as 2,2-, 2,3-, 2,4-, 3,4- and others: unlocated
// copies of one halogen on a chain that ends in an acid, amide,
// aldehyde or nitrile carbon give no positions where two or more of the
// chain's carbons are open. A chain with one open carbon (dichloroacetic
// acid) and the trihalomethyl copies bonded before this test
// (trifluoropropanoic acid) keep their readings.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool IsAcylEnd(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetImplicitHCount() > 1) return false;
  unsigned carbons = 0;
  bool multiple = false;
  for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(atom)) {
    if (b.GetNbr(&atom)->GetAtomicNum() == 6) {
      ++carbons;
    } else if (b.GetOrder() >= 2) {
      multiple = true;
    }
  }
  return multiple && carbons <= 1;
}

unsigned UnlocatedHalogensOnAcylChain(const Fragment& fragment, const PendingAttachment* list,
                                      const XqAtomBase* excluded) {
  if (excluded) return 0;  // a substituent (dichloropropanoyl) keeps its reading
  // Nothing but unlocated copies of one halogen.
  unsigned count = 0;
  unsigned element = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return 0;
      continue;
    }
    const bool unlocated = r->locant == Role::FirstWithHydrogens ||
                           r->locant == Role::LastWithHydrogens || r->locant == Role::MostHydrogens;
    if (r->kind != 1 || !unlocated || !IsHalogenPrefixAtom(*r->atom)) return 0;
    if (element != 0 && element != r->atom->GetAtomicNum()) return 0;
    element = r->atom->GetAtomicNum();
    ++count;
  }
  if (count < 2) return 0;
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons, true)) return 0;
  // A chain of carbons, single or double bonded, one end of it (inside or
  // outside the searched atoms) the acyl carbon.
  bool acyl = false;
  unsigned open = 0;
  unsigned places = 0;
  for (const XqAtomBase* atom : carbons) {
    if (IsAcylEnd(*atom)) {
      acyl = true;
      continue;
    }
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      // A C=C of the chain opens its carbons as a single bond does
      // ("dichloroacrylic acid": 2,3 or 3,3).
      if (nbr->GetAtomicNum() != 6 || b.GetOrder() > 2) return 0;
      if (IsAcylEnd(*nbr)) {
        acyl = true;
      } else if (std::find(carbons.begin(), carbons.end(), nbr) == carbons.end()) {
        return 0;
      }
    }
    if (atom->GetImplicitHCount() > 0) ++open;
    places += atom->GetImplicitHCount();
  }
  return acyl && open >= 2 && places > count ? count : 0;
}

}  // namespace XqIUPAC
