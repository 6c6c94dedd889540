// The reference neighbour of a double-bond end: the atom the bond's cis/trans
// value is stated against, shared by the model, the query builder, the SMARTS
// reader and the matcher so that all of them pick the same atom.
#ifndef XQCHEM_XQSTEREOREFNBR_H
#define XQCHEM_XQSTEREOREFNBR_H

namespace XqChem {

class XqAtomBase;

// The first neighbour of end other than farEnd that is not a hydrogen, else
// the first neighbour other than farEnd; null when end has no other neighbour.
XqAtomBase* XqStereoReferenceNbr(const XqAtomBase* end, const XqAtomBase* farEnd);

}  // namespace XqChem

#endif  // XQCHEM_XQSTEREOREFNBR_H
