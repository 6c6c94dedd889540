// "chloroacetamido" is ClCH2C(=O)NH-, the acylamino group of chloroacetic
// acid, as "chloroacetamide" is 2-chloroacetamide: the first free place was
// the nitrogen, which gave an N-chloroamide. A group bonded through
// halogen, oxygen, nitrogen or sulfur goes to the acetyl carbon; on the
// nitrogen it takes an N locant ("N-hydroxyacetamido").
#include "prefixes/heteroacetamido.h"

#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

namespace {

// Nitrogen, oxygen, sulfur and the halogens: the atoms through which the
// common non-carbon groups bond.
bool IsAcetamidoHeteroAtom(unsigned atomicNum) {
  return atomicNum == 7 || atomicNum == 8 || atomicNum == 9 || atomicNum == 16 || atomicNum == 17 ||
         atomicNum == 35 || atomicNum == 53;
}

}  // namespace

bool UnlocatedHeteroGroup(const PendingAttachment& r) {
  return r.atom && r.kind == 1 && r.locant == Role::FirstWithHydrogens &&
         IsAcetamidoHeteroAtom(r.atom->GetAtomicNum());
}

bool HasUnlocatedHeteroGroup(const PendingAttachment* pending) {
  for (const PendingAttachment* r = pending; r; r = r->next)
    if (UnlocatedHeteroGroup(*r)) return true;
  return false;
}

void PutHeteroGroupsOnAlphaCarbon(PendingAttachment* pending) {
  for (PendingAttachment* r = pending; r; r = r->next)
    if (UnlocatedHeteroGroup(*r)) r->locant = NumericLocant(2);
}

}  // namespace XqIUPAC
