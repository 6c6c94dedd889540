// Query molecules: the "XqQMolExprs" record of all expressions, the whole
// "XqQMolBase" record, the handle's write, and their registration.
#include <cstring>
#include <memory>

#include "xqchem/xqbgenericdata.h"
#include "xqchem/xqbqueryrecords.h"
#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqqmolhandle.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using namespace XqSystem;

namespace {

// True when the memory stream has a byte left (it learns of its end only
// when asked for one).
bool HasMore(xqistream& in) {
  if (in.get() < 0) return false;
  in.seek(static_cast<int64_t>(in.tell()) - 1);
  return true;
}

// Reads the next expression of the payload onto one atom or bond.
XqBReturn ReadOne(xqistream& in, XqQBase& target, XqBinaryIOHandler& handler) {
  if (!HasMore(in)) return XqBIncorrectSize;
  XqExprBase* read = nullptr;
  const XqBReturn status = XqBReadTypedObject<XqExprBase*>(in, read, handler);
  std::unique_ptr<XqExprBase> owned(read);
  if (status != XqBSuccess) return status;
  target.SetExpr(owned.get());
  return XqBSuccess;
}

}  // namespace

bool XqQMolExprWriteFxn::Write(xqostream& os, const XqQMolBase& qmol,
                               XqBinaryIOHandler& handler) const {
  for (XqQAtomBase& atom : XqRangeOf(qmol.GetQAtoms()))
    if (!atom.GetExpr()) {
      XqGlobalErrorHandler.Warning("unable to write XqQMolBase -- missing atom expression");
      return false;
    }
  for (XqQBondBase& bond : XqRangeOf(qmol.GetQBonds()))
    if (!bond.GetExpr()) {
      XqGlobalErrorHandler.Warning("unable to write XqQMolBase -- mising bond expression");
      return false;
    }
  // An expression that cannot be written fails the query: read back
  // without it, the query would find other matches or none.
  XqPlatform::xqosstream exprs;
  for (XqQAtomBase& atom : XqRangeOf(qmol.GetQAtoms()))
    if (!XqBWriteTypedObject<XqExprBase>(exprs, *atom.GetExpr(), handler)) {
      XqGlobalErrorHandler.Warning("unable to write XqQMolBase -- atom expression not carried");
      return false;
    }
  for (XqQBondBase& bond : XqRangeOf(qmol.GetQBonds()))
    if (!XqBWriteTypedObject<XqExprBase>(exprs, *bond.GetExpr(), handler)) {
      XqGlobalErrorHandler.Warning("unable to write XqQMolBase -- bond expression not carried");
      return false;
    }
  return XqWriteCollected(os, "XqQMolExprs", exprs.str());
}

XqBReturn XqQMolExprReadFxn::Read(xqistream& is, XqQMolBase& qmol, unsigned long long size,
                                  XqBinaryIOHandler& handler) const {
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  for (XqQAtomBase& atom : XqRangeOf(qmol.GetQAtoms()))
    if (const XqBReturn status = ReadOne(in, atom, handler); status != XqBSuccess) return status;
  for (XqQBondBase& bond : XqRangeOf(qmol.GetQBonds()))
    if (const XqBReturn status = ReadOne(in, bond, handler); status != XqBSuccess) return status;
  return XqBSuccess;
}

XqBReturn XqQMolBaseReadFxn::Read(xqistream& is, XqQMolBase& qmol, unsigned long long size,
                                  XqBinaryIOHandler& handler) const {
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  XqBReturn status = XqBSuccess;
  // The molecule first: its atoms and bonds take the expressions after it.
  char name[XqBTagBufferSize];
  name[0] = 0;
  if (XqBPeekTag(in, name) && std::strcmp(name, "XqMolBase") == 0)
    status = XqBReadTypedObject<XqMolBase>(in, qmol, handler);
  while (status == XqBSuccess && HasMore(in))
    status = XqBReadTypedObject<XqQMolBase>(in, qmol, handler);
  return status;
}

void XqRegisterQueryReaders(XqBinaryIOHandler& h) {
  h.AddReader(XqExprReadFxn(), false);
  h.AddReader(XqQMolExprReadFxn(), false);
}

void XqRegisterQueryWriters(XqBinaryIOHandler& h) {
  XqCollectWriteFxn<XqQMolBase> query("XqQMolBase");
  query.AddPart(XqTransmogWriteFxn<XqQMolBase, XqMolBase>());
  query.AddPart(XqQMolExprWriteFxn());
  query.AddPart(XqUnknownDataWriteFxn<XqQMolBase>());
  h.AddWriter(query, false);
  h.AddWriter(XqExprWriteFxn(), false);
}

void XqRegisterQMolReader(XqBinaryIOHandler& h) { h.AddReader(XqQMolBaseReadFxn(), false); }

}  // namespace XqChem

namespace XqSystem {

template <>
bool XqBWriteTypedObject<XqChem::XqQMol>(xqostream& os, const XqChem::XqQMol& query,
                                         XqBinaryIOHandler& handler) {
  return XqBWriteTypedObject<XqChem::XqQMolBase>(os, *query, handler);
}

}  // namespace XqSystem
