// "phenylacetamido" is the acylamino group of phenylacetic acid,
// PhCH2C(=O)NH- (6-phenylacetamidopenicillanic acid), as "phenylacetamide" is
// 2-phenylacetamide: unlocated aryl prefixes of acetamido go to the acetyl
// carbon, not to the nitrogen, which takes them only with an N locant.
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqBondBase;

namespace {

// The free valence of an aryl group: an atom of an unsaturated ring.
bool IsArylAtom(const XqAtomBase& atom) {
  bool ring = false;
  bool unsaturated = atom.IsAromatic();
  for (const XqBondBase& bond : XqChem::XqBondsOf(atom)) {
    if (!LiesOnRing(bond)) continue;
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
