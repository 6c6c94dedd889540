// Unlocated groups before a benzene parent named by a trivial word. The
// word fixes its own groups but not the places of the ring left free:
// "hexylresorcinol" is sold as 4-hexylresorcinol, "amylmetacresol" as the
// 6-amyl-m-cresol, and "methyleugenol" is the methyl ether of eugenol,
// while the first free ring place would give 2-hexylresorcinol,
// 2-amyl-m-cresol and a ring methyl; "chloro-p-toluidine" is sold as the
// 2- and as the 3-chloro compound; "chloroanisole", "bromophenetole" and
// "chloroveratrole" are sold as each of their ring isomers too, and so are
// 3- and 4-chloro-o-benzoquinone. On such a phenol, arylamine, aryl ether
// or quinone, where the free places are not alike
// (located prefixes counted), the name fails; where they are
// (methylhydroquinone) or where the group goes to an atom off the ring (an
// amine's nitrogen) it keeps its reading, and so do the parents with
// carbon groups only, whose unlocated prefixes take the lowest free ring
// place (chloro-o-xylene). A
// group that is not a carbon group does not go to the amine's nitrogen
// either: "chloro-p-phenylenediamine" and "nitro-p-phenylenediamine" are
// the ring compounds, and such names fail.
#include "prefixes/trivialringprefixes.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "prefixes/loneunlocatedprefix.h"
#include "prefixes/nitrosoalkyls.h"
#include "prefixes/ringchainether.h"
#include "prefixes/ringcopiesbesidegroups.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether a carbon of ring bears a hydroxy or an amino group, or an ether's
// O or S, or, on a lone six-membered ring, an oxo group: the parent is a
// phenol, an arylamine, an aryl ether or a benzoquinone (cresol, toluidine,
// anisidine, veratrole, o-benzoquinone). The oxo groups of fused parents
// keep the readings their names have by usage (methylchromone).
bool BearsHydroxyOxoAminoOrEther(const std::vector<const XqAtomBase*>& ring) {
  if (RingBearsChainEther(ring)) return true;
  const bool loneSixRing = ring.size() == 6;
  for (const XqAtomBase* atom : ring) {
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      const XqAtomBase& nbr = *bond.GetNbr(atom);
      if (nbr.GetExplicitDegree() != 1) continue;
      if (nbr.GetAtomicNum() == 8 &&
          (nbr.GetImplicitHCount() > 0 || (loneSixRing && bond.GetOrder() == 2)))
        return true;
      if (nbr.GetAtomicNum() == 7 && nbr.GetImplicitHCount() == 2) return true;
    }
  }
  return false;
}

// Whether atom is an NH2 group on a ring carbon.
bool IsRingAmino(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 7 || atom.GetExplicitDegree() != 1 || atom.GetImplicitHCount() != 2)
    return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (!AtomOnRing(nbr)) return false;
  return true;
}

}  // namespace

bool TrivialRingPrefixPlaced(Fragment& parent, const NameScope& scope) {
  // Copies of one group, or several groups, have their own rules.
  const PendingAttachment* unlocated = LoneUnlocatedPrefix(scope);
  if (!unlocated) return true;
  const XqAtomBase* target = FindAtomByLocant(unlocated->locant, &parent, 1, nullptr, 1);
  if (target && IsRingAmino(*target) && unlocated->atom->GetAtomicNum() != 6 &&
      !IsNitrosoNitrogen(*unlocated->atom)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated prefix that is not a carbon group before an arylamine named by a trivial "
        "name: its place on the ring is not named, nor N- for the nitrogen "
        "(2-chloro-p-phenylenediamine)\n");
    return false;
  }
  if (!target || target->GetAtomicNum() != 6 || !AtomOnRing(*target)) return true;
  const std::vector<const XqAtomBase*> ring = RingSystemOf(*target);
  if (!BearsHydroxyOxoAminoOrEther(ring)) return true;
  // Located prefixes on the ring take their places first
  // ("bromo-2,4,6-trimethylanisole" leaves two like places).
  std::vector<LocatedRingGroup> located;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom || IsUnlocatedRole(r->locant)) continue;
      if (r->kind != 1 || r->locant <= Role::SecondDoubleBond) return true;
      const XqAtomBase* place = FindAtomByLocant(r->locant, &parent, 1, nullptr, 1);
      if (place && std::find(ring.begin(), ring.end(), place) != ring.end())
        located.push_back({place, r->atom, 1});
    }
  }
  if (!OneGroupOnRingFitsMoreThanOneWay(ring, 1, located)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on a benzene parent named by a trivial name: its free ring places are "
      "not alike and the name gives none (4-hexylresorcinol, 6-amyl-m-cresol)\n");
  return false;
}

}  // namespace XqIUPAC
