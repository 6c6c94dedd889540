// Unlocated copies of a multiplied suffix group on an open chain
// ("ethanedicarboxylic acid", "propanetricarbonitrile"): taken one after
// another by the first free hydrogens they would all pile onto the first
// carbon, a compound the name does not name. Where the chain's hydrogens
// take the copies in one arrangement only (methanetricarboxylic acid,
// ethanehexacarboxylic acid, ethenetetracarbonitrile) the name is whole;
// where they take them in more ("ethanetetracarboxylic acid": 1,1,1,2 or
// 1,1,2,2) the name gives no positions. Copies bonded through another atom
// beside prefixes are left to the placement of the prefixes; copies of a
// carbon group stay as open beside them ("hydroxyethanedicarboxylic acid"
// is malic acid as well as the 1,1 and 2,2 acids).
#include "prefixes/chaincopyways.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool UnlocatedSuffixCopiesFitMoreThanOneWay(const Fragment& fragment,
                                            const PendingAttachment* list,
                                            const XqAtomBase* excluded) {
  if (excluded) return false;
  unsigned copies = 0;
  bool prefixes = false;
  const XqAtomBase* group = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) continue;
    if (!r->suffixCopy) {
      prefixes = true;
      continue;
    }
    if (r->locant != Role::FirstWithHydrogens) return false;
    ++copies;
    group = r->atom;
  }
  if (copies < 2) return false;
  // Prefixes beside copies bonded through another atom keep the placement
  // they have ("1-hydroxyethanediphosphonic acid", etidronic acid, reads
  // 1,1).
  if (prefixes && group->GetAtomicNum() != 6) return false;
  // An OH, SH or NH2 has its own rules (ethanediol, glycerol), and two groups
  // bonded through O, N or S take one carbon each of ethane
  // (ethanedisulfonic acid).
  if (group->GetExplicitDegree() == 0) return false;
  const unsigned z = group->GetAtomicNum();
  if (copies == 2 && (z == 7 || z == 8 || z == 16)) return false;
  return CopyArrangementsOnChain(fragment, copies, CopySpread::AnyPlaces) > 1;
}

}  // namespace XqIUPAC
