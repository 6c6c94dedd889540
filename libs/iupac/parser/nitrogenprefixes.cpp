// Unlocated prefixes that go to the nitrogen: of an amine named from an
// alkyl group ("ethylmethylamine", "diisopropylethylamine",
// "(2-fluorobenzyl)methylamine"): a plain acyclic alkyl or a bracketed
// prefix other than an aryl before the alkyl-yl is a second group on the
// nitrogen, not a substituent of the alkyl. Other prefixes keep their
// nesting ("phenylethylamine", "chloromethylamine"). Plain alkyl groups
// before formamide and acetamide go to the nitrogen too
// ("dimethylacetamide"); other groups stay on carbon ("chloroacetamide").
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool IsAcyclicAlkylGroup(XqAtomBase* atom) {
  std::vector<XqAtomBase*> seen{atom};
  unsigned bonds = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    XqAtomBase* a = seen[i];
    if (a->GetAtomicNum() != 6 || a->GetFormalCharge() != 0 || a->IsAromatic()) return false;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*a)) {
      if (bond.GetOrder() != 1) return false;
      ++bonds;
      XqAtomBase* nbr = bond.GetNbr(a);
      bool known = false;
      for (XqAtomBase* s : seen) known = known || s == nbr;
      if (!known) seen.push_back(nbr);
    }
  }
  return bonds / 2 + 1 == seen.size();
}

bool NameParser::PrefixesGoToAmineNitrogen(bool cyclic, unsigned order) {
  NameScope& scope = *Scope();
  if (cyclic || order != 1 || !scope.pending || scope.count != 0 ||
      m_lexer.PeekToken() != Word::AMINE) {
    return false;
  }
  // The newest records: the last bracket's group and its copies
  // ("bis(2-hydroxyethyl)").
  const unsigned copies = scope.pending->atom == m_bracketGroup ? m_bracketCopies : 0;
  unsigned index = 0;
  for (const PendingAttachment* r = scope.pending; r; r = r->next, ++index) {
    if (r->kind != 1 || r->locant != 0 || !r->atom) return false;
    // A bracketed aryl group keeps its nesting: (4-chlorophenyl)methylamine.
    const bool bracketed = index < copies && !HasAromaticBond(*r->atom);
    if (!bracketed && !IsAcyclicAlkylGroup(r->atom)) return false;
  }
  // The nitrogen of an alkylamine has room for two more groups; three
  // ("tris(hydroxymethyl)methylamine") belong to the alkyl.
  if (index > 2) return false;
  MovePendingToResolved();
  return true;
}

void NameParser::PreferAmideNitrogen() {
  Fragment* f = m_fragment.get();
  NameScope& scope = *Scope();
  if (!f || !f->m_nAtom || scope.count != 0 || (!scope.pending && !scope.resolved)) return;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (r->kind != 1 || r->locant != Role::FirstWithHydrogens || !r->atom ||
          !IsAcyclicAlkylGroup(r->atom)) {
        return;
      }
    }
  }
  f->m_preferredAtom = f->m_nAtom;
}

}  // namespace XqIUPAC
