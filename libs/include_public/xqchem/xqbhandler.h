// The registry of binary record functions and the typed dispatch.
//
// A read function knows one tag and one object type; a write function knows
// one object type and the tag it writes. A handler owns copies of the
// functions registered with it and keeps them in registration order, and
// dispatch takes the first match.
#ifndef XQCHEM_XQBHANDLER_H
#define XQCHEM_XQBHANDLER_H

#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqplatform/xqstream.h"
#include "xqsystem/xqbase.h"
#include "xqsystem/xqbasedata.h"
#include "xqsystem/xqiter.h"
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

// The default functions take objects of any type: the default writer runs
// for an object type that has no writer of its own.
class XqDefaultReadFxn {
 public:
  virtual ~XqDefaultReadFxn() = default;
  virtual XqBReturn Read(xqistream& is, void* object, unsigned long long size,
                         XqBinaryIOHandler& handler) const = 0;
};

class XqDefaultWriteFxn {
 public:
  virtual ~XqDefaultWriteFxn() = default;
  virtual bool Write(xqostream& os, const void* object, XqBinaryIOHandler& handler) const = 0;
};

// Skips the payload; never consulted by the typed dispatch.
class XqDefaultReader : public XqDefaultReadFxn, public XqReadFxnBase {
 public:
  const char* GetTag() const override { return ""; }
  int GetType() const override { return 0; }
  XqDefaultReader* CreateCopy() const override { return new XqDefaultReader(*this); }
  XqBReturn Read(xqistream& is, void*, unsigned long long size,
                 XqBinaryIOHandler&) const override {
    return Read(is, size);
  }
  XqBReturn Read(xqistream& is, unsigned long long size) const;
};

// Writes nothing and succeeds.
class XqDefaultWriter : public XqDefaultWriteFxn, public XqWriteFxnBase {
 public:
  const char* GetTag() const override { return ""; }
  int GetType() const override { return 0; }
  XqDefaultWriter* CreateCopy() const override { return new XqDefaultWriter(*this); }
  bool Write(xqostream&, const void*, XqBinaryIOHandler&) const override { return true; }
};

// The registry interface: readers, writers, typed writers (for generic-data
// entries holding objects), a default reader and a default writer.
class XqBinaryIOHandlerBase : public XqBase {
 public:
  ~XqBinaryIOHandlerBase() override = default;
  void Clear() override = 0;
  int GetTypeId() const override = 0;
  bool IsTypeId(int id) const override = 0;
  XqBinaryIOHandlerBase* CreateCopy() const override = 0;
  virtual bool AddReader(const XqReadFxnBase& f, bool asDefault) = 0;
  virtual bool AddWriter(const XqWriteFxnBase& f, bool asDefault) = 0;
  virtual XqReadFxnBase* GetDefaultReader() const = 0;
  virtual XqWriteFxnBase* GetDefaultWriter() const = 0;
  virtual bool ReplaceReader(const XqReadFxnBase& f) = 0;
  virtual bool ReplaceWriter(const XqWriteFxnBase& f) = 0;
  // New iterators over the registered functions, in registration order.
  virtual XqIter<XqReadFxnBase> GetReaders() const = 0;
  virtual XqIter<XqWriteFxnBase> GetWriters() const = 0;
  virtual bool AddTypedWriter(const XqWriteFxn<XqBaseData>& f) = 0;
  virtual XqIter<XqWriteFxn<XqBaseData>> GetTypedWriters() const = 0;
};

class XqBinaryIOHandler : public XqBinaryIOHandlerBase {
 public:
  XqBinaryIOHandler();
  XqBinaryIOHandler(const XqBinaryIOHandler& other);
  // Copies of every function of any registry, in the same order.
  explicit XqBinaryIOHandler(const XqBinaryIOHandlerBase& other);
  XqBinaryIOHandler& operator=(const XqBinaryIOHandler& other);
  ~XqBinaryIOHandler() override;

  void Clear() override;
  int GetTypeId() const override { return XqTypeId<XqBinaryIOHandler>(); }
  bool IsTypeId(int id) const override { return id == GetTypeId(); }
  XqBinaryIOHandler* CreateCopy() const override { return new XqBinaryIOHandler(*this); }

  // A tag of 1024 bytes or more ends the process.
  bool AddReader(const XqReadFxnBase& f, bool asDefault) override;
  bool AddWriter(const XqWriteFxnBase& f, bool asDefault) override;
  bool AddTypedWriter(const XqWriteFxn<XqBaseData>& f) override;
  XqReadFxnBase* GetDefaultReader() const override { return m_defaultReader; }
  XqWriteFxnBase* GetDefaultWriter() const override { return m_defaultWriter; }
  // Replaces the first function with the same tag and type; false when none.
  bool ReplaceReader(const XqReadFxnBase& f) override;
  bool ReplaceWriter(const XqWriteFxnBase& f) override;
  XqIter<XqReadFxnBase> GetReaders() const override;
  XqIter<XqWriteFxnBase> GetWriters() const override;
  XqIter<XqWriteFxn<XqBaseData>> GetTypedWriters() const override;

