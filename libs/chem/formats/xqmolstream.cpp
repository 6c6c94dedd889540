// Molecule streams: byte-stream ownership, format and flavour state.
#include "xqchem/xqmolstream.h"

#include <cstdio>
#include <cstring>
#include <type_traits>

#include "xqchem/xqbhandler.h"
#include "xqchem/xqconftest.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqgraphmol.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqformattable.h"
#include "xqstreamsettings.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;
using XqSystem::XqGlobalErrorHandler;

// ---------------------------------------------------------------- base

xqmolstreambase::xqmolstreambase() : m_flavors(new unsigned[XqFormat::Count]()) {}

// A copy takes a handler of its own with the source's functions, those that
// a caller registered on the source included: records of the caller's types
// are then written and read through the copy as through the source.
xqmolstreambase::xqmolstreambase(const xqmolstreambase& other)
    : m_binaryHandler(other.m_binaryHandler ? other.m_binaryHandler->CreateCopy() : nullptr),
      m_format(other.m_format),
      m_flavors(new unsigned[XqFormat::Count]),
      m_gzip(other.m_gzip) {
  std::memcpy(m_flavors, other.m_flavors, sizeof(unsigned) * XqFormat::Count);
}

// The guard against self-assignment matters because the old handler is released here. The byte
// streams are not part of this base and are left to the derived classes.
xqmolstreambase& xqmolstreambase::operator=(const xqmolstreambase& other) {
  if (this != &other) {
    m_format = other.m_format;
    m_gzip = other.m_gzip;
    std::memcpy(m_flavors, other.m_flavors, sizeof(unsigned) * XqFormat::Count);
    // The new handler is created before the old one is released, so an exception thrown while
    // copying leaves this object with a usable handler.
    XqSystem::XqBinaryIOHandler* handler =
        other.m_binaryHandler ? other.m_binaryHandler->CreateCopy() : nullptr;
    XqReleaseBinaryIOHandler(m_binaryHandler);
    m_binaryHandler = handler;
  }
  return *this;
}

xqmolstreambase::~xqmolstreambase() {
  delete[] m_flavors;
  XqReleaseBinaryIOHandler(m_binaryHandler);
}

// ---------------------------------------------------------------- output

xqmolostream::xqmolostream() { Init(&XqPlatform::xqstdout, false); }

xqmolostream::xqmolostream(xqostream* stream, bool owns) { Init(stream, owns); }

// Init has to come first: open works on the member streams, the format and the flavour table that
// it sets up.
xqmolostream::xqmolostream(const char* name) {
  Init(&XqPlatform::xqstdout, false);
  open(name);
}

xqmolostream::xqmolostream(const std::string& name) : xqmolostream(name.c_str()) {}

// Creates the file and string streams up front, so that the other methods can use them without
// creating them. Unless m_current points at one of the members, it is a stream from outside, and
// m_ownsCurrent tells whether this object must delete it.
void xqmolostream::Init(xqostream* current, bool owns) {
  m_file = new XqPlatform::xqofstream();
  m_string = new XqPlatform::xqosstream();
  m_current = current;
  m_ownsCurrent = owns;
  m_name = current == &XqPlatform::xqstdout ? "-" : "";
  SetFormat(XqFormat::SMILES);
  XqSetDefaultOFlavors(*this);
}

xqmolostream::~xqmolostream() {
  // Finishes the output and reports a failure that no close() reported.
  close();
  // m_current may be an alias of a member stream. It is cleared before that member is deleted, so
  // the last delete can reach only a stream from outside and nothing is deleted twice.
  if (m_current == m_gz) m_current = nullptr;
  delete m_gz;  // finishes the compressed data into the stream below
  if (m_current == m_file) m_current = nullptr;
  if (!IsProcessStream()) delete m_file;
  if (m_current == m_string) m_current = nullptr;
  delete m_string;
  if (m_ownsCurrent) delete m_current;
}

