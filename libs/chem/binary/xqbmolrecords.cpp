// The molecule record: a payload of part records, read one by one and
// written by a collecting writer; records no reader took go back unchanged.
#include "xqchem/xqbrecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

using namespace XqSystem;

namespace {

// Reads each part record of a molecule payload into the molecule.
XqBReturn ReadMolPayload(xqistream& is, XqMolBase& mol, unsigned long long size,
                         XqBinaryIOHandler& handler, bool setDimension) {
  std::string payload;
  if (!XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  if (setDimension) mol.SetDimension(3);
  XqPlatform::xqisstream in(payload.data(), payload.size(), false);
  XqBReturn status = XqBSuccess;
  while (status == XqBSuccess && in.good()) {
    // A memory stream learns of its end only when it is asked for a byte.
    const int byte = in.get();
    if (byte < 0) break;
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    status = XqBReadTypedObject<XqMolBase>(in, mol, handler);
  }
  return status;
}

}  // namespace

XqBReturn XqMolBaseReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                 XqBinaryIOHandler& handler) const {
  return ReadMolPayload(is, mol, size, handler, true);
}

XqBReturn XqCreateMolBaseReadFxn::Read(xqistream& is, XqBase*& result, unsigned long long size,
                                       XqBinaryIOHandler& handler) const {
  XqMolBase* mol = XqCreateMolBase(XqMolImplType::Graph);
  result = mol;
  return ReadMolPayload(is, *mol, size, handler, false);
}

bool XqMolXqBaseWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                XqBinaryIOHandler& handler) const {
  return XqBWriteTypedObject<XqBase>(os, mol, handler);
}

}  // namespace XqChem
