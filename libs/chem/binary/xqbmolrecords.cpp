// The molecule record: a payload of part records, read one by one and
// written by a collecting writer; records no reader took go back unchanged.
#include "xqchem/xqbrecords.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqtypeid.h"

namespace XqChem {

using namespace XqSystem;

XqBReturn XqMolBaseReadFxn::Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                                 XqBinaryIOHandler& handler) const {
  std::string payload;
  if (!XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
  mol.SetDimension(3);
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

XqMolCollectWriteFxn::XqMolCollectWriteFxn(const XqMolCollectWriteFxn& other)
    : XqMolWriteFxnT<XqMolCollectWriteFxn>(other) {
  for (const XqWriteFxn<XqMolBase>* part : other.m_parts)
    m_parts.push_back(static_cast<XqWriteFxn<XqMolBase>*>(part->CreateCopy()));
}

XqMolCollectWriteFxn::~XqMolCollectWriteFxn() {
  for (XqWriteFxn<XqMolBase>* part : m_parts) delete part;
}

void XqMolCollectWriteFxn::AddPart(const XqWriteFxn<XqMolBase>& part) {
  m_parts.push_back(static_cast<XqWriteFxn<XqMolBase>*>(part.CreateCopy()));
}

bool XqMolCollectWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                 XqBinaryIOHandler& handler) const {
  XqPlatform::xqosstream collected;
  for (const XqWriteFxn<XqMolBase>* part : m_parts)
    if (!part->Write(collected, mol, handler)) return false;
  const std::string payload = collected.str();
  if (payload.empty()) return true;
  return XqBWriteRecord(os, GetTag(), payload);
}

bool XqMolUnknownDataWriteFxn::Write(xqostream& os, const XqMolBase& mol,
                                     XqBinaryIOHandler&) const {
  static const unsigned tag = XqTagIdFor("XqUnknownXqBData");
  const XqBaseImpl* impl = mol.GetImpl();
  if (!impl) return true;
  const int type = XqTypeId<XqMolBase>();
  for (const XqBaseData* entry : impl->Entries()) {
    if (entry->GetTag() != tag || entry->GetDataType() != XqDataTypeId<XqUnknownXqBData>())
      continue;
    const auto& unknown = static_cast<const XqBaseDataT<XqUnknownXqBData>*>(entry)->GetValue();
    if (unknown.GetTypeId() != type) continue;
    if (!unknown.Write(os)) return false;
  }
  return true;
}

}  // namespace XqChem