// After opening "-" or a bare extension, m_file points at the process-wide output object. That
// object is shared, so it is flushed but neither closed nor deleted here.
bool xqmolostream::IsProcessStream() const {
  return m_file == &XqPlatform::xqstdout || m_file == &XqPlatform::xqstderr;
}

// Lets go of the current stream, deleting it only if it is owned and is not one of the members,
// which have their own lifetimes.
void xqmolostream::DropCurrent() {
  if (m_ownsCurrent && m_current != m_file && m_current != m_string && m_current != m_gz)
    delete m_current;
  m_current = nullptr;
  m_ownsCurrent = false;
}

// Finishes an earlier gzip layer before anything below it is closed or
// reopened, so none of its data or its trailer can reach a later target.
void xqmolostream::DropGzipLayer() {
  if (!m_gz) return;
  // A close that returns false counts as a write failure only if the stream also reports an error.
  // The result is kept in m_writeFailed because the layer itself is about to be deleted.
  if (!m_gz->close()) m_writeFailed = m_writeFailed || m_gz->error();
  if (m_current == m_gz) m_current = nullptr;
  delete m_gz;
  m_gz = nullptr;
  m_gzip = false;
}

// The failure is sticky: the first error found is reported once, and later calls return true
// without another warning until open or openstring resets the flag. The layers are asked one by
// one because an error may have arisen in the file beneath the gzip stream.
bool xqmolostream::CheckWriteFailure() {
  if (m_writeFailed) return true;
  bool failed = m_current && m_current->error();
  if (!failed && m_gz && m_gz->error()) failed = true;
  if (!failed && m_file && m_file->error()) failed = true;
  if (failed) {
    m_writeFailed = true;
    XqGlobalErrorHandler.Warning("Failed to write molecules to \"%s\".", m_name.c_str());
  }
  return failed;
}

bool xqmolostream::open(const char* name) {
  // Must run before the name and the failure flag are replaced, so that an earlier error is
  // reported against the target it belongs to.
  CheckWriteFailure();
  DropGzipLayer();
  // A null name, "-" and a bare extension all lead to standard output. In the last case the
  // extension still selects the format, so ".sdf" writes SDF records to standard output.
  const bool toFile = name && std::strcmp(name, "-") != 0 && !XqIsExtensionOnlyName(name);
  unsigned format;
  if (m_current == m_file) m_current = nullptr;
  if (toFile) {
    // If m_file is the shared process stream, it is replaced by a new object; an ordinary file
    // stream is closed and used again.
    if (IsProcessStream()) {
      m_file = new XqPlatform::xqofstream(name);
    } else {
      m_file->close();
      m_file->open(name);
    }
    format = XqGetFormatFromExtension(XqGetFileExtension(name));
    m_name = name;
  } else {
    if (!IsProcessStream()) {
      m_file->close();
      delete m_file;
    }
    m_file = &XqPlatform::xqstdout;
    format = name && std::strcmp(name, "-") != 0
                 ? XqGetFormatFromExtension(XqGetFileExtension(name))
                 : XqFormat::SMILES;
    m_name = "-";
  }
  m_writeFailed = false;
  // If the format taken from the extension is refused, SetFormat changes nothing and the earlier
  // format stays in force.
  SetFormat(format);
  DropCurrent();
  if (XqIsGzipFileName(name)) {
    // The gzip stream does not own m_file, because this object deletes it itself. A gzip name with
    // a bare extension compresses onto standard output in the same way.
    if (!SetupGzip(true, m_file, false)) {
      XqGlobalErrorHandler.Warning("Unable to open %s as gzipped stream.", name);
      return false;
    }
  } else {
    m_current = m_file;
  }
  // A new output stream that is already at eof is taken as one that could not be opened.
  if (!m_current || m_current->eof()) {
    XqGlobalErrorHandler.Warning("Unable to open \"%s\" for writing molecules.",
                                 name ? name : "-");
    return false;
  }
  return true;
}

