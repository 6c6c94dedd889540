// Dichloropentan-3-one may be 1,1-, 1,2- or 1,5-dichloro, hexafluorobutanone
// 1,1,1,3,3,4- as well as 1,1,1,3,4,4-hexafluoro: unlocated copies of one
// halogen on an open-chain ketone of four or more carbons give no positions
// unless they fill every place. The copies that make the one trifluoromethyl
// at the chain end nearer the carbonyl (trifluorobutanone,
// trifluoropentan-3-one) are bonded before this test, and
// the three-carbon acetone keeps its readings by usage (dichloroacetone is
// 1,3, tetrafluoroacetone 1,1,3,3).
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

bool IsDoubleBondedHetero(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return z == 8 || z == 16 || z == 7;
}

// A located =O, =S or =N group of the list that a chain carbon is still to
// take (the ketone of trifluoropentan-3-one).
bool IsPendingKetone(const PendingAttachment& r) {
  if (!r.atom || r.kind != 2 || r.locant <= Role::EveryPosition) return false;
  return IsDoubleBondedHetero(*r.atom);
}

}  // namespace

unsigned UnlocatedHalogensOnKetone(const Fragment& fragment, const PendingAttachment* list,
                                   const XqAtomBase* excluded) {
  if (excluded) return 0;  // a substituent (trifluorooxobutyl) keeps its reading
  // Nothing but unlocated copies of one halogen and the ketone groups.
  unsigned count = 0;
  unsigned element = 0;
  bool ketone = false;
  unsigned pendingHydrogens = 0;  // the hydrogens the waiting ketones replace
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return 0;
      continue;
    }
    if (IsPendingKetone(*r)) {
      ketone = true;
      pendingHydrogens += 2;
      continue;
    }
    if (r->kind != 1 || r->locant != Role::MostHydrogens || !IsHalogenPrefixAtom(*r->atom))
      return 0;
    if (element != 0 && element != r->atom->GetAtomicNum()) return 0;
    element = r->atom->GetAtomicNum();
    ++count;
  }
  if (count < 2) return 0;
  // A saturated open chain of carbons; its only other atoms are the =O, =S
  // or =N of ketones, each on a carbon between two chain carbons.
  std::vector<const XqAtomBase*> carbons;
  if (!ParentCarbonsOffRing(fragment, carbons, true) || carbons.size() < 4) return 0;
  unsigned places = 0;
  for (const XqAtomBase* atom : carbons) {
    unsigned chainBonds = 0;
    bool carbonyl = false;
    for (const XqChem::XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (std::find(carbons.begin(), carbons.end(), nbr) != carbons.end()) {
        if (b.GetOrder() != 1) return 0;
        ++chainBonds;
      } else if (b.GetOrder() == 2 && IsDoubleBondedHetero(*nbr)) {
        carbonyl = true;
      } else {
        return 0;
      }
    }
    if (carbonyl && chainBonds != 2) return 0;  // an aldehyde or acid end
    ketone = ketone || carbonyl;
    places += atom->GetImplicitHCount();
  }
  if (!ketone || places < pendingHydrogens) return 0;
  return places - pendingHydrogens > count ? count : 0;
}

}  // namespace XqIUPAC
