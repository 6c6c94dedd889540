// The anhydrides of acids named with the carboxylic suffix on a parent
// hydride ("cyclohexanecarboxylic anhydride", "benzene-1,2-dicarboxylic
// anhydride"): one acid group gives the symmetric anhydride of two copies
// of the whole acid, as "benzoic anhydride" does; two give the cyclic
// anhydride their acyl carbons close with one oxygen, where that ring has
// five members (groups on neighbouring atoms) or six across the shared atom
// of fused rings ("naphthalene-1,8-dicarboxylic anhydride"). Other places
// ("benzene-1,4-dicarboxylic anhydride") and more acid groups name no such
// ring, and the name fails; "dianhydride" pairs four groups, where they
// pair up in one way only ("benzene-1,2,4,5-tetracarboxylic dianhydride").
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

bool NameParser::RingAcidAnhydride(unsigned anhydrides) {
  if (!AnhydrideFitsParents()) return false;
  const unsigned m = Scope()->multiplier;
  if (m > 2 * anhydrides || (anhydrides == 2 && m != 4)) {
    XqSystem::XqGlobalErrorHandler.Warning(
        anhydrides == 2 && m < 4
            ? "A dianhydride joins four acid groups in pairs: the acid names fewer\n"
            : "The anhydride of an acid with more than two acid groups leaves open the groups "
              "it joins: name the anhydride ring with the other acid groups as prefixes\n");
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
  std::vector<XqAtomBase*> parents;
  for (XqAtomBase* acyl : acyls) parents.push_back(ParentAtomOf(*acyl));
  auto closes = [&](unsigned i, unsigned j) {
    return parents[i] && parents[j] && ClosesAnhydrideRing(mol, parents[i], parents[j]);
  };
  // The pairs of groups the rings join: the one pair of a diacid, or the
  // one way of sharing four groups into two pairs that close rings
  // ("benzene-1,2,4,5-tetracarboxylic dianhydride").
  unsigned pairs[2][2] = {{0, 1}, {2, 3}};
  unsigned ways = 0;
  if (m == 2) {
    ways = closes(0, 1) ? 1 : 0;
  } else {
    for (unsigned partner = 1; partner < 4; ++partner) {
      const unsigned rest[2] = {partner == 1 ? 2u : 1u, partner == 3 ? 2u : 3u};
      if (!closes(0, partner) || !closes(rest[0], rest[1])) continue;
      pairs[0][1] = partner;
      pairs[1][0] = rest[0];
      pairs[1][1] = rest[1];
      ++ways;
    }
  }
  if (ways != 1) {
    XqSystem::XqGlobalErrorHandler.Warning(
        ways == 0 ? "The two acid groups of a cyclic anhydride stand on neighbouring atoms or on "
                    "the peri places of fused rings (cyclohexane-1,2-, naphthalene-1,8-"
                    "dicarboxylic anhydride); these close no five- or six-membered ring: name "
                    "the acid\n"
                  : "The acid groups of the dianhydride pair up in more than one way: name the "
                    "anhydride rings\n");
    m_placementFailed = true;
    return false;
  }
  for (unsigned k = 0; k < m / 2; ++k) {
    XqAtomBase* bridge = NewAtomWithHydrogens(mol, 8, 0);
    for (unsigned i : pairs[k]) AddBond(mol, acyls[i], bridge, 1);
  }
  return true;
}

}  // namespace XqIUPAC