// Puts a gzip layer on a stream or takes it off. A null stream means the current one, whose
// ownership is then carried over from m_ownsCurrent, and the owns argument is ignored.
bool xqmolostream::SetupGzip(bool on, xqostream* stream, bool owns) {
  m_gzip = on;
  if (!stream) {
    stream = m_current;
    owns = m_ownsCurrent;
  } else if (m_current != stream) {
    DropCurrent();
  }
  if (m_gz) {
    // Closing the old layer writes the rest of its compressed data before a new layer or plain
    // output follows on the same target.
    if (!m_gz->close()) m_writeFailed = m_writeFailed || m_gz->error();
    if (m_current == m_gz) m_current = nullptr;
    delete m_gz;
    m_gz = nullptr;
  }
  // With compression on, ownership of the target passes to the gzip stream through owns. Keeping
  // the flag set as well would give the target two owners.
  m_ownsCurrent = false;
  if (on) {
    m_gz = new XqPlatform::xqogzstream(stream, owns);
    m_current = m_gz;
  } else {
    m_current = stream;
    m_ownsCurrent = owns;
  }
  return !on || m_gz != nullptr;
}

bool xqmolostream::SetFormat(unsigned format) {
  if (!XqCheckOutputFormat(format)) return false;
  m_format = format;
  return true;
}

// The check comes before the store, since the format serves as the index into the flavour table.
bool xqmolostream::SetFlavor(unsigned format, unsigned flavor) {
  if (!XqCheckOutputFlavor(format, flavor)) return false;
  m_flavors[format] = flavor;
  return true;
}

// Works from the top layer down: the gzip stream first, because closing it still writes into the
// stream below, then the file and the string, and last an owned outside stream. An earlier failure
// makes the result false again but is not reported twice.
bool xqmolostream::close() {
  bool failed = m_writeFailed;
  if (m_gz && m_gz->target() && !m_gz->close() && m_gz->error()) failed = true;
  // The current stream can be a process stream while m_file is a separate file object, as after
  // default construction, so it is flushed on its own here.
  if ((m_current == &XqPlatform::xqstdout || m_current == &XqPlatform::xqstderr) &&
      !m_current->flush() && m_current->error())
    failed = true;
  if (m_file) {
    if (IsProcessStream()) {
      if (!m_file->flush() && m_file->error()) failed = true;
    } else if (!m_file->close() && m_file->error()) {
      failed = true;
    }
  }
  std::fflush(stdout);
  m_string->close();
  // An owned stream is deleted on closing, and the pointer and flag are reset so that the
  // destructor does not touch it again.
  if (m_ownsCurrent) {
    if (!m_current->close() || m_current->error()) failed = true;
    delete m_current;
    m_current = nullptr;
    m_ownsCurrent = false;
  }
  if (failed && !m_writeFailed) {
    m_writeFailed = true;
    XqGlobalErrorHandler.Warning("Failed to write molecules to \"%s\".", m_name.c_str());
  }
  return !failed;
}

bool xqmolostream::openstring(bool gzip) {
  // The gzip layer goes first, so that its last bytes reach the old target while that still
  // exists.
  DropGzipLayer();
  DropCurrent();
  m_string->reset();
  m_writeFailed = false;
  m_name = "";
  if (!gzip) {
    m_current = m_string;
    return true;
  }
  if (!SetupGzip(true, m_string, false)) {
    XqGlobalErrorHandler.Warning("Unable to openstring with gzip");
    return false;
  }
  return true;
}

// The current m_gzip value is passed by value, so the choice survives DropGzipLayer, which resets
// the member to false.
bool xqmolostream::openstring() { return openstring(m_gzip); }

bool xqmolostream::openstring(const std::string& text) {
  if (!openstring()) return false;
  // Goes through the current stream, so the initial text is compressed too when gzip is on.
  m_current->write(text.data(), text.size());
  return true;
}

bool xqmolostream::openstring(const void* data, std::size_t n) {
  if (!openstring()) return false;
  m_current->write(data, n);
  return true;
}

