// The cyclic anhydride of a chain diacid named by its systematic ending
// ("butanedioic anhydride", "2-methylbutanedioic anhydride",
// "but-2-enedioic anhydride"): one oxygen joins the two acyl carbons, as the
// anhydrides of the trivial diacid stems do (succinic anhydride).
#include <vector>

#include "acids/acidskeleton.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

bool NameParser::ChainDiacidCyclicAnhydride(unsigned n, const std::vector<XqAtomBase*>& saved) {
  m_lexer.NextToken();  // the anhydride word
  DropChainEndLocants(n);
  Fragment& f = *m_fragment;
  XqChem::XqMolBase& mol = *m_mol;
  XqAtomBase* ends[2] = {f.Slot(1), f.Slot(n)};
  if (!ends[0] || !ends[1]) return m_lexer.ReportSyntaxError();
  XqAtomBase* bridge = NewAtomWithHydrogens(mol, 8, 2);
  for (XqAtomBase* end : ends) {
    AddBond(mol, end, NewAtomWithHydrogens(mol, 8, 2), 2);
    AddBond(mol, end, bridge, 1);
  }
  Scope()->multiplier = 1;
  return EndParent(saved);
}

}  // namespace XqIUPAC
