// What a query expression implies about a property of every object it can
// match, read from the tree alone. Each analysis answers true (implied; the
// value is written), false (not implied or contradictory) or unknown (says
// nothing); the caller initialises the value.
#ifndef XQCHEM_XQEXPRANALYSIS_H
#define XQCHEM_XQEXPRANALYSIS_H

#include "xqchem/xqexpr.h"

namespace XqChem {

class XqQMolBase;

const XqTriState* XqImpliedAtomicNum(const XqExprBase* expr, int* value);
const XqTriState* XqImpliedAromaticity(const XqExprBase* expr, bool* value);
const XqTriState* XqImpliedFormalCharge(const XqExprBase* expr, int* value);
const XqTriState* XqImpliedImplicitHCount(const XqExprBase* expr, int* value);
const XqTriState* XqImpliedTotalHCount(const XqExprBase* expr, int* value);
const XqTriState* XqImpliedBondOrder(const XqExprBase* expr, int* value);
const XqTriState* XqImpliedStereo(const XqExprBase* expr, int* value);

// True when the tree holds a stereo primitive of value 3, 4, 7 or 8.
bool XqExprHasBondStereo(const XqExprBase* expr);
// True when the expression itself is the default (single or aromatic) edge.
bool XqExprIsDefaultEdge(const XqExprBase* expr);
// Writes the implied properties onto the query's atoms and bonds; true.
bool XqSetImpliedProperties(XqQMolBase& query);

}  // namespace XqChem

#endif  // XQCHEM_XQEXPRANALYSIS_H
