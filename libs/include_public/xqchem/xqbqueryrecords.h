// Query molecules as binary records. An "XqQMolBase" record holds the
// molecule itself (a nested "XqMolBase" record), one "XqQMolExprs" record
// with the expression of every atom, then of every bond, in the molecule's
// order, and the records read earlier that nobody understood. Each
// expression is an "XqExprBase" record: a type byte, then the value or the
// operands (nested "XqExprBase" records).
#ifndef XQCHEM_XQBQUERYRECORDS_H
#define XQCHEM_XQBQUERYRECORDS_H

#include "xqchem/xqbhandler.h"
#include "xqchem/xqqmolbase.h"

namespace XqChem {

using XqSystem::XqBinaryIOHandler;
using XqSystem::XqBReturn;
using XqSystem::xqistream;
using XqSystem::xqostream;

// Writes one expression tree. A kind the format does not carry (recursive
// patterns among them) is written as its type byte alone, with a warning.
class XqExprWriteFxn final : public XqSystem::XqWriteFxn<XqExprBase> {
 public:
  const char* GetTag() const override { return "XqExprBase"; }
  XqSystem::XqWriteFxnBase* CreateCopy() const override { return new XqExprWriteFxn(); }
  bool Write(xqostream& os, const XqExprBase& expr, XqBinaryIOHandler& handler) const override;
};

// Reads one expression tree into a new expression that the caller owns;
// status 1, expr unchanged, when the record yields no expression.
class XqExprReadFxn final : public XqSystem::XqReadFxn<XqExprBase*> {
 public:
  const char* GetTag() const override { return "XqExprBase"; }
  XqSystem::XqReadFxnBase* CreateCopy() const override { return new XqExprReadFxn(); }
  XqBReturn Read(xqistream& is, XqExprBase*& expr, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// The expressions of all atoms, then all bonds. An atom or bond without
// expression fails the write with a warning, writing nothing.
class XqQMolExprWriteFxn final : public XqSystem::XqWriteFxn<XqQMolBase> {
 public:
  const char* GetTag() const override { return "XqQMolExprs"; }
  XqSystem::XqWriteFxnBase* CreateCopy() const override { return new XqQMolExprWriteFxn(); }
  bool Write(xqostream& os, const XqQMolBase& qmol, XqBinaryIOHandler& handler) const override;
};

// Gives the query's atoms, then its bonds, the expressions of the record in
// order; 4 when the record holds fewer expressions than that.
class XqQMolExprReadFxn final : public XqSystem::XqReadFxn<XqQMolBase> {
 public:
  const char* GetTag() const override { return "XqQMolExprs"; }
  XqSystem::XqReadFxnBase* CreateCopy() const override { return new XqQMolExprReadFxn(); }
  XqBReturn Read(xqistream& is, XqQMolBase& qmol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// Reads a whole "XqQMolBase" record: the nested molecule record first, so
// that the atoms and bonds exist, then the expressions.
class XqQMolBaseReadFxn final : public XqSystem::XqReadFxn<XqQMolBase> {
 public:
  const char* GetTag() const override { return "XqQMolBase"; }
  XqSystem::XqReadFxnBase* CreateCopy() const override { return new XqQMolBaseReadFxn(); }
  XqBReturn Read(xqistream& is, XqQMolBase& qmol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

// Registration of the query functions: the expression readers, the query
// molecule writer with the expression writer, and the whole-query reader.
void XqRegisterQueryReaders(XqBinaryIOHandler& handler);
void XqRegisterQueryWriters(XqBinaryIOHandler& handler);
void XqRegisterQMolReader(XqBinaryIOHandler& handler);

}  // namespace XqChem

#endif  // XQCHEM_XQBQUERYRECORDS_H
