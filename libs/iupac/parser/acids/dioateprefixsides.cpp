// Unlocated prefixes on the chain of a diacid's anion word whose ester
// groups make its two acid groups differ.
#include "acids/dioateprefixsides.h"

#include "salts/estersidechoice.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The group bonded to an acid oxygen besides its acyl carbon; null for none.
XqAtomBase* GroupOnOxygen(XqAtomBase& oxygen, const XqAtomBase& acyl) {
  for (XqAtomBase& nbr : XqChem::XqNbrsOf(oxygen))
    if (&nbr != &acyl) return &nbr;
  return nullptr;
}

}  // namespace

bool UnlocatedChainPrefixWaiting(const PendingAttachment* list) {
  for (const PendingAttachment* r = list; r; r = r->next)
    if (r->atom && r->kind >= 1 && r->kind <= 3 && IsUnlocatedRole(r->locant)) return true;
  return false;
}

bool UnlocatedPrefixBesideEsterSidesNamed(XqChem::XqMolBase& mol, const XqAtomBase& acyl1,
                                          XqAtomBase& oxygen1, const XqAtomBase& acyl2,
                                          XqAtomBase& oxygen2) {
  XqAtomBase* group1 = GroupOnOxygen(oxygen1, acyl1);
  XqAtomBase* group2 = GroupOnOxygen(oxygen2, acyl2);
  if (!group1 && !group2 && oxygen1.GetFormalCharge() == oxygen2.GetFormalCharge() &&
      oxygen1.GetImplicitHCount() == oxygen2.GetImplicitHCount())
    return true;
  if (EsterSidesAlike(mol, oxygen1, group1, oxygen2, group2)) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "Unlocated prefix on the chain of a dicarboxylic acid whose ester groups make its acid "
      "groups differ: its position beside them is not named (1-methyl hydrogen "
      "2-hydroxybutanedioate)\n");
  return false;
}

}  // namespace XqIUPAC
