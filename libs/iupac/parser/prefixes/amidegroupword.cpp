// The group word before an amide word: the amide's N-substituent.
#include "prefixes/amidegroupword.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;
using XqChem::XqMolBase;

namespace {

bool IsChalcogenNumber(unsigned z) { return z == 8 || z == 16 || z == 34 || z == 52; }

}  // namespace

const XqAtomBase* AmideAtomOf(const XqAtomBase& n, const XqAtomBase* first) {
  if (n.GetAtomicNum() != 7 || n.GetFormalCharge() != 0 || n.GetImplicitHCount() == 0)
    return nullptr;
  const XqAtomBase* acyl = nullptr;
  for (const XqBondBase& bond : XqChem::XqBondsOf(n)) {
    if (acyl || bond.GetOrder() != 1) return nullptr;
    acyl = bond.GetNbr(&n);
  }
  if (!acyl) return nullptr;
  const unsigned z = acyl->GetAtomicNum();
  if (z != 6 && z != 16 && z != 34 && z != 52) return nullptr;
  bool doublyBonded = false;
  bool parent = false;
  for (const XqBondBase& bond : XqChem::XqBondsOf(*acyl)) {
    const XqAtomBase* other = bond.GetNbr(acyl);
    if (other == &n) continue;
    if (other->GetAtomicNum() == 7) return nullptr;
    if (bond.GetOrder() == 2 && IsChalcogenNumber(other->GetAtomicNum())) doublyBonded = true;
    else parent = true;
  }
  // A class word alone ("methyl sulfonamide") is the parent: its free bond
  // on the acyl atom takes the group. (A suffix group waits for its bond to
  // the parent's ring or chain.)
  if (!parent && acyl == first) return nullptr;
  return z != 6 || doublyBonded ? acyl : nullptr;
}

void SendGroupWordToAmideNitrogen(const XqMolBase& mol, Fragment& parent, PendingAttachment* word) {
  if (!word) return;
  unsigned groups = 0;
  for (const PendingAttachment* r = word; r; r = r->next) {
    if (!r->atom || r->atom->GetAtomicNum() != 6 || r->kind != 1 || !IsUnlocatedRole(r->locant) ||
        r->alternative)
      return;
    ++groups;
  }
  const XqAtomBase* n = parent.m_nAtom;
  if (!n || parent.m_nPrimeAtom || !AmideAtomOf(*n, FirstAtom(parent)) ||
      n->GetImplicitHCount() < groups || AnyNegativeAtom(mol))
    return;
  for (PendingAttachment* r = word; r; r = r->next) r->locant = kFirstAttachment;
}

}  // namespace XqIUPAC