std::string xqmolostream::GetString() {
  if (m_gzip && m_gz && m_current == m_gz) {
    // Finish the member so the collected bytes form a complete gzip file,
    // then go on compressing into a fresh member.
    m_gz->close();
    // Each call ends one gzip member and begins another. The string then holds several members in
    // a row, which the gzip format allows and readers decompress as one text.
    delete m_gz;
    m_gz = new XqPlatform::xqogzstream(m_string, false);
    m_current = m_gz;
  } else if (m_current != m_string) {
    // Only a warning: whatever the string stream holds is still returned.
    XqGlobalErrorHandler.Warning(
        "Called xqmolostream::GetString without xqmolostream::openstring.");
  }
  m_string->flush();
  return m_string->str();
}

// The status of the write is dropped, as in the other molecule operators. A caller who needs to
// know about stream errors can ask CheckWriteFailure or look at the result of close.
xqmolostream& xqmolostream::operator<<(XqMolBase& mol) {
  XqWriteMolToStream(*this, mol);
  return *this;
}

xqmolostream& xqmolostream::operator<<(XqGraphMol& mol) {
  XqWriteMolToStream(*this, mol);
  return *this;
}

xqmolostream& xqmolostream::operator<<(const XqMolBase& mol) {
  XqWriteMolToStream(*this, mol);
  return *this;
}

xqmolostream& xqmolostream::operator<<(XqMCMolBase& mol) {
  XqWriteMCMolToStream(*this, mol);
  return *this;
}

xqmolostream& xqmolostream::operator<<(char c) {
  *m_current << c;
  return *this;
}

xqmolostream& xqmolostream::operator<<(const char* text) {
  *m_current << text;
  return *this;
}

xqmolostream& xqmolostream::operator<<(const std::string& text) {
  *m_current << text;
  return *this;
}

xqmolostream& xqmolostream::operator<<(XqPlatform::xqomanip manip) {
  // Any manipulator other than these two is treated as an end of line.
  if (manip == XqPlatform::xqends || manip == XqPlatform::xqflush)
    manip(*m_current);
  else
    XqPlatform::xqendl(*m_current);
  return *this;
}

xqmolostream& xqmolostream::operator<<(std::ostream& (*manip)(std::ostream&)) {
  XqPlatform::operator<<(*m_current, manip);
  return *this;
}

// ---------------------------------------------------------------- input

xqmolistream::xqmolistream() {
  Init(nullptr, false);
  // A null name opens standard input.
  open(nullptr);
  SetFormat(XqFormat::SMILES);
  XqSetDefaultIFlavors(*this);
}

xqmolistream::xqmolistream(xqistream* stream, bool owns) {
  Init(stream, owns);
  SetFormat(XqFormat::SMILES);
  XqSetDefaultIFlavors(*this);
}

xqmolistream::xqmolistream(const char* name) {
  Init(nullptr, false);
  XqSetDefaultIFlavors(*this);
  // The format is not set separately here, because open derives it from the name.
  open(name);
}

xqmolistream::xqmolistream(const std::string& name) : xqmolistream(name.c_str()) {}

// Without a stream from the caller, the unopened file stream becomes the current one, so m_current
// is not null. Ownership is recorded only for a stream that was passed in.
void xqmolistream::Init(xqistream* current, bool owns) {
  m_file = new XqPlatform::xqifstream();
  m_current = current ? current : m_file;
  m_ownsCurrent = current && owns;
  m_confTest = new XqDefaultConfTest();
}

xqmolistream::~xqmolistream() {
  ClearPending();
  // An owned current stream (a caller's stream or a progress wrapper) may
  // read through the streams below, so it goes first.
  DropCurrent();
  // The gzip stream may be reading from the file or the string stream, so it is deleted before
  // both.
  delete m_gz;
  if (!IsStdin()) delete m_file;
  delete m_string;
  delete m_confTest;
}

// The queue owns its molecules, so they are deleted before the entries go.
void xqmolistream::ClearPending() {
  for (Pending& p : m_pending) delete p.mol;
  m_pending.clear();
}

