// Generic data as binary records: the "XqBasePOD" payload (marker bytes and
// self-describing entries), the "XqBase" group record that holds it, and the
// atom and bond data records of a molecule.
#ifndef XQCHEM_XQBGENERICDATA_H
#define XQCHEM_XQBGENERICDATA_H

#include <string>

#include "xqchem/xqbrecords.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqheader.h"

namespace XqSystem {

// Writes the object's generic data: with a non-empty tag as a whole record,
// with an empty tag as a bare payload. Nothing at all when no entry is
// written; false only for an "UnknownXqB" name whose code exceeds 127.
bool XqWriteBasePOD(xqostream& os, const XqBase& object, const std::string& tag,
                    XqBinaryIOHandler& handler);
bool XqWriteBasePOD(xqostream& os, const XqBase& object, const std::string& tag);
// Reads a generic-data payload of size bytes into the object.
XqBReturn XqReadBasePOD(xqistream& is, XqBase& object, unsigned long long size,
                        XqBinaryIOHandler& handler);
XqBReturn XqReadBasePOD(xqistream& is, XqBase& object, unsigned long long size);

class XqBasePODWriteFxn final : public XqWriteFxn<XqBase> {
 public:
  const char* GetTag() const override { return "XqBasePOD"; }
  XqWriteFxnBase* CreateCopy() const override { return new XqBasePODWriteFxn(*this); }
  bool Write(xqostream& os, const XqBase& object, XqBinaryIOHandler& handler) const override {
    return XqWriteBasePOD(os, object, "XqBasePOD", handler);
  }
};

// The generic data of a header as an "XqBasePOD" record.
template <class T>
class XqBaseWriteFxn final : public XqWriteFxn<T> {
 public:
  const char* GetTag() const override { return "XqBasePOD"; }
  XqWriteFxnBase* CreateCopy() const override { return new XqBaseWriteFxn(*this); }
  bool Write(xqostream& os, const T& object, XqBinaryIOHandler& handler) const override {
    return XqWriteBasePOD(os, object, "XqBasePOD", handler);
  }
};

template <class T>
class XqBasePODReadFxn final : public XqReadFxn<T> {
 public:
  const char* GetTag() const override { return "XqBasePOD"; }
  XqReadFxnBase* CreateCopy() const override { return new XqBasePODReadFxn(*this); }
  XqBReturn Read(xqistream& is, T& object, unsigned long long size,
                 XqBinaryIOHandler& handler) const override {
    return XqReadBasePOD(is, object, size, handler);
  }
};

// Reads a group record's payload: each inner record into the object viewed
// as a U, until the payload ends or a record fails.
XqBReturn XqReadGroupPayload(xqistream& is, unsigned long long size,
                             XqBReturn (*readOne)(xqistream&, void*, XqBinaryIOHandler&),
                             void* object, XqBinaryIOHandler& handler);

template <class T, class U>
class XqGroupReadFxn final : public XqReadFxn<T> {
 public:
  explicit XqGroupReadFxn(const char* tag = "XqBase") : m_tag(tag) {}
  const char* GetTag() const override { return m_tag; }
  XqReadFxnBase* CreateCopy() const override { return new XqGroupReadFxn(*this); }
  XqBReturn Read(xqistream& is, T& object, unsigned long long size,
                 XqBinaryIOHandler& handler) const override {
    return XqReadGroupPayload(
        is, size,
        [](xqistream& in, void* o, XqBinaryIOHandler& h) {
          return XqBReadTypedObject<U>(in, static_cast<U&>(*static_cast<T*>(o)), h);
        },
        &object, handler);
  }

 private:
  const char* m_tag;
};

// Collects the records of its parts (writers of T) under one tag, the
// collected payload gzip-compressed when the compress flag is set.
template <class T>
class XqCollectWriteFxn final : public XqWriteFxn<T> {
 public:
  explicit XqCollectWriteFxn(const char* tag, bool compress = false)
      : m_compress(compress), m_tag(tag) {}
  XqCollectWriteFxn(const XqCollectWriteFxn& other)
      : XqWriteFxn<T>(other), m_compress(other.m_compress), m_tag(other.m_tag) {
    for (const XqWriteFxn<T>* part : other.m_parts)
      m_parts.push_back(static_cast<XqWriteFxn<T>*>(part->CreateCopy()));
  }
  XqCollectWriteFxn& operator=(const XqCollectWriteFxn&) = delete;
  ~XqCollectWriteFxn() override {
    for (XqWriteFxn<T>* part : m_parts) delete part;
  }
  const char* GetTag() const override { return m_tag.c_str(); }
  XqWriteFxnBase* CreateCopy() const override { return new XqCollectWriteFxn(*this); }
  void AddPart(const XqWriteFxn<T>& part) {
    m_parts.push_back(static_cast<XqWriteFxn<T>*>(part.CreateCopy()));
  }
  const std::vector<XqWriteFxn<T>*>& GetParts() const { return m_parts; }
  bool IsCompressed() const { return m_compress; }
  bool Write(xqostream& os, const T& object, XqBinaryIOHandler& handler) const override;

