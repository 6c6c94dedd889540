// Function objects: does an atom or bond carry stereo of a given kind
// (57 tetrahedral, 64 cis/trans, 65 any)?
#ifndef XQCHEM_PERCEIVE_XQSTEREOPRED_H
#define XQCHEM_PERCEIVE_XQSTEREOPRED_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

class XqHasAtomStereoSpecified : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit XqHasAtomStereoSpecified(unsigned stereoKind) : kind(stereoKind) {}
  ~XqHasAtomStereoSpecified() override;
  bool operator()(const XqAtomBase& atom) const override;
  XqHasAtomStereoSpecified* CreateCopy() const override;
  unsigned kind;
};

class XqHasBondStereoSpecified : public XqSystem::XqUnaryPredicate<XqBondBase> {
 public:
  explicit XqHasBondStereoSpecified(unsigned stereoKind) : kind(stereoKind) {}
  ~XqHasBondStereoSpecified() override;
  bool operator()(const XqBondBase& bond) const override;
  XqHasBondStereoSpecified* CreateCopy() const override;
  unsigned kind;
};

}  // namespace XqChem

#endif  // XQCHEM_PERCEIVE_XQSTEREOPRED_H
