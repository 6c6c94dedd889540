// Annotations in the binary format: the annotation record, and annotations
// held as generic data of other objects ("XqBaseXqAnnotation" records).
#ifndef XQCHEM_XQBANNOTATION_H
#define XQCHEM_XQBANNOTATION_H

#include <string>

#include "xqchem/xqbgenericdata.h"
#include "xqsystem/xqannotation.h"

namespace XqSystem {

class XqAnnotationPODWriteFxn final : public XqWriteFxn<XqAnnotation> {
 public:
  const char* GetTag() const override { return "XqBasePOD"; }
  XqWriteFxnBase* CreateCopy() const override { return new XqAnnotationPODWriteFxn(*this); }
  bool Write(xqostream& os, const XqAnnotation& a, XqBinaryIOHandler& handler) const override {
    return XqWriteBasePOD(os, a, GetTag(), handler);
  }
};

// Writes a generic-data entry holding a T: this tag, then a payload of the
// entry's tag name and the T's own record. Entries of another type write
// nothing; a failed nested write leaves nothing in the output.
template <class T>
class XqBaseXqBWriteFxn final : public XqWriteFxn<XqBaseData> {
 public:
  explicit XqBaseXqBWriteFxn(const char* tag) : m_tag(tag) {}
  const char* GetTag() const override { return m_tag.c_str(); }
  int GetType() const override { return XqTypeId<T>(); }
  XqWriteFxnBase* CreateCopy() const override { return new XqBaseXqBWriteFxn(*this); }
  bool Write(xqostream& os, const XqBaseData& entry, XqBinaryIOHandler& handler) const override {
    if (entry.GetDataType() != XqTypeId<T>()) return true;
    XqPlatform::xqosstream nested;
    const char* name = XqTagNameFor(entry.GetTag());
    if (!XqBWriteTag(nested, name ? name : "")) return false;
    if (!XqBWriteTypedObject<T>(nested, static_cast<const XqBaseDataT<T>&>(entry).GetValue(),
                                handler))
      return false;
    return XqBWriteRecord(os, m_tag.c_str(), nested.str());
  }

 private:
  std::string m_tag;
};

// Reads what XqBaseXqBWriteFxn<T> wrote and appends the T to the owner
// under the entry's tag name.
template <class T>
class XqBaseXqBReadFxn final : public XqReadFxn<XqBase> {
 public:
  explicit XqBaseXqBReadFxn(const char* tag) : m_tag(tag) {}
  const char* GetTag() const override { return m_tag.c_str(); }
  XqReadFxnBase* CreateCopy() const override { return new XqBaseXqBReadFxn(*this); }
  XqBReturn Read(xqistream& is, XqBase& owner, unsigned long long size,
                 XqBinaryIOHandler& handler) const override {
    if (size == 0) return XqBSuccess;
    std::string payload;
    if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqBIncorrectSize;
    XqPlatform::xqisstream in(payload.data(), payload.size(), false);
    char name[XqBTagBufferSize];
    if (!XqBReadTag(in, name)) return XqBReadTagFailed;
    T value;
    const XqBReturn status = XqBReadTypedObject<T>(in, value, handler);
    if (status == XqBSuccess) owner.AddData(XqBaseDataT<T>(XqTagIdFor(name), value));
    return status;
  }

 private:
  std::string m_tag;
};

void XqRegisterXqBaseXqBFunctions(XqBinaryIOHandler& handler, const char* tag);
void XqRegisterAnnotationHandlers(XqBinaryIOHandler& handler);

}  // namespace XqSystem

#endif  // XQCHEM_XQBANNOTATION_H
