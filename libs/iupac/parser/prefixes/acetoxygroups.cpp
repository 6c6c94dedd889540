// "phenylacetoxy", "chloroacetoxy" and "trifluoroacetoxy" name the acyloxy
// groups of phenylacetic, chloroacetic and trifluoroacetic acid, as
// "phenylacetyl" and "chloroacetamido" name their acyl groups
// ("2-[(2,6-dichlorophenyl)amino]phenylacetoxyacetic acid" is aceclofenac,
// "4-chloroacetoxybenzoic acid" 4-[(chloroacetyl)oxy]benzoic acid): the
// groups written onto the acetoxy word without a hyphen go to its acetyl
// carbon, and a locant written before them is the acetoxy group's. Plain
// alkyl groups stay the parent's, as do groups before a central atom's
// hydride and runs with locants of their own ("2,4-dichloroacetoxybenzene").
#include "prefixes/acetoxygroups.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/scopestack.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The methyl carbon of the acetoxy group O-C(=O)-CH3 whose oxygen is given.
XqAtomBase* AcetoxyMethylCarbon(XqAtomBase& oxygen) {
  for (const XqBondBase& link : XqChem::XqBondsOf(oxygen)) {
    XqAtomBase* carbonyl = link.GetNbr(&oxygen);
    if (!carbonyl || carbonyl->GetAtomicNum() != 6) continue;
    for (const XqBondBase& bond : XqChem::XqBondsOf(*carbonyl)) {
      XqAtomBase* methyl = bond.GetNbr(carbonyl);
      if (methyl && methyl->GetAtomicNum() == 6 && methyl->GetImplicitHCount() == 3) return methyl;
    }
  }
  return nullptr;
}

}  // namespace

bool GroupsNameAcetoxyAcyl(XqChem::XqMolBase& mol, NameScope& scope, XqAtomBase* oxygen,
                           LocantCode& locant) {
  locant = 0;
  if (!oxygen || !scope.pending) return false;
  XqAtomBase* methyl = AcetoxyMethylCarbon(*oxygen);
  if (!methyl) return false;
  unsigned records = 0;
  unsigned located = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++records) {
    if (!r->atom || r->kind != 1 || r->hydroPrefix || IsAcyclicAlkylGroup(r->atom)) return false;
    if (IsPlainNumericLocant(r->locant)) {
      ++located;
    } else if (!IsUnlocatedRole(r->locant)) {
      return false;
    }
  }
  // The methyl's three hydrogens; one locant only for a lone group, which
  // then names the acetoxy group's position ("4-chloroacetoxy").
  if (records > 3 || (located != 0 && records != 1)) return false;
  while (PendingAttachment* r = scope.pending) {
    scope.pending = r->next;
    AddBond(mol, methyl, r->atom, 1);
    if (IsPlainNumericLocant(r->locant)) locant = r->locant;
    delete r;
  }
  return true;
}

}  // namespace XqIUPAC