void xqmolistream::DropCurrent() {
  if (m_ownsCurrent && m_current != m_file && m_current != m_string && m_current != m_gz)
    delete m_current;
  m_current = nullptr;
  m_ownsCurrent = false;
}

bool xqmolistream::SetupGzip(bool on, xqistream* stream, bool owns) {
  // With no new stream and no change of mode there is nothing to do, and the existing layer keeps
  // its place in the data.
  if (!stream && on == m_gzip) return true;
  m_gzip = on;
  if (!stream) {
    stream = m_current;
    owns = m_ownsCurrent;
  } else if (m_current != stream) {
    DropCurrent();
  }
  if (m_gz) {
    if (m_current == m_gz) m_current = nullptr;
    delete m_gz;
    m_gz = nullptr;
  }
  // Ownership of the source moves into the gzip stream, or is set again below if the data is read
  // uncompressed.
  m_ownsCurrent = false;
  if (on) {
    m_gz = new XqPlatform::xqigzstream(stream, owns);
    m_current = m_gz;
  } else {
    m_current = stream;
    m_ownsCurrent = owns;
  }
  return !on || m_gz != nullptr;
}

bool xqmolistream::open(const char* name) {
  // Molecules read ahead belong to the previous input and must not appear among the records of the
  // new one.
  ClearPending();
  if (m_gz) {
    if (m_current == m_gz) m_current = nullptr;
    delete m_gz;
    m_gz = nullptr;
    // Reset so that the new name alone decides whether the input is decompressed.
    m_gzip = false;
  }
  if (m_current == m_file) m_current = nullptr;
  const bool fromFile = name && std::strcmp(name, "-") != 0 && !XqIsExtensionOnlyName(name);
  if (fromFile) {
    bool opened;
    if (IsStdin()) {
      auto* file = new XqPlatform::xqifstream();
      m_file = file;
      opened = file->open(name);
    } else {
      m_file->close();
      opened = m_file->open(name);
    }
    // The format follows the name even if the file could not be opened.
    SetFormat(XqGetFormatFromExtension(XqGetFileExtension(name)));
    if (!opened) {
      XqGlobalErrorHandler.Warning("Unable to open \"%s\" for reading molecules.", name);
      DropCurrent();
      // After a failed open the stream still points at a file object, not at null or at the
      // earlier input.
      m_current = m_file;
      return false;
    }
  } else {
    if (!IsStdin()) {
      m_file->close();
      delete m_file;
    }
    m_file = &XqPlatform::xqstdin;
    SetFormat(name && std::strcmp(name, "-") != 0
                  ? XqGetFormatFromExtension(XqGetFileExtension(name))
                  : XqFormat::SMILES);
  }
  DropCurrent();
  if (XqIsGzipFileName(name)) {
    if (!SetupGzip(true, m_file, false)) {
      XqGlobalErrorHandler.Warning("Unable to open %s as gzipped stream.", name);
      return false;
    }
  } else {
    m_current = m_file;
  }
  // Input that is at its end right after opening is reported as a failed open. Standard input is
  // exempt from this test.
  if (m_current->eof() && m_current != &XqPlatform::xqstdin) {
    XqGlobalErrorHandler.Warning("Unable to open \"%s\" for reading molecules.",
                                 name ? name : "-");
    return false;
  }
  return true;
}

bool xqmolistream::SetFormat(unsigned format) {
  if (!XqCheckInputFormat(format)) return false;
  m_format = format;
  return true;
}

bool xqmolistream::SetFlavor(unsigned format, unsigned flavor) {
  if (!XqCheckInputFlavor(format, flavor)) return false;
  m_flavors[format] = flavor;
  return true;
}

