// "phenylacetamido" is the acylamino group of phenylacetic acid,
// PhCH2C(=O)NH- (6-phenylacetamidopenicillanic acid), as "phenylacetamide" is
// 2-phenylacetamide: unlocated aryl prefixes of acetamido go to the acetyl
// carbon, not to the nitrogen, which takes them only with an N locant.
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// Whether the bond lies on a ring: its far end reaches its near end without it.
bool IsRingBond(const XqBondBase& bond, const XqAtomBase& from) {
  const XqAtomBase* target = &from;
  std::vector<const XqAtomBase*> stack{bond.GetNbr(&from)};
  std::vector<const XqAtomBase*> seen{&from, stack.back()};
  while (!stack.empty()) {
    const XqAtomBase* atom = stack.back();
    stack.pop_back();
    for (const XqBondBase& b : XqChem::XqBondsOf(*atom)) {
      if (&b == &bond) continue;
      const XqAtomBase* nbr = b.GetNbr(atom);
      if (nbr == target) return true;
      bool known = false;
      for (const XqAtomBase* s : seen) known = known || s == nbr;
      if (known) continue;
      seen.push_back(nbr);
      stack.push_back(nbr);
    }
  }
  return false;
}

// The free valence of an aryl group: an atom of an unsaturated ring.
bool IsArylAtom(const XqAtomBase& atom) {
  bool ring = false;
  bool unsaturated = atom.IsAromatic();
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (!IsRingBond(bond, atom)) continue;
    ring = true;
    unsaturated = unsaturated || bond.GetOrder() == 2 || bond.IsAromatic();
  }
  return ring && unsaturated;
}

}  // namespace

void PutArylGroupsOnAcetylCarbon(PendingAttachment* pending) {
  for (PendingAttachment* r = pending; r; r = r->next) {
    if (r->atom && r->kind == 1 && r->locant == Role::FirstWithHydrogens && IsArylAtom(*r->atom)) {
      r->locant = NumericLocant(2);
    }
  }
}

}  // namespace XqIUPAC
