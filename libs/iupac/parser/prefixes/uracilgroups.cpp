// Unlocated groups before uracil and the 2- and 4-thiouracils. The first
// ring atom with a hydrogen is N1, but the uracils named with a halogen,
// nitro or trifluoromethyl group and no locant ("fluorouracil", "Fluoro
// Uracil", "iodouracil", "nitrouracil", "trifluoromethyluracil") are the
// 5-substituted ones, the drugs and bases these names stand for; an
// N-halogen or N-nitro uracil is no compound anyone names so. An amino or
// hydroxy group on a ring nitrogen is no more meant, and on the carbons 5-
// and 6-aminouracil are both in use: such a name gives no place. Nor does
// any other group: a carbon, cyano or alkoxy group sits on N1 in some
// uracils and on C5 or C6 in others, often better known ("methyluracil" is
// sold as 6-methyluracil, thymine is 5-methyluracil, "ethynyluracil" is
// 5-ethynyluracil, "propylthiouracil" is 6-propyl-2-thiouracil). A ring
// joined through a carbon beside its own ring oxygen (oxolan-2-yl, a
// glycosyl ring) is the sugar part of a nucleoside and keeps N1.
#include "prefixes/uracilgroups.h"

#include <initializer_list>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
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

// A ring carbon beside its ring oxygen: the link of a glycosyl or
// oxolan-2-yl group (its hydro prefixes may not be applied yet), not of
// thienyl or pyridyl.
bool IsNucleosideSugarLink(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 6 || !AtomOnRing(atom)) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetAtomicNum() == 8 && AtomOnRing(nbr)) return true;
  return false;
}

}  // namespace

bool PlaceUnlocatedOnUracil(TokenCode word, const Fragment& ring, NameScope& scope) {
  if (word != Word::URACIL && word != Word::_2_THIOURACIL && word != Word::_4_THIOURACIL)
    return true;
  if (scope.count != 0) return true;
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
  if (IsNucleosideSugarLink(atom)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated group before uracil names no place: write its locant (1-methyluracil, "
      "5-methyluracil, 6-methyluracil)\n");
  return false;
}

}  // namespace XqIUPAC
