// The handler's registry: owned copies of read and write functions.
#include "xqchem/xqbhandler.h"

#include <cstdlib>

#include "xqplatform/xqstream.h"
#include "xqsystem/xqerror.h"

namespace XqSystem {

namespace {

// The terminator counts too, so the longest tag allowed is one character less than
// XqBTagBufferSize. A longer one ends the process, which is why the Add methods have no failure to
// return.
void CheckTag(const char* tag, const char* message) {
  if (std::strlen(tag) + 1 > XqBTagBufferSize) {
    XqGlobalErrorHandler.Fatal("%s", message);
    std::exit(1);
  }
}

constexpr const char* kReaderTagTooLong =
    "Attempt to register reader function which has a tag length of > 1024 bytes";
constexpr const char* kWriterTagTooLong =
    "Attempt to register writer function which has a tag length of > 1024 bytes";

}  // namespace

// Steps over the payload of a record, so that the stream stands at the next one, and reports
// success: a record left to this reader does not stop the reading.
XqBReturn XqDefaultReader::Read(xqistream& is, unsigned long long size) const {
  is.skip(static_cast<int64_t>(size));
  return XqBSuccess;
}

XqBinaryIOHandler::XqBinaryIOHandler()
    : m_defaultReader(new XqDefaultReader), m_defaultWriter(new XqDefaultWriter) {}

XqBinaryIOHandler::XqBinaryIOHandler(const XqBinaryIOHandler& other)
    : XqBinaryIOHandlerBase(other) {
  CopyFrom(other);
}

// CopyFrom uses only the getters of the base interface, so any implementation of it can be the
// source.
XqBinaryIOHandler::XqBinaryIOHandler(const XqBinaryIOHandlerBase& other)
    : XqBinaryIOHandlerBase(other) {
  CopyFrom(other);
}

XqBinaryIOHandler& XqBinaryIOHandler::operator=(const XqBinaryIOHandler& other) {
  // Without this test Clear would delete the very functions that are about to be copied.
  if (this == &other) return *this;
  Clear();
  CopyFrom(other);
  return *this;
}

XqBinaryIOHandler::~XqBinaryIOHandler() { Release(); }

// Deletes all owned functions and leaves even the defaults null. That suits the destructor; a
// handler that lives on must get new defaults, as Clear gives it.
void XqBinaryIOHandler::Release() {
  for (XqReadFxnBase* f : m_readers) delete f;
  for (XqWriteFxnBase* f : m_writers) delete f;
  for (XqWriteFxn<XqBaseData>* f : m_typedWriters) delete f;
  m_readers.clear();
  m_writers.clear();
  m_typedWriters.clear();
  delete m_defaultReader;
  delete m_defaultWriter;
  m_defaultReader = nullptr;
  m_defaultWriter = nullptr;
}

// Appends to the lists, so they must be empty beforehand if the result is to equal the source. The
// default pointers must be null or owned, since they are deleted here.
void XqBinaryIOHandler::CopyFrom(const XqBinaryIOHandlerBase& other) {
  if (const XqReadFxnBase* f = other.GetDefaultReader()) {
    delete m_defaultReader;
    m_defaultReader = f->CreateCopy();
  }
  if (const XqWriteFxnBase* f = other.GetDefaultWriter()) {
    delete m_defaultWriter;
    m_defaultWriter = f->CreateCopy();
  }
  // Reached with null only when the source had no default and none was held here; afterwards both
  // defaults exist.
  if (!m_defaultReader) m_defaultReader = new XqDefaultReader;
  if (!m_defaultWriter) m_defaultWriter = new XqDefaultWriter;
  for (XqIter<XqReadFxnBase> f = other.GetReaders(); f; ++f)
    m_readers.push_back(f->CreateCopy());
  for (XqIter<XqWriteFxnBase> f = other.GetWriters(); f; ++f)
    m_writers.push_back(f->CreateCopy());
  // CreateCopy returns the general write function type. The cast back relies on a copy having the
  // same type as its source.
  for (XqIter<XqWriteFxn<XqBaseData>> f = other.GetTypedWriters(); f; ++f)
    m_typedWriters.push_back(static_cast<XqWriteFxn<XqBaseData>*>(f->CreateCopy()));
}

// The iterator gets the address of the handler's own vector, not a copy of the list. Its
// constructor takes a non-const pointer, hence the cast in a const method.
XqIter<XqReadFxnBase> XqBinaryIOHandler::GetReaders() const {
  return new XqVectorPtrIter<XqReadFxnBase>(const_cast<std::vector<XqReadFxnBase*>*>(&m_readers));
}

XqIter<XqWriteFxnBase> XqBinaryIOHandler::GetWriters() const {
  return new XqVectorPtrIter<XqWriteFxnBase>(const_cast<std::vector<XqWriteFxnBase*>*>(&m_writers));
}

XqIter<XqWriteFxn<XqBaseData>> XqBinaryIOHandler::GetTypedWriters() const {
  return new XqVectorPtrIter<XqWriteFxn<XqBaseData>>(
      const_cast<std::vector<XqWriteFxn<XqBaseData>*>*>(&m_typedWriters));
}

void XqBinaryIOHandler::Clear() {
  Release();
  m_defaultReader = new XqDefaultReader;
  m_defaultWriter = new XqDefaultWriter;
}

// Keeps a copy, so the caller still owns f. A default takes the place of the previous one; other
// readers are appended, even when the same type and tag are already present.
bool XqBinaryIOHandler::AddReader(const XqReadFxnBase& f, bool asDefault) {
  CheckTag(f.GetTag(), kReaderTagTooLong);
  if (asDefault) {
    delete m_defaultReader;
    m_defaultReader = f.CreateCopy();
  } else {
    m_readers.push_back(f.CreateCopy());
  }
  return true;
}

bool XqBinaryIOHandler::AddWriter(const XqWriteFxnBase& f, bool asDefault) {
  CheckTag(f.GetTag(), kWriterTagTooLong);
  if (asDefault) {
    delete m_defaultWriter;
    m_defaultWriter = f.CreateCopy();
  } else {
    m_writers.push_back(f.CreateCopy());
  }
  return true;
}

// Typed writers have their own list, which GetWriters and ReplaceWriter do not cover.
bool XqBinaryIOHandler::AddTypedWriter(const XqWriteFxn<XqBaseData>& f) {
  CheckTag(f.GetTag(), kWriterTagTooLong);
  m_typedWriters.push_back(static_cast<XqWriteFxn<XqBaseData>*>(f.CreateCopy()));
  return true;
}

// Type and tag must both match. Only the first match is replaced, and it keeps its place in the
// list; without a match nothing is added and the result is false. The default reader is not
// searched.
bool XqBinaryIOHandler::ReplaceReader(const XqReadFxnBase& f) {
  for (XqReadFxnBase*& slot : m_readers)
    if (slot->GetType() == f.GetType() && std::strcmp(slot->GetTag(), f.GetTag()) == 0) {
      delete slot;
      slot = f.CreateCopy();
      return true;
    }
  return false;
}

// Works like ReplaceReader, on the list that AddWriter fills without asDefault.
bool XqBinaryIOHandler::ReplaceWriter(const XqWriteFxnBase& f) {
  for (XqWriteFxnBase*& slot : m_writers)
    if (slot->GetType() == f.GetType() && std::strcmp(slot->GetTag(), f.GetTag()) == 0) {
      delete slot;
      slot = f.CreateCopy();
      return true;
    }
  return false;
}

}  // namespace XqSystem
