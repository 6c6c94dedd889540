// Checks of a SMIRKS read: atom maps unique per side, and default bonds
// between aliphatic atoms made plain single bonds.
#include <vector>

#include "xqchem/xqexpranalysis.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmartsreader.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

namespace {

// Checks a parsed SMIRKS and tightens its bonds. Duplicate map numbers on one side are all
// reported first and make the check fail before any bond is touched. After that, a default bond
// with an end that demands an aliphatic atom becomes a plain single bond.
bool DemandsAliphatic(const XqAtomBase* atom) {
  bool aromatic = false;
  return atom && XqImpliedAromaticity(XqExprOf(atom), &aromatic)->IsTrue() && !aromatic;
}

}  // namespace

bool XqCheckSmirksMaps(XqQMolBase& query) {
  std::vector<const XqAtomBase*> atoms;
  for (XqAtomBase& a : XqAtomsOf(query)) atoms.push_back(&a);
  bool warned = false;
  for (std::size_t i = 0; i < atoms.size(); ++i) {
    const unsigned map = atoms[i]->GetMapIndex();
    if (map == 0) continue;
    // Looks only at later atoms, so a pair is reported once; three atoms sharing a number give
    // three warnings.
    for (std::size_t j = i + 1; j < atoms.size(); ++j)
      if (atoms[j]->GetMapIndex() == map &&
          atoms[j]->GetReactionRole() == atoms[i]->GetReactionRole()) {
        XqSystem::XqGlobalErrorHandler.Warning(
            "Invalids SMIRKS: map index '%d' used multiple times on same side of reaction",
            static_cast<int>(map));
        warned = true;
      }
  }
  if (warned) return false;
  for (XqBondBase& b : XqBondsOf(query)) {
    if (!XqExprIsDefaultEdge(XqExprOf(&b))) continue;
    // One aliphatic end is enough, because an aromatic bond needs two aromatic atoms and only the
    // single-bond reading is left.
    if (DemandsAliphatic(b.GetBeginAtom()) || DemandsAliphatic(b.GetEndAtom())) {
      XqBondOrderExpr single(1);
      XqQueryPart(&b)->SetExpr(single);
    }
  }
  return true;
}

}  // namespace XqChem