bool xqmolistream::close() {
  ClearPending();
  if (m_gz) m_gz->close();
  if (IsStdin()) {
    const bool wasCurrent = m_current == &XqPlatform::xqstdin;
    // The shared standard input object is not closed but exchanged for an unopened file stream, so
    // the rest of the process can go on using it.
    m_file = new XqPlatform::xqifstream();
    if (wasCurrent) m_current = m_file;
  } else {
    m_file->close();
  }
  if (m_string) m_string->close();
  // Closed here but not deleted; the object stays current until it is replaced or the destructor
  // runs.
  if (m_ownsCurrent && m_current) m_current->close();
  return true;
}

// Null data and zero length are both refused, so an empty text is a failure. Pending molecules are
// discarded even then. Whether the bytes are decompressed depends on m_gzip as left by an earlier
// SetupGzip or open.
bool xqmolistream::openstring(const void* data, std::size_t n) {
  ClearPending();
  if (!m_string) m_string = new XqPlatform::xqisstream();
  if (!data || n == 0 || !m_string->open(static_cast<const char*>(data), n, true)) {
    XqGlobalErrorHandler.Warning("Unable to open xqmolistream string from buffer");
    return false;
  }
  // Only an outside stream is dropped; the member streams are kept and may be used again.
  if (m_current != m_gz && m_current != m_file && m_current != m_string) DropCurrent();
  if (!m_gzip) {
    m_current = m_string;
    return true;
  }
  if (!m_gz) m_gz = new XqPlatform::xqigzstream();
  if (!m_gz->open(m_string, false)) {
    XqGlobalErrorHandler.Warning("Unable to open xqmolistream string as gzipped stream.");
    return false;
  }
  m_current = m_gz;
  return true;
}

bool xqmolistream::openstring(const std::string& text) {
  return openstring(text.data(), text.size());
}

bool xqmolistream::seek(int64_t pos) {
  // Without this, molecules read ahead from the old position would be returned before those at the
  // new one.
  ClearPending();
  return m_current && m_current->seek(pos);
}

// While a molecule is pending, the answer is the start of its record, as if it had not been read.
// If the last record read began at 200 and was pushed back, this returns 200 although the bytes
// beyond it have been consumed.
int64_t xqmolistream::tell() {
  if (!m_pending.empty()) return m_pending.front().pos;
  return m_current ? static_cast<int64_t>(m_current->tell()) : 0;
}

bool xqmolistream::skip(int64_t n) { return m_current && m_current->skip(n); }

// A short read counts as success: asking for 10 bytes and getting 4 returns true.
bool xqmolistream::read(void* dst, std::size_t n) {
  return m_current && m_current->read(dst, n) > 0;
}

bool xqmolistream::IsAtEnd() {
  // A pending molecule counts as remaining input even when the bytes are used up; otherwise the
  // last molecule of a file would be missed.
  if (!m_pending.empty()) return false;
  if (!m_current) return true;
  // Look one byte ahead so that an exhausted window is refilled first.
  if (m_current->eof()) return true;
  if (m_current->get() < 0) return true;
  // Puts back the byte that get consumed: from position 50, get moves to 51 and the seek returns
  // to 50.
  m_current->seek(static_cast<int64_t>(m_current->tell()) - 1);
  return false;
}

bool xqmolistream::HasMore() { return m_format != 0 && !IsAtEnd(); }

// The queue keeps ownership of the molecule; PopPending is the call that hands it over.
XqMolBase* xqmolistream::PeekPending() const {
  return m_pending.empty() ? nullptr : m_pending.front().mol;
}

XqMolBase* xqmolistream::PopPending() {
  if (m_pending.empty()) return nullptr;
  XqMolBase* mol = m_pending.front().mol;
  m_pending.pop_front();
  return mol;
}

// Takes ownership of mol. The position is what tell reports while this entry is at the front of
// the queue.
void xqmolistream::PushPending(XqMolBase* mol, int64_t pos) { m_pending.push_back({mol, pos}); }

// The stream keeps a copy, so the caller's object need not outlive the call. If no copy can be
// made, the previous test stays in use.
bool xqmolistream::SetConfTest(const XqConfTestBase& test) {
  XqConfTestBase* copy = test.CreateCopy();
  if (!copy) return false;
  delete m_confTest;
  m_confTest = copy;
  return true;
}

