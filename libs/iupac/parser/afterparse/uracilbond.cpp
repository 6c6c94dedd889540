// A double-bonded group on C5 of a trivially named uracil (5-diazouracil,
// 5-hydroxyiminouracil) takes the ring's C5=C6 double bond: the ring keeps a
// double bond at C6 by giving up the NH of N1 (C6=N1), as the reference and
// OPSIN draw it, instead of a saturated C6.
#include "xqiupac/afterparse.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

bool IsTrivialUracilWord(TokenCode word) {
  return word == Word::URACIL || word == Word::_2_THIOURACIL || word == Word::_4_THIOURACIL ||
         word == Word::THYMINE;
}

void TakeTrivialUracil(UracilRings& uracils, const Fragment& fragment) {
  XqAtomBase* n1 = fragment.Slot(1);
  XqAtomBase* c5 = fragment.Slot(5);
  XqAtomBase* c6 = fragment.Slot(6);
  if (n1 && c5 && c6) uracils.rings.push_back({n1, c5, c6});
}

bool SettleUracilDoubleBonds(XqChem::XqMolBase& mol, const UracilRings& uracils) {
  for (const UracilRing& ring : uracils.rings) {
    XqBondBase* c5c6 = mol.GetBond(ring.c5, ring.c6);
    XqBondBase* n1c6 = mol.GetBond(ring.n1, ring.c6);
    if (!c5c6 || !n1c6 || !c5c6->IsAromatic() || !HasNonAromaticDoubleBond(*ring.c5) ||
        HasNonAromaticDoubleBond(*ring.c6) || n1c6->GetOrder() != 1 ||
        ring.n1->GetFormalCharge() != 0 || ring.c6->GetFormalCharge() != 0)
      continue;
    if (ring.n1->GetImplicitHCount() != 1 || ring.n1->GetExplicitDegree() != 2) {
      // A group on N1 keeps the ring from its C6=N1 bond: C6 would be left
      // saturated, two hydrogens more than the uracil named.
      XqSystem::XqGlobalErrorHandler.Warning(
          "A double-bonded group on C5 of uracil takes the C5=C6 bond, and N1, which has a "
          "group, has no hydrogen to give for a C6=N1 bond: the name gives no "
          "molecule (5-diazouracil reads)\n");
      return false;
    }
    c5c6->SetAromatic(false);
    c5c6->SetOrder(1);
    n1c6->SetOrder(2);
    ring.n1->SetImplicitHCount(0);
  }
  return true;
}

}  // namespace XqIUPAC
