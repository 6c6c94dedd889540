// Two unlocated aryl groups before ethylenediamine: on the nitrogens or on
// the carbons, as the name does not say.
#include "prefixes/diaminearylpairs.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// An NH2 nitrogen bonded to one carbon that has two hydrogens.
bool IsAminoOnMethylene(const XqAtomBase* atom) {
  if (!atom || atom->GetAtomicNum() != 7 || atom->GetFormalCharge() != 0 ||
      atom->GetImplicitHCount() != 2 || atom->GetExplicitDegree() != 1) {
    return false;
  }
  const XqChem::XqBondBase* bond = XqChem::XqFirst(XqChem::XqBondsOf(*atom));
  if (!bond || bond->GetOrder() != 1) return false;
  const XqAtomBase* carbon = bond->GetNbr(atom);
  return carbon && carbon->GetAtomicNum() == 6 && carbon->GetImplicitHCount() == 2 &&
         !carbon->IsAromatic();
}

}  // namespace

bool ArylPairOnDiamineUnplaced(const Fragment& fragment, const PendingAttachment* list) {
  if (!IsAminoOnMethylene(fragment.m_nAtom) || !IsAminoOnMethylene(fragment.m_nPrimeAtom))
    return false;
  unsigned aryls = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1 || r->locant != Role::FirstWithHydrogens ||
        !IsArylGroup(r->atom)) {
      return false;
    }
    ++aryls;
  }
  return aryls == 2;
}

}  // namespace XqIUPAC
