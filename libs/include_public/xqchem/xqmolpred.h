// Function objects of the molecule model: the not-deleted tests, the
// neighbour-atom map, the rotor predicate and the residue predicates.
#ifndef XQCHEM_XQMOLPRED_H
#define XQCHEM_XQMOLPRED_H

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqmempool.h"

namespace XqChem {

// Accepts atoms or bonds that are not marked deleted.
using XqSystem::NotDeleted;

// Maps a bond to its atom across a fixed atom.
class XqGetNbrAtom : public XqSystem::XqUnaryFunction<XqBondBase*, XqAtomBase*, 1, 1> {
 public:
  explicit XqGetNbrAtom(const XqAtomBase* atom) : m_atom(atom) {}
  XqAtomBase* operator()(XqBondBase* const& bond) const override { return bond->GetNbr(m_atom); }
  XqSystem::XqUnaryFunction<XqBondBase*, XqAtomBase*, 1, 1>* CreateCopy() const override {
    return new XqGetNbrAtom(m_atom);
  }
  XQ_POOLED_OBJECT(XqGetNbrAtom)

 private:
  const XqAtomBase* m_atom;
};

// Rotor test of one bond: a single, non-ring bond between two atoms that each
// have another neighbour (heavy ones only unless hydrogens count) and no
// triple bond.
bool XqBondIsRotor(const XqBondBase& bond, bool countHydrogens);

class XqIsRotor : public XqSystem::XqUnaryPredicate<XqBondBase> {
 public:
  explicit XqIsRotor(bool countHydrogens = false) : m_countHydrogens(countHydrogens) {}
  bool operator()(const XqBondBase& bond) const override {
    return XqBondIsRotor(bond, m_countHydrogens);
  }
  XqSystem::XqUnaryPredicate<XqBondBase>* CreateCopy() const override {
    return new XqIsRotor(m_countHydrogens);
  }

 private:
  bool m_countHydrogens;
};

// For a bond between two group 15/16 atoms that can be drawn charge-separated:
// first = the positive end, second = the negative end.
bool XqPolarBondEnds(const XqBondBase* bond, XqAtomBase*& first, XqAtomBase*& second);

// Residue tests on the atom's residue record (the default record when absent).
class XqHasChainId : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit XqHasChainId(char chainId) : m_chainId(chainId) {}
  bool operator()(const XqAtomBase& atom) const override;
  XqSystem::XqUnaryPredicate<XqAtomBase>* CreateCopy() const override {
    return new XqHasChainId(m_chainId);
  }

 private:
  char m_chainId;
};

class XqHasResidueNumber : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit XqHasResidueNumber(int number) : m_number(number) {}
  bool operator()(const XqAtomBase& atom) const override;
  XqSystem::XqUnaryPredicate<XqAtomBase>* CreateCopy() const override {
    return new XqHasResidueNumber(m_number);
  }

 private:
  int m_number;
};

class XqHasFragmentNumber : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  explicit XqHasFragmentNumber(int number) : m_number(number) {}
  bool operator()(const XqAtomBase& atom) const override;
  XqSystem::XqUnaryPredicate<XqAtomBase>* CreateCopy() const override {
    return new XqHasFragmentNumber(m_number);
  }

 private:
  int m_number;
};

// Number of live atoms or bonds of the molecule that the predicate accepts.
unsigned XqCount(const XqMolBase& mol, const XqSystem::XqUnaryPredicate<XqAtomBase>& pred);
unsigned XqCount(const XqMolBase& mol, const XqSystem::XqUnaryPredicate<XqBondBase>& pred);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLPRED_H
