// Unlocated groups before uracil. The first ring atom with a hydrogen is
// N1, but the uracils named with a halogen, nitro or trifluoromethyl group
// and no locant ("fluorouracil", "Fluoro Uracil", "iodouracil",
// "nitrouracil", "trifluoromethyluracil") are the 5-substituted ones, the
// drugs and bases these names stand for; an N-halogen or N-nitro uracil is
// no compound anyone names so. An amino or hydroxy group on a ring nitrogen
// is no more meant, and on the carbons 5- and 6-aminouracil are both in
// use: such a name gives no place. Carbon groups keep the first place.
#include "prefixes/uracilgroups.h"

#include <initializer_list>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A nitro group: N with its two oxygens and nothing else.
bool IsNitroGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetExplicitDegree() != 2) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 8 || nbr.GetExplicitDegree() != 1) return false;
  return true;
}

// CF3: a carbon with three fluorines and nothing else.
bool IsTrifluoromethylGroup(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || atom.GetExplicitDegree() != 3) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() != 9) return false;
  return true;
}

// An NH2 or OH group on its own.
bool IsAminoOrHydroxyGroup(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  return (z == 7 || z == 8) && atom.GetExplicitDegree() == 0 && atom.GetImplicitHCount() > 0 &&
         atom.GetFormalCharge() == 0;
}

}  // namespace

bool PlaceUnlocatedOnUracil(TokenCode word, const Fragment& ring, NameScope& scope) {
  if (word != Word::URACIL || scope.count != 0) return true;
  PendingAttachment* group = nullptr;
  for (PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return true;  // hydro prefixes change the ring
      if (!IsUnlocatedRole(r->locant)) continue;
      if (group || r->kind != 1 || r->locant != Role::FirstWithHydrogens) return true;
      group = r;
    }
  }
  if (!group) return true;
  const XqAtomBase& atom = *group->atom;
  if (IsHalogenPrefixAtom(atom) || IsNitroGroup(atom) || IsTrifluoromethylGroup(atom)) {
    const XqAtomBase* c5 = ring.GetAtom(NumericLocant(5));
    if (c5 && c5->GetAtomicNum() == 6 && c5->GetImplicitHCount() > 0)
      group->locant = NumericLocant(5);
    return true;
  }
  if (IsAminoOrHydroxyGroup(atom)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "An unlocated amino or hydroxy group before uracil names no place: write its locant "
        "(5-aminouracil, 6-aminouracil)\n");
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
