// Small questions about one atom's bonds and neighbours, and the predicate
// that selects the atoms of one numbered part of a molecule.
#ifndef XQCHEM_XQATOMPRED_H
#define XQCHEM_XQATOMPRED_H

#include "xqchem/xqmolbase.h"

namespace XqChem {

XqBondBase* XqFirstBond(const XqAtomBase& atom);
XqBondBase* XqOtherBond(const XqAtomBase& atom, const XqBondBase* bond);
XqAtomBase* XqFirstNbr(const XqAtomBase& atom);
XqAtomBase* XqOtherNbr(const XqAtomBase& atom, const XqAtomBase* other);
XqBondBase* XqFirstSingleBond(const XqAtomBase& atom);
XqAtomBase* XqSingleBondNbr(const XqAtomBase& atom);
XqBondBase* XqFirstDoubleBond(const XqAtomBase& atom);
XqAtomBase* XqDoubleBondNbr(const XqAtomBase& atom);
XqBondBase* XqFirstTripleBond(const XqAtomBase& atom);
XqAtomBase* XqTripleBondNbr(const XqAtomBase& atom);
bool XqHasSingleBondOrHydrogen(const XqAtomBase& atom);
bool XqHasDoubleBond(const XqAtomBase& atom);
bool XqHasTripleBond(const XqAtomBase& atom);
bool XqHasMultipleBond(const XqAtomBase& atom);
bool XqHasDoubleBondToOxygen(const XqAtomBase& atom);
unsigned XqCountSingleBondsAndHydrogens(const XqAtomBase& atom);
unsigned XqCountDoubleBonds(const XqAtomBase& atom);
unsigned XqCountTripleBonds(const XqAtomBase& atom);
unsigned XqCountMultipleBonds(const XqAtomBase& atom);
unsigned XqCountDoubleBondsToOxygen(const XqAtomBase& atom);
bool XqIsTerminalOxygen(const XqAtomBase& atom);
bool XqIsTerminalSulfur(const XqAtomBase& atom);
unsigned XqCountTerminalOxygens(const XqAtomBase& atom);
unsigned XqCountTerminalSulfurs(const XqAtomBase& atom);

template <class T>
class XqPartPredT;

// Selects the atoms whose entry in a part-number array (by atom index)
// equals the selected part.
template <>
class XqPartPredT<XqAtomBase> : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  XqPartPredT(const unsigned* parts, unsigned count);
  XqPartPredT(const XqPartPredT& other);
  XqPartPredT& operator=(const XqPartPredT&) = delete;
  ~XqPartPredT() override;

  bool operator()(const XqAtomBase& atom) const override;
  XqPartPredT* CreateCopy() const override;

  unsigned selectedPart = 0;

 private:
  unsigned* m_parts;
  unsigned m_count;
};

}  // namespace XqChem

#endif  // XQCHEM_XQATOMPRED_H