bool xqmolistream::SetTracer(XqSystem::XqTracer* tracer, bool ownsTracer) {
  if (!m_current) {
    XqGlobalErrorHandler.Error("Cannot set a tracer until a stream is opened");
    return false;
  }
  // The wrapper owns the stream below it only when this stream did.
  auto* wrapper = new XqSystem::xqprogressstream(m_current, m_ownsCurrent, tracer, ownsTracer);
  // The wrapper is none of the member streams and is marked as owned, so DropCurrent will delete
  // it. A second tracer wraps the first.
  m_current = wrapper;
  m_ownsCurrent = true;
  return true;
}

namespace {

// Reading functions of the stream-driven iterators.
template <class Mol, class ElementT, bool Joined>
struct XqNextMol {
  using ElementType = ElementT;
  using MoleculeType = Mol;
  using StreamType = xqmolistream;
  // Not owned, so the stream has to outlive an iterator built on it.
  xqmolistream* stream;
  Mol mol;
  StreamType* GetStream() const { return stream; }
  const MoleculeType& GetMolecule() const { return mol; }
  // Picks the reader at compile time: a plain molecule is read directly, Joined gathers matching
  // records into conformers, and otherwise a single record is copied into a multi-conformer
  // molecule.
  static bool Read(StreamType& is, MoleculeType& m) {
    if constexpr (std::is_same_v<Mol, XqGraphMol>)
      return XqReadMolFromStream(is, *m);
    else if constexpr (Joined)
      return XqReadMCMolFromStream(is, *m);
    else {
      XqGraphMol single;
      const bool ok = XqReadMolFromStream(is, *single);
      // Cleared even when the read failed, so that the previous molecule does not show through.
      m->Clear();
      if (ok) m->Copy(*single);
      return ok;
    }
  }
  static bool MoreInput(StreamType& is) { return is.HasMore(); }
  static bool IsValid(MoleculeType& m) { return m->IsValid(); }
  static ElementType* Element(MoleculeType& m) { return m.Get(); }
};

}  // namespace

// The iterator reads from this stream itself, so it shares the position and the pending queue with
// the extraction operators.
XqSystem::XqIter<XqMolBase> xqmolistream::GetMolBases() {
  using F = XqNextMol<XqGraphMol, XqMolBase, false>;
  return XqSystem::XqIter<XqMolBase>(new XqSystem::XqIncrementPtrIter<F>(F{this, XqGraphMol()}));
}

// For three matching records in a row, true gives three molecules and false gives one with three
// conformers, in formats whose records are joined.
XqSystem::XqIter<XqMCMolBase> xqmolistream::GetMCMolBases(bool oneRecordPerMolecule) {
  if (oneRecordPerMolecule) {
    using F = XqNextMol<XqMol, XqMCMolBase, false>;
    return XqSystem::XqIter<XqMCMolBase>(new XqSystem::XqIncrementPtrIter<F>(F{this, XqMol()}));
  }
  using F = XqNextMol<XqMol, XqMCMolBase, true>;
  return XqSystem::XqIter<XqMCMolBase>(new XqSystem::XqIncrementPtrIter<F>(F{this, XqMol()}));
}

bool xqmolistream::operator>>(XqMolBase& mol) {
  return XqReadMolFromStream(*this, mol) || HasMore();
}

bool xqmolistream::operator>>(XqGraphMol& mol) {
  return XqReadMolFromStream(*this, mol) || HasMore();
}

// Uses the joining reader, so one extraction may consume several records and leave the first one
// that does not match pending.
bool xqmolistream::operator>>(XqMCMolBase& mol) {
  return XqReadMCMolFromStream(*this, mol) || HasMore();
}

bool xqmolistream::operator>>(XqMol& mol) {
  return XqReadMCMolFromStream(*this, mol) || HasMore();
}

}  // namespace XqChem
