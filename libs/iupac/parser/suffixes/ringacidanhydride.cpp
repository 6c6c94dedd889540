// The anhydrides of acids named with the carboxylic suffix on a parent
// hydride ("cyclohexanecarboxylic anhydride", "benzene-1,2-dicarboxylic
// anhydride"): one acid group gives the symmetric anhydride of two copies
// of the whole acid, as "benzoic anhydride" does; two give the cyclic
// anhydride their acyl carbons close with one oxygen, where that ring has
// five members (groups on neighbouring atoms) or six across the shared atom
// of fused rings ("naphthalene-1,8-dicarboxylic anhydride"). Other places
// ("benzene-1,4-dicarboxylic anhydride") and more acid groups name no such
// ring, and the name fails.
#include <vector>

#include "acids/acidskeleton.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserwords_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// The parent atom an acyl carbon hangs on: its one neighbour other than
// the carbonyl oxygen.
XqAtomBase* ParentAtomOf(XqAtomBase& acyl) {
  for (XqAtomBase& n : XqChem::XqNbrsOf(acyl))
    if (n.GetAtomicNum() != 8) return &n;
  return nullptr;
}

// The fewest bonds from one atom to another on paths that avoid a third;
// 0 where no such path is shorter than the limit.
unsigned BondsAvoiding(const XqChem::XqMolBase& mol, XqAtomBase* from, XqAtomBase* to,
                       const XqAtomBase* avoided, unsigned limit) {
  std::vector<unsigned> seen(mol.GetAtomIndexLimit(), 0);
  std::vector<XqAtomBase*> layer{from};
  seen[from->GetIndex()] = 1;
  seen[avoided->GetIndex()] = 1;
  for (unsigned d = 1; d < limit && !layer.empty(); ++d) {
    std::vector<XqAtomBase*> next;
    for (XqAtomBase* a : layer) {
      for (XqAtomBase& n : XqChem::XqNbrsOf(*a)) {
        if (&n == to) return d;
        if (seen[n.GetIndex()]) continue;
        seen[n.GetIndex()] = 1;
        next.push_back(&n);
      }
    }
    layer = std::move(next);
  }
  return 0;
}

// Whether one oxygen between acyl carbons on these parent atoms closes a
// ring of five (neighbouring atoms) or six members that lies flat beside
// the parent: the peri places of fused rings, whose common neighbour is a
// fusion atom and whose own ring path is long (naphthalene's 1 and 8).
bool ClosesAnhydrideRing(const XqChem::XqMolBase& mol, XqAtomBase* a, XqAtomBase* b) {
  if (a == b) return false;
  if (a->GetBond(b)) return true;
  for (XqAtomBase& c : XqChem::XqNbrsOf(*a)) {
    if (!c.GetBond(b)) continue;
    const unsigned around = BondsAvoiding(mol, a, b, &c, 9);
    if (around < 6) continue;
    for (XqAtomBase& d : XqChem::XqNbrsOf(c))
      if (&d != a && &d != b && BondsAvoiding(mol, &d, a, &c, 9) != 0) return true;
  }
  return false;
}

}  // namespace

bool NameParser::RingAcidAnhydride() {
  if (!AnhydrideFitsParents()) return false;
  const unsigned m = Scope()->multiplier;
  if (m > 2) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The anhydride of an acid with more than two acid groups leaves open the groups it "
        "joins: name the anhydride ring with the other acid groups as prefixes\n");
    m_placementFailed = true;
    return false;
  }
  // The acyl groups as aldehyde carbons whose hydrogen is the oxygen
  // bridge's place, so no prefix takes it.
  MultiplySubstituentGroup(Word::CARBALDEHYDE, 1);
  std::vector<XqAtomBase*> acyls;
  for (const PendingAttachment* r = Scope()->pending; r && acyls.size() < m; r = r->next)
    acyls.push_back(r->atom);
  for (XqAtomBase* acyl : acyls)
    if (acyl) acyl->SetImplicitHCount(0);
  if (acyls.size() != m || !FinishSuffix(0)) return false;
  XqChem::XqMolBase& mol = *m_mol;
  if (m == 1) {
    m_anhydrideAcyl = acyls[0];
    JoinAnhydrideHalf();
    return true;
  }
  XqAtomBase* a = ParentAtomOf(*acyls[0]);
  XqAtomBase* b = ParentAtomOf(*acyls[1]);
  if (!a || !b || !ClosesAnhydrideRing(mol, a, b)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The two acid groups of a cyclic anhydride stand on neighbouring atoms or on the peri "
        "places of fused rings (cyclohexane-1,2-, naphthalene-1,8-dicarboxylic anhydride); "
        "these close no five- or six-membered ring: name the acid\n");
    m_placementFailed = true;
    return false;
  }
  XqAtomBase* bridge = NewAtomWithHydrogens(mol, 8, 0);
  for (XqAtomBase* acyl : acyls) AddBond(mol, acyl, bridge, 1);
  return true;
}

}  // namespace XqIUPAC
