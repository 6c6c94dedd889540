// Query molecules: graph molecules whose atoms and bonds each carry an
// expression tree saying which target atoms and bonds they may match.
//
// The query interfaces sit on the graph atom, bond and molecule, whose
// operations they keep; they add the expression part (XqQBase), the source
// object a query atom or bond was copied from, and iterators typed as query
// objects.
#ifndef XQCHEM_XQQMOLBASE_H
#define XQCHEM_XQQMOLBASE_H

#include "xqchem/xqexpr.h"
#include "xqchem/xqgraphmol.h"
#include "xqsystem/xqiter.h"

namespace XqChem {

class XqQAtomBase;
class XqQBondBase;

using XqQAtomIterBase = XqSystem::XqIterBase<XqQAtomBase>;
using XqQBondIterBase = XqSystem::XqIterBase<XqQBondBase>;

// The expression part of every query atom and bond.
class XqQBase {
 public:
  virtual ~XqQBase() = default;
  // Both store a copy of e (the caller keeps e); true when a copy was stored.
  virtual bool SetExpr(const XqExprBase& e) = 0;
  virtual bool SetExpr(const XqExprBase* e) = 0;
  // The stored tree (not a copy), or null.
  virtual XqExprBase* GetExpr() const = 0;
};

// The expression part of an atom or bond, or null when it is no query object.
XqQBase* XqQueryPart(const XqAtomBase* atom);
XqQBase* XqQueryPart(const XqBondBase* bond);
// The expression of an atom or bond; null for a non-query object or none.
XqExprBase* XqExprOf(const XqAtomBase* atom);
XqExprBase* XqExprOf(const XqBondBase* bond);

class XqQAtomBase : public XqGraphAtom, public XqQBase {
 public:
  using XqGraphAtom::XqGraphAtom;
  bool IsTypeId(int id) const override;
  virtual XqAtomBase* GetSourceAtom() const = 0;
  virtual XqQAtomIterBase* GetQAtoms(const XqAtomPred& pred) const = 0;
  virtual XqQAtomIterBase* GetQAtoms() const = 0;
  virtual XqQBondIterBase* GetQBonds(const XqBondPred& pred) const = 0;
  virtual XqQBondIterBase* GetQBonds() const = 0;
};

class XqQBondBase : public XqGraphBond, public XqQBase {
 public:
  using XqGraphBond::XqGraphBond;
  bool IsTypeId(int id) const override;
  virtual XqBondBase* GetSourceBond() const = 0;
};

class XqQMolBase : public XqGraphMolImpl {
 public:
  XqQMolBase() = default;
  bool IsTypeId(int id) const override;
  // Same class, graph and expressions.
  virtual XqQMolBase* CreateQueryCopy() const = 0;
  // Replaces this molecule by a copy of other, graph and expressions.
  virtual bool Init(const XqQMolBase& other) = 0;
  // No use; answers false.
  virtual bool ReservedQuery(const void* unused) = 0;
  // Builds every atom and bond expression from the molecule itself.
  virtual bool BuildExpressions(unsigned atomFlags, unsigned bondFlags);
  virtual XqQAtomIterBase* GetQAtoms(const XqAtomPred& pred) const = 0;
  virtual XqQAtomIterBase* GetQAtoms() const = 0;
  virtual XqQBondIterBase* GetQBonds(const XqBondPred& pred) const = 0;
  virtual XqQBondIterBase* GetQBonds() const = 0;

 protected:
  XqQMolBase(const XqQMolBase&) = delete;
};

// Sets the molecule's dimension to the number of axes (x, y, z) on which
// some atom has a coordinate other than 0.
void XqDimensionFromCoordinates(XqMolBase& mol);

}  // namespace XqChem

#endif  // XQCHEM_XQQMOLBASE_H
