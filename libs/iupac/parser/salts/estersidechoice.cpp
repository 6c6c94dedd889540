// Ester groups named without locants before "ester" on an acid of two acid
// groups: "succinic acid monomethyl ester" is one molecule, "itaconic acid
// monomethyl ester" two (the methyl on the acid group at C1 or at C4), as
// "monomethyl itaconate" is. The groups are exchanged between the two acid
// oxygens and the molecules compared.
#include "salts/estersidechoice.h"

#include <string>

#include "loop/settledsmiles.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

XqChem::XqBondBase* BondBetween(XqAtomBase& atom, const XqAtomBase* other) {
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetNbr(&atom) == other) return &bond;
  return nullptr;
}

// Moves the groups over to the other oxygen; each oxygen's hydrogen and
// charge (the anion's) go with the place its group leaves or takes.
void ExchangeGroups(XqMolBase& mol, XqAtomBase& first, XqAtomBase* firstGroup, XqAtomBase& second,
                    XqAtomBase* secondGroup) {
  if (firstGroup) mol.DeleteBond(BondBetween(first, firstGroup));
  if (secondGroup) mol.DeleteBond(BondBetween(second, secondGroup));
  if (firstGroup) mol.NewBond(&second, firstGroup, 1);
  if (secondGroup) mol.NewBond(&first, secondGroup, 1);
  const unsigned hydrogens = first.GetImplicitHCount();
  first.SetImplicitHCount(second.GetImplicitHCount());
  second.SetImplicitHCount(hydrogens);
  const int charge = first.GetFormalCharge();
  first.SetFormalCharge(second.GetFormalCharge());
  second.SetFormalCharge(charge);
}

}  // namespace

bool EsterSidesAlike(XqMolBase& mol, XqAtomBase& first, XqAtomBase* firstGroup, XqAtomBase& second,
                     XqAtomBase* secondGroup) {
  if (firstGroup == secondGroup) return true;
  if ((firstGroup && !BondBetween(first, firstGroup)) ||
      (secondGroup && !BondBetween(second, secondGroup))) {
    return true;
  }
  const std::string asRead = SettledCanonicalSmiles(mol);
  ExchangeGroups(mol, first, firstGroup, second, secondGroup);
  const bool alike = SettledCanonicalSmiles(mol) == asRead;
  ExchangeGroups(mol, second, firstGroup, first, secondGroup);
  return alike || asRead.empty();
}

bool EsterSidesNamed(XqMolBase& mol, XqAtomBase& first, XqAtomBase* firstGroup, XqAtomBase& second,
                     XqAtomBase* secondGroup) {
  if (EsterSidesAlike(mol, first, firstGroup, second, secondGroup)) return true;
  if (firstGroup && secondGroup) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Two groups before \"ester\" on an acid whose acid groups differ: which acid group "
        "carries which group is not named: give each group its acid group's locant "
        "(itaconic acid 1-ethyl 4-methyl ester)\n");
  } else {
    WarnOneEsterGroupSideOpen();
  }
  return false;
}

void WarnOneEsterGroupSideOpen() {
  XqSystem::XqGlobalErrorHandler.Warning(
      "One group before \"ester\" on an acid whose acid groups differ: which of them carries "
      "the ester is not named: give the group its acid group's locant (itaconic acid "
      "4-methyl ester)\n");
}

}  // namespace XqIUPAC