  // The lists themselves, for the dispatch of every record.
  const std::vector<XqReadFxnBase*>& ReaderList() const { return m_readers; }
  const std::vector<XqWriteFxnBase*>& WriterList() const { return m_writers; }
  const std::vector<XqWriteFxn<XqBaseData>*>& TypedWriterList() const { return m_typedWriters; }

 private:
  void Release();
  void CopyFrom(const XqBinaryIOHandlerBase& other);

  std::vector<XqReadFxnBase*> m_readers;
  std::vector<XqWriteFxnBase*> m_writers;
  std::vector<XqWriteFxn<XqBaseData>*> m_typedWriters;
  XqReadFxnBase* m_defaultReader = nullptr;
  XqWriteFxnBase* m_defaultWriter = nullptr;
};

// Records nest inside records, and each level of reading takes stack: a
// file may nest them without end, the stack cannot. The guard measures the
// stack taken since the outermost record read of the thread.
class XqBNestingGuard {
 public:
  // Stack that nested record reads may take.
  static constexpr std::size_t Budget = std::size_t(2) << 20;
  XqBNestingGuard() {
    Level& level = Current();
    const char* here = static_cast<const char*>(__builtin_frame_address(0));
    if (level.depth++ == 0) level.base = here;
    const std::size_t used =
        level.base > here ? std::size_t(level.base - here) : std::size_t(here - level.base);
    m_deep = used > Budget;
  }
  ~XqBNestingGuard() { --Current().depth; }
  XqBNestingGuard(const XqBNestingGuard&) = delete;
  XqBNestingGuard& operator=(const XqBNestingGuard&) = delete;
  // True when this read is nested too deep to go on.
  bool TooDeep() const { return m_deep; }

 private:
  struct Level {
    unsigned depth = 0;
    const char* base = nullptr;
  };
  static Level& Current() {
    thread_local Level level;
    return level;
  }
  bool m_deep;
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
  const XqBNestingGuard guard;
  if (guard.TooDeep()) return XqBIncorrectSize;
  const int type = XqTypeId<T>();
  for (XqReadFxnBase* f : handler.ReaderList())
    if (f->GetType() == type && std::strcmp(f->GetTag(), name) == 0)
      return static_cast<XqReadFxn<T>*>(f)->Read(is, object, size, handler);
  XqUnknownXqBData unknown(is, type, size, name, code);
  if (!unknown.IsComplete()) return XqBZeroSize;
  // An object that carries no generic data (an expression read into a
  // pointer) has nowhere to keep it: the record is passed over.
  if constexpr (std::is_base_of_v<XqBase, T>) XqAttachUnknownXqBData(unknown, object);
  return XqBSuccess;
}

// Writes the object with the first writer of its type; none writes nothing.
template <class T>
bool XqBWriteTypedObject(xqostream& os, const T& object, XqBinaryIOHandler& handler) {
  const int type = XqTypeId<T>();
  for (XqWriteFxnBase* f : handler.WriterList())
    if (f->GetType() == type) return static_cast<XqWriteFxn<T>*>(f)->Write(os, object, handler);
  if (const auto* fallback = dynamic_cast<const XqDefaultWriteFxn*>(handler.GetDefaultWriter()))
    return fallback->Write(os, &object, handler);
  return true;
}

}  // namespace XqSystem

namespace XqChem {
class XqQMol;
}

namespace XqSystem {

// The query handle writes the query molecule it holds with the writer of
// query molecules, and gives that writer's result.
template <>
bool XqBWriteTypedObject<XqChem::XqQMol>(xqostream& os, const XqChem::XqQMol& query,
                                         XqBinaryIOHandler& handler);

}  // namespace XqSystem

namespace XqChem {

// Loads the standard registration; true.
bool XqRegisterXqBFunctions(XqSystem::XqBinaryIOHandler& handler, bool compressMultiConf);
// Loads the functions that two hexadecimal bit sets select (the texts below);
// the held-object, header and annotation functions always. True.
bool XqRegisterXqBFunctions(XqSystem::XqBinaryIOHandler& handler, const char* readerSelection,
                            const char* writerSelection);

// Selection texts for the selective registration: the standard set, with
// compressed multi-conformer records, keeping conformer torsions, and with
// the integer-type records written.
const char* XqGetXqBStandardSelection();
const char* XqGetXqBCompressedSelection();
const char* XqGetXqBTorsionSelection();
const char* XqGetXqBIntTypeSelection();
// Generic-data tag names of torsion-compressed conformers.
const char* XqGetXqBConfTorsionTag();
const char* XqGetXqBRotorCartTag();
const char* XqGetXqBRotorTag();

}  // namespace XqChem

#endif  // XQCHEM_XQBHANDLER_H