 private:
  bool m_compress;
  std::string m_tag;
  std::vector<XqWriteFxn<T>*> m_parts;
};

// Writes the object as a U with the handler's writer of U.
template <class T, class U>
class XqTransmogWriteFxn final : public XqWriteFxn<T> {
 public:
  const char* GetTag() const override { return ""; }
  XqWriteFxnBase* CreateCopy() const override { return new XqTransmogWriteFxn(*this); }
  bool Write(xqostream& os, const T& object, XqBinaryIOHandler& handler) const override {
    return XqBWriteTypedObject<U>(os, static_cast<const U&>(object), handler);
  }
};

// Writes collected bytes as one record, compressed with "gz" when asked;
// nothing for an empty payload.
bool XqWriteCollected(xqostream& os, const char* tag, const std::string& payload,
                      bool compress = false);

template <class T>
bool XqCollectWriteFxn<T>::Write(xqostream& os, const T& object, XqBinaryIOHandler& handler) const {
  XqPlatform::xqosstream collected;
  for (const XqWriteFxn<T>* part : m_parts)
    if (!part->Write(collected, object, handler)) return false;
  return XqWriteCollected(os, m_tag.c_str(), collected.str(), m_compress);
}

// Writes back, unchanged and in the order they were read, the records that
// were read into the object as a T but that no reader understood. Used as
// the last part of a collecting writer, so they end the object's payload.
bool XqWriteUnknownRecords(xqostream& os, const XqBase& object, int typeId);

template <class T>
class XqUnknownDataWriteFxn final : public XqWriteFxn<T> {
 public:
  const char* GetTag() const override { return ""; }
  XqWriteFxnBase* CreateCopy() const override { return new XqUnknownDataWriteFxn(); }
  bool Write(xqostream& os, const T& object, XqBinaryIOHandler&) const override {
    return XqWriteUnknownRecords(os, object, XqTypeId<T>());
  }
};

// The record of an object held as generic data: its own typed record; a
// container, which has no writer, as an "XqBase" record of its generic data.
// Molecule handles add overloads of their own (found by argument lookup).
template <class T>
bool XqBWriteHeldObject(xqostream& os, const T& value, XqBinaryIOHandler& handler) {
  return XqBWriteTypedObject<T>(os, value, handler);
}
inline bool XqBWriteHeldObject(xqostream& os, const XqContainer& value, XqBinaryIOHandler& handler) {
  return XqBWriteTypedObject<XqBase>(os, value, handler);
}
template <class T>
XqBReturn XqBReadHeldObject(xqistream& is, T& value, XqBinaryIOHandler& handler) {
  return XqBReadTypedObject<T>(is, value, handler);
}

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
    if (!XqBWriteHeldObject(nested, static_cast<const XqBaseDataT<T>&>(entry).GetValue(), handler))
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
    // An object whose own record is empty (a container without data) is
    // written as the entry tag alone: it reads back as a fresh object.
    if (in.get() < 0) {
      owner.AddData(XqBaseDataT<T>(XqTagIdFor(name), value));
      return XqBSuccess;
    }
    in.seek(static_cast<int64_t>(in.tell()) - 1);
    const XqBReturn status = XqBReadHeldObject(in, value, handler);
    if (status == XqBSuccess) owner.AddData(XqBaseDataT<T>(XqTagIdFor(name), value));
    return status;
  }

 private:
  std::string m_tag;
};

}  // namespace XqSystem

namespace XqChem {

class XqGraphMol;
class XqMol;

// Molecule handles held as generic data travel as the records of the
// molecules they hold: "XqMolBase", or the multi-conformer record.
bool XqBWriteHeldObject(xqostream& os, const XqGraphMol& value, XqBinaryIOHandler& handler);
XqBReturn XqBReadHeldObject(xqistream& is, XqGraphMol& value, XqBinaryIOHandler& handler);
bool XqBWriteHeldObject(xqostream& os, const XqMol& value, XqBinaryIOHandler& handler);
XqBReturn XqBReadHeldObject(xqistream& is, XqMol& value, XqBinaryIOHandler& handler);

class XqMolAtomPODWriteFxn final : public XqMolWriteFxnT<XqMolAtomPODWriteFxn> {
 public:
  const char* GetTag() const override { return "XqAtomPOD"; }
  bool Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler& handler) const override;
};
class XqMolAtomPODReadFxn final : public XqMolReadFxnT<XqMolAtomPODReadFxn> {
 public:
  const char* GetTag() const override { return "XqAtomPOD"; }
  XqBReturn Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};
class XqMolBondPODWriteFxn final : public XqMolWriteFxnT<XqMolBondPODWriteFxn> {
 public:
  const char* GetTag() const override { return "XqBondPOD"; }
  bool Write(xqostream& os, const XqMolBase& mol, XqBinaryIOHandler& handler) const override;
};
class XqMolBondPODReadFxn final : public XqMolReadFxnT<XqMolBondPODReadFxn> {
 public:
  const char* GetTag() const override { return "XqBondPOD"; }
  XqBReturn Read(xqistream& is, XqMolBase& mol, unsigned long long size,
                 XqBinaryIOHandler& handler) const override;
};

}  // namespace XqChem

#endif  // XQCHEM_XQBGENERICDATA_H
