// A counted anion word after a cation named without a count writes the
// anion's count in the formula, as "calcium dichloride" does: one cation
// holds the charges of all of them. An onium cation of one charge takes the
// rest as protons on its other amine nitrogens (piperazinium, hydrazinium,
// 2-aminoethylammonium: the salts of the diamine with two acids); a cation
// without such a nitrogen has no charge for the count to balance, and the
// name fails instead of doubling the cation.
#include "afterparse/countedanioncations.h"

#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Every bond of the atom is a plain single bond.
bool OnlySingleBonds(const XqAtomBase& atom) {
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() != 1 || bond.IsAromatic()) return false;
  return true;
}

// A saturated amine nitrogen: neutral, three single bonds to hydrogens,
// saturated carbons or another such nitrogen (hydrazine). Anilines, amides,
// amidines and ring nitrogens of aromatic rings share their pair with the
// neighbour, and beside a cation they take no second proton as a name would
// count it.
bool IsSaturatedAmine(const XqAtomBase& n) {
  if (n.GetAtomicNum() != 7 || n.GetFormalCharge() != 0 || n.IsAromatic()) return false;
  if (n.GetExplicitDegree() + n.GetImplicitHCount() != 3 || !OnlySingleBonds(n)) return false;
  for (const XqAtomBase& nbr : XqChem::XqNbrsOf(n)) {
    const unsigned z = nbr.GetAtomicNum();
    if ((z != 6 && z != 7) || nbr.IsAromatic() || !OnlySingleBonds(nbr)) return false;
  }
  return true;
}

}  // namespace

bool ChargeCationForCountedAnions(XqAtomBase& start, int extra, bool report) {
  std::vector<XqAtomBase*> seen{&start};
  std::vector<XqAtomBase*> amines;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (IsSaturatedAmine(*seen[i])) amines.push_back(seen[i]);
    for (XqAtomBase& nbr : XqChem::XqNbrsOf(*seen[i])) {
      bool known = false;
      for (const XqAtomBase* s : seen) known = known || s == &nbr;
      if (!known) seen.push_back(&nbr);
    }
  }
  const std::size_t wanted = static_cast<std::size_t>(extra);
  if (extra <= 0 || amines.size() != wanted) {
    if (report) {
      XqSystem::XqGlobalErrorHandler.Warning(
          amines.size() > wanted
              ? "The count of the anion asks for more charges on the cation named once, and the "
                "name does not say which of its nitrogens take them: write the charged "
                "nitrogens (piperazine-1,4-diium dichloride)\n"
              : "The count of the anion asks for more charges than the cation named once has: "
                "write the anion without its count (pyridinium chloride) or the count of the "
                "cation (bis(tetraethylammonium) sulfate)\n");
    }
    return false;
  }
  for (XqAtomBase* n : amines) {
    n->SetFormalCharge(1);
    n->SetImplicitHCount(n->GetImplicitHCount() + 1);
  }
  return true;
}

}  // namespace XqIUPAC
