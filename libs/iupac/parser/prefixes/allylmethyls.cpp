// Unlocated methyls that stay on an allyl group ("methylallyl chloride",
// "dimethylallyl alcohol"): one is the methallyl group's, on C2
// (2-methylprop-2-en-1-yl); on C1 or C3 it would make a longer chain
// (but-3-en-2-yl, crotyl) that is named by its own stem. Two are the prenyl
// group's, on C3 (3-methylbut-2-en-1-yl, the dimethylallyl of dimethylallyl
// diphosphate). Three or more name no one group.
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A lone carbon of a methyl prefix written without a locant.
bool IsUnlocatedLoneMethyl(const PendingAttachment& r) {
  const XqAtomBase* atom = r.atom;
  return atom && r.kind == 1 &&
         (r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens) &&
         atom->GetAtomicNum() == 6 && !atom->IsAromatic() && atom->GetFormalCharge() == 0 &&
         atom->GetExplicitDegree() == 0;
}

// The carbon bonded to `from` by a bond of the order, other than `not`.
XqAtomBase* AllylCarbonBeyond(const XqAtomBase& from, unsigned order, const XqAtomBase* skip) {
  for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(from)) {
    XqAtomBase* nbr = bond.GetNbr(&from);
    if (nbr != skip && nbr->GetAtomicNum() == 6 && bond.GetOrder() == order) return nbr;
  }
  return nullptr;
}

}  // namespace

bool NameParser::AllylMethylsPlaced(XqAtomBase& attachment) {
  NameScope& scope = *Scope();
  if (!scope.pending || scope.count != 0) return true;
  unsigned methyls = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++methyls) {
    if (!IsUnlocatedLoneMethyl(*r) || r->atom == m_bracketGroup) return true;
  }
  XqAtomBase* c2 = AllylCarbonBeyond(attachment, 1, nullptr);
  XqAtomBase* c3 = c2 ? AllylCarbonBeyond(*c2, 2, &attachment) : nullptr;
  if (!c3) return true;
  if (methyls > 2) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "Three or more unlocated methyls on an allyl group: the carbons that carry them are not "
        "named\n");
    return false;
  }
  for (const PendingAttachment* r = scope.pending; r; r = r->next)
    AddBond(*m_mol, methyls == 1 ? c2 : c3, r->atom, 1);
  ClearPending();
  return true;
}

}  // namespace XqIUPAC
