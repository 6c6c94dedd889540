// The registry of binary record functions and the typed dispatch.
//
// A read function knows one tag and one object type; a write function knows
// one object type and the tag it writes. A handler owns copies of the
// functions registered with it and keeps them in registration order, and
// dispatch takes the first match.
#ifndef XQCHEM_XQBHANDLER_H
#define XQCHEM_XQBHANDLER_H

#include <cstring>
#include <string>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqplatform/xqstream.h"
#include "xqsystem/xqbase.h"
#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

class XqBinaryIOHandler;

class XqReadFxnBase {
 public:
  virtual ~XqReadFxnBase() = default;
  virtual const char* GetTag() const = 0;
  virtual int GetType() const = 0;
  virtual XqReadFxnBase* CreateCopy() const = 0;
};

template <class T>
class XqReadFxn : public XqReadFxnBase {
 public:
  int GetType() const override { return XqTypeId<T>(); }
  // Called after the tag and the data length are consumed: consumes the
  // size payload bytes and fills the object.
  virtual XqBReturn Read(xqistream& is, T& object, unsigned long long size,
                         XqBinaryIOHandler& handler) const = 0;
};

class XqWriteFxnBase {
 public:
  virtual ~XqWriteFxnBase() = default;
  virtual const char* GetTag() const = 0;
  virtual int GetType() const = 0;
  virtual XqWriteFxnBase* CreateCopy() const = 0;
};

template <class T>
class XqWriteFxn : public XqWriteFxnBase {
 public:
  int GetType() const override { return XqTypeId<T>(); }
  // Writes zero or more whole records; writing nothing is success.
  virtual bool Write(xqostream& os, const T& object, XqBinaryIOHandler& handler) const = 0;
};

// Skips the payload; never consulted by the typed dispatch.
class XqDefaultReader : public XqReadFxnBase {
 public:
  const char* GetTag() const override { return ""; }
  int GetType() const override { return 0; }
  XqDefaultReader* CreateCopy() const override { return new XqDefaultReader(*this); }
  XqBReturn Read(xqistream& is, unsigned long long size) const;
};

// Writes nothing and succeeds.
class XqDefaultWriter : public XqWriteFxnBase {
 public:
  const char* GetTag() const override { return ""; }
  int GetType() const override { return 0; }
  XqDefaultWriter* CreateCopy() const override { return new XqDefaultWriter(*this); }
  bool Write(xqostream&) const { return true; }
};

class XqBinaryIOHandler : public XqBase {
 public:
  XqBinaryIOHandler();
  XqBinaryIOHandler(const XqBinaryIOHandler& other);
  XqBinaryIOHandler& operator=(const XqBinaryIOHandler& other);
  ~XqBinaryIOHandler() override;

  void Clear() override;
  int GetTypeId() const override { return XqTypeId<XqBinaryIOHandler>(); }
  bool IsTypeId(int id) const override { return id == GetTypeId(); }
  XqBinaryIOHandler* CreateCopy() const override { return new XqBinaryIOHandler(*this); }

  // A tag of 1024 bytes or more ends the process.
  bool AddReader(const XqReadFxnBase& f, bool asDefault);
  bool AddWriter(const XqWriteFxnBase& f, bool asDefault);
  bool AddTypedWriter(const XqWriteFxn<XqBaseData>& f);
  XqReadFxnBase* GetDefaultReader() const { return m_defaultReader; }
  XqWriteFxnBase* GetDefaultWriter() const { return m_defaultWriter; }
  // Replaces the first function with the same tag and type; false when none.
  bool ReplaceReader(const XqReadFxnBase& f);
  bool ReplaceWriter(const XqWriteFxnBase& f);
  const std::vector<XqReadFxnBase*>& GetReaders() const { return m_readers; }
  const std::vector<XqWriteFxnBase*>& GetWriters() const { return m_writers; }
  const std::vector<XqWriteFxn<XqBaseData>*>& GetTypedWriters() const { return m_typedWriters; }

 private:
  void Release();
  void CopyFrom(const XqBinaryIOHandler& other);

  std::vector<XqReadFxnBase*> m_readers;
  std::vector<XqWriteFxnBase*> m_writers;
  std::vector<XqWriteFxn<XqBaseData>*> m_typedWriters;
  XqReadFxnBase* m_defaultReader = nullptr;
  XqWriteFxnBase* m_defaultWriter = nullptr;
};

// Reads one record into the object.
template <class T>
XqBReturn XqBReadTypedObject(xqistream& is, T& object, XqBinaryIOHandler& handler) {
  char name[XqBTagBufferSize];
  unsigned char code = 0;
  if (!XqBReadTag(is, name, code) || (code == 0 && name[0] == 0)) return XqBReadTagFailed;
  if (is.eof()) return XqBEndOfStream;
  const uint64_t size = XqBReadDataLength(is);
  if (size == 0) return is.good() ? XqBZeroSize : XqBEndOfStream;
  const int type = XqTypeId<T>();
  for (XqReadFxnBase* f : handler.GetReaders())
    if (f->GetType() == type && std::strcmp(f->GetTag(), name) == 0)
      return static_cast<XqReadFxn<T>*>(f)->Read(is, object, size, handler);
  XqUnknownXqBData unknown(is, type, size, name, code);
  if (!unknown.IsComplete()) return XqBZeroSize;
  XqAttachUnknownXqBData(unknown, object);
  return XqBSuccess;
}

// Writes the object with the first writer of its type; none writes nothing.
template <class T>
bool XqBWriteTypedObject(xqostream& os, const T& object, XqBinaryIOHandler& handler) {
  const int type = XqTypeId<T>();
  for (XqWriteFxnBase* f : handler.GetWriters())
    if (f->GetType() == type) return static_cast<XqWriteFxn<T>*>(f)->Write(os, object, handler);
  return true;
}

}  // namespace XqSystem

namespace XqChem {

// Loads the standard registration; true.
bool XqRegisterXqBFunctions(XqSystem::XqBinaryIOHandler& handler, bool compressMultiConf);

}  // namespace XqChem

#endif  // XQCHEM_XQBHANDLER_H
