// The ester group of an acid's anion oxygen is bonded through carbon or
// another atom that forms esters (silicon, tin, boron, a ring nitrogen as in
// the succinimidyl esters); a bare halogen, oxygen or open-chain nitrogen
// group before the anion word is a prefix the reading has misplaced.
#include "prefixes/anionestergroups.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool IsAcidOxygen(const XqAtomBase& atom) {
  if (atom.GetAtomicNum() != 8 || atom.GetExplicitDegree() != 1) return false;
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom))
    if (nbr.GetFormalCharge() > 0) return false;
  return true;
}

namespace {

// The acid oxygen hangs on the centre of an inorganic oxoanion (sulfate,
// phosphate): every other neighbour of the centre is an oxygen. A halo
// prefix there names the acid's halide (fluorophosphate), which the reading
// moves onto the centre afterwards.
bool OnInorganicOxoCentre(const XqAtomBase& oxygen) {
  for (XqAtomBase& centre : XqChem::XqNbrsOf(oxygen)) {
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(centre))
      if (&nbr != &oxygen && nbr.GetAtomicNum() != 8) return false;
    return true;
  }
  return false;
}

bool IsIminoNitrogen(const XqAtomBase& atom) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(atom)) {
    const XqChem::XqBondBase* bond = atom.GetBond(&nbr);
    if (bond && bond->GetOrder() == 2 && nbr.GetAtomicNum() == 6) return true;
  }
  return false;
}

}  // namespace

bool IsHeteroEsterGroup(const XqAtomBase& group, const XqAtomBase& site) {
  // A bare halogen; a hypervalent iodanyl group does form esters
  // ([acetoxy(phenyl)-lambda3-iodanyl] acetate).
  if (group.IsHalogen()) return IsHalogenPrefixAtom(group) && !OnInorganicOxoCentre(site);
  switch (group.GetAtomicNum()) {
    case 8: return true;
    case 7:
      // A ring nitrogen (succinimidyl) or an imino nitrogen (the oxime
      // esters of carbamic acid) does form esters.
      return !AtomOnRing(group) && !IsIminoNitrogen(group);
    default: return false;
  }
}

bool WaitingBareHalogen(const NameScope& scope, unsigned wordStart) {
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (r->atom && r->atom->GetIndex() < wordStart && IsUnlocatedRole(r->locant) &&
          IsHalogenPrefixAtom(*r->atom))
        return true;
    }
  }
  return false;
}

bool RefuseHeteroEsterGroup() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "A group on halogen, oxygen or nitrogen written before an ester or anion word names no "
      "ester group: write it with the group it belongs to or with its locant (2-chloroethyl "
      "acetate, ethyl 2-chloroacetate)\n");
  return false;
}

}  // namespace XqIUPAC
