// The binary format as a molecule-stream format: each molecule is one
// "XqMolBase" record written and read through the stream's own handler.
//
// This file is linked whenever a molecule stream is (the streams release
// their handler here), so the start-up hook that loads new handlers with the
// record functions is always set.
#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqbhandler.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolheader.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolrange.h"
#include "xqformattable.h"
#include "xqsystem/xqbinitializer.h"
#include "xqsystem/xqerror.h"

namespace XqSystem {

namespace {

void LoadStandardFunctions(XqBinaryIOHandler& handler, bool compressMultiConf) {
  XqChem::XqRegisterXqBFunctions(handler, compressMultiConf);
}

struct SetStartupHook {
  SetStartupHook() { XqStartupXqBFunctions = &LoadStandardFunctions; }
};
const SetStartupHook setStartupHook;

}  // namespace

}  // namespace XqSystem

namespace XqChem {

using namespace XqSystem;

XqBinaryIOHandler& xqmolstreambase::GetBinaryIOHandler() {
  if (!m_binaryHandler) {
    m_binaryHandler = new XqBinaryIOHandler;
    XqRunXqBInitializers(*m_binaryHandler);
  }
  return *m_binaryHandler;
}

void XqReleaseBinaryIOHandler(XqBinaryIOHandler* handler) { delete handler; }

int XqWriteXqBRecord(xqmolostream& os, XqMolBase& mol, unsigned) {
  xqostream& out = os.GetCurrent();
  if (!XqBWriteTypedObject<XqMolBase>(out, mol, os.GetBinaryIOHandler()) || out.error())
    return XqWriteStatus::BinaryFailed;
  return XqWriteStatus::Success;
}

namespace {

// A molecule made from one conformer takes over the conformer's generic data
// (its SD data included), and its title when the conformer has one.
void TakeConfData(XqMolBase& mol, const XqConfBase& conf) {
  mol.MergeData(conf);
  const unsigned titleTag = XqGetConfTitleTag();
  if (!mol.HasData(titleTag)) return;
  const std::string title = mol.GetData<std::string>(titleTag);
  mol.SetTitle(title);
  mol.DeleteData(titleTag);
}

}  // namespace

bool XqReadXqBRecord(xqmolistream& is, XqMolBase& mol, unsigned) {
  xqistream& in = is.GetCurrent();
  char name[XqBTagBufferSize];
  name[0] = 0;
  if (!XqBPeekTag(in, name)) return false;
  if (std::strcmp(name, "XqMolBase") == 0) {
    const XqBReturn status = XqBReadTypedObject<XqMolBase>(in, mol, is.GetBinaryIOHandler());
    if (status == XqBSuccess) return true;
    XqGlobalErrorHandler.Warning("Error reading from XqBinary v2, return value was \"%s\"",
                                 XqBGetReturnString(status));
    return false;
  }
  // Any other record is read as a multi-conformer molecule: the first
  // conformer comes back now, the others wait in the stream's queue, each
  // remembering where the record began.
  const int64_t start = is.tell();
  XqMol temp;
  const XqBReturn status = XqBReadTypedObject<XqMCMolBase>(in, *temp, is.GetBinaryIOHandler());
  std::vector<XqConfBase*> confs;
  for (XqConfBase& conf : XqConfsOf(*temp)) confs.push_back(&conf);
  if (status == XqBSuccess && confs.size() > 1) temp->SetActiveConf(confs[0]);
  mol.Copy(*temp);
  if (!confs.empty()) TakeConfData(mol, *confs[0]);
  if (status != XqBSuccess) {
    if (is.HasMore() || mol.IsValid())
      XqGlobalErrorHandler.Warning("Error reading from XqBinary v2, return value was \"%s\"",
                                   XqBGetReturnString(status));
    return false;
  }
  for (std::size_t k = 1; k < confs.size(); ++k) {
    temp->SetActiveConf(confs[k]);
    XqMolBase* next = XqCreateMolBase(*temp, XqMolImplType::Graph);
    TakeConfData(*next, *confs[k]);
    is.PushPending(next, start);
  }
  return true;
}

int XqWriteXqBMCRecord(xqmolostream& os, const XqMCMolBase& mol) {
  xqostream& out = os.GetCurrent();
  if (!XqBWriteTypedObject<XqMCMolBase>(out, mol, os.GetBinaryIOHandler()) || out.error())
    return XqWriteStatus::BinaryFailed;
  return XqWriteStatus::Success;
}

bool XqReadXqBMCRecord(xqmolistream& is, XqMCMolBase& mol) {
  xqistream& in = is.GetCurrent();
  bool ok = false;
  for (;;) {
    mol.Clear();
    const int64_t start = is.tell();
    const XqBReturn status = XqBReadTypedObject<XqMCMolBase>(in, mol, is.GetBinaryIOHandler());
    ok = status == XqBSuccess;
    if (!ok && (is.HasMore() || mol.IsValid())) {
      XqGlobalErrorHandler.Warning("Error reading multi-conformer mol \"%s\" from %s.\nReturn value was \"%s\"",
                                   mol.GetTitle(), XqGetFormatName(is.GetFormat()),
                                   XqBGetReturnString(status));
      is.IncrementErrorCount();
    }
    if (!is.HasMore() || (ok && mol.IsValid())) break;
    // A read that consumed nothing would fail again.
    if (is.tell() == start) break;
  }
  return ok;
}

}  // namespace XqChem

namespace XqChem {

bool XqWriteHeader(xqmolostream& os, const XqSystem::XqHeader& header) {
  if (os.GetFormat() != XqFormat::BinaryV2) return false;
  if (!os.IsOpen()) {
    XqGlobalErrorHandler.Warning("Cannot write headers to a closed xqmolostream.");
    return false;
  }
  xqostream& out = os.GetCurrent();
  if (out.tell() > 0) {
    XqGlobalErrorHandler.Warning("Headers must be written first to an xqmolstream.");
    return false;
  }
  return XqBWriteTypedObject<XqSystem::XqHeader>(out, header, os.GetBinaryIOHandler());
}

bool XqReadHeader(xqmolistream& is, XqSystem::XqHeader& header) {
  if (header.HasAnyData()) {
    XqSystem::XqHeader fresh;
    if (!XqReadHeader(is, fresh)) return false;
    header.AddToHistory(fresh);
    return true;
  }
  if (is.GetFormat() != XqFormat::BinaryV2 || !is.HasMore() || is.tell() != 0) return false;
  xqistream& in = is.GetCurrent();
  char name[XqBTagBufferSize];
  name[0] = 0;
  unsigned char code = 0;
  const bool tagged = XqBReadTag(in, name, code);
  in.seek(0);
  if (!tagged || std::strcmp(name, "XqHeader") != 0) return false;
  return XqBReadTypedObject<XqSystem::XqHeader>(in, header, is.GetBinaryIOHandler()) == XqBSuccess;
}

}  // namespace XqChem
