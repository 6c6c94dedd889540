// "Acetylmethylcholine" is the old name of methacholine
// (acetyl-beta-methylcholine): the acetyl on choline's oxygen and the methyl
// on the carbon that carries it. Read word by word, "acetylmethyl" is one group,
// 2-oxopropyl, which would go to the oxygen and give an ether no one means;
// the acetyl and the methyl as two groups leave the methyl's carbon
// unnamed. The name fails, with the names that say which.
// Any other carbon group without a locant fails too: an acyl group is the
// ester its name means (acetylcholine), but "methylcholine" may put the
// methyl on the oxygen or on either carbon (beta-methylcholine is the cation
// of methacholine), and the name does not say which.
#include "prefixes/cholinegroups.h"

#include <initializer_list>

#include "xqchem/xqatompred.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// A carbonyl carbon: a double bond to oxygen.
bool IsOxoCarbon(const XqChem::XqAtomBase& atom) {
  return atom.GetAtomicNum() == 6 && XqChem::XqHasDoubleBondToOxygen(atom);
}

// A methyl group with an acyl group on it (acetylmethyl, benzoylmethyl):
// a CH2 whose one bond goes to a carbonyl carbon.
bool IsAcylmethylGroup(const XqChem::XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetExplicitDegree() != 1 || atom.GetImplicitHCount() < 2) {
    return false;
  }
  for (const XqChem::XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (IsOxoCarbon(nbr)) return true;
  return false;
}

}  // namespace

bool CholineGroupsNamed(const NameScope& scope) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || r->locant != Role::FirstWithHydrogens) continue;
      if (!IsAcylmethylGroup(*r->atom)) {
        if (r->atom->GetAtomicNum() != 6 || IsOxoCarbon(*r->atom)) continue;
        XqSystem::XqGlobalErrorHandler.Warning(
            "Unlocated alkyl groups on the chain: their positions are not defined\n");
        return false;
      }
      XqSystem::XqGlobalErrorHandler.Warning(
          "An acyl group run together with methyl before choline names methacholine "
          "(acetyl-beta-methylcholine) by usage and an acylmethyl ether of choline by its words: "
          "name the compound ((2-acetyloxypropyl)trimethylazanium)\n");
      return false;
    }
  }
  return true;
}

}  // namespace XqIUPAC
