// Molecule streams: the objects through which molecules enter and leave the
// system. A stream owns the byte streams below it (file, string, gzip layer),
// knows which one is current, and carries the format code and one flavour
// word per format. Parsing and formatting are done by the read and write
// dispatch (xqmolio.h).
#ifndef XQCHEM_XQMOLSTREAM_H
#define XQCHEM_XQMOLSTREAM_H

#include <cstdint>
#include <deque>
#include <ostream>
#include <string>

#include "xqchem/xqformat.h"
#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"
#include "xqplatform/xqfstream.h"
#include "xqplatform/xqgzstream.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqiter.h"

namespace XqSystem {
class XqBinaryIOHandler;
}

namespace XqChem {

class XqConfTestBase;
class XqGraphMol;
class XqMol;

class xqmolstreambase {
 public:
  xqmolstreambase();
  xqmolstreambase(const xqmolstreambase& other);
  xqmolstreambase& operator=(const xqmolstreambase& other);
  virtual ~xqmolstreambase();

  virtual bool open(const char* name) = 0;
  virtual bool SetFormat(unsigned format) = 0;
  virtual bool SetFlavor(unsigned format, unsigned flavor) = 0;
  virtual bool close() = 0;

  bool open(const std::string& name) { return open(name.c_str()); }
  unsigned GetFormat() const { return m_format; }
  // The flavour word of a code (0 outside 0..20).
  unsigned GetFlavor(unsigned format) const {
    return format < XqFormat::Count ? m_flavors[format] : 0u;
  }
  bool IsGzip() const { return m_gzip; }
  // The stream's own binary-format handler, made and loaded by the
  // registered initialisers on first use.
  XqSystem::XqBinaryIOHandler& GetBinaryIOHandler();

 protected:
  XqSystem::XqBinaryIOHandler* m_binaryHandler = nullptr;
  unsigned m_format = 0;
  unsigned* m_flavors;
  bool m_gzip = false;
};

class xqmolostream : public xqmolstreambase {
 public:
  // Standard output, SMILES.
  xqmolostream();
  // Writes into the caller's stream (owned when owns).
  xqmolostream(XqPlatform::xqostream* stream, bool owns);
  explicit xqmolostream(const char* name);
  explicit xqmolostream(const std::string& name);
  xqmolostream(const xqmolostream&) = delete;
  xqmolostream& operator=(const xqmolostream&) = delete;
  ~xqmolostream() override;

  using xqmolstreambase::open;
  // A file name (format by extension, gzip for ".gz"), "-" or null for
  // SMILES on standard output, or an extension-only name such as ".sdf" for
  // that format on standard output.
  bool open(const char* name) override;
  bool SetFormat(unsigned format) override;
  bool SetFlavor(unsigned format, unsigned flavor) override;
  // Finishes the gzip layer and closes the file. False when a write to the
  // present target failed (reported once).
  bool close() override;

  // Collects output in memory instead (GetString returns it).
  bool openstring(bool gzip);
  bool openstring();
  bool openstring(const std::string& text);
  bool openstring(const void* data, std::size_t n);
  std::string GetString();

  // The byte stream the writers use.
  XqPlatform::xqostream& GetCurrent() { return *m_current; }
  bool IsOpen() const { return m_current && !m_current->eof(); }
  // A write to the present target failed (the target's error flag). The
  // first failure is reported once as a warning; true from then on.
  bool CheckWriteFailure();
  bool HasWriteFailure() const { return m_writeFailed; }

  xqmolostream& operator<<(XqMolBase& mol);
  xqmolostream& operator<<(XqGraphMol& mol);
  xqmolostream& operator<<(const XqMolBase& mol);
  xqmolostream& operator<<(XqMCMolBase& mol);
  xqmolostream& operator<<(char c);
  xqmolostream& operator<<(const char* text);
  xqmolostream& operator<<(const std::string& text);
  xqmolostream& operator<<(XqPlatform::xqomanip manip);
  xqmolostream& operator<<(std::ostream& (*manip)(std::ostream&));

 private:
  void Init(XqPlatform::xqostream* current, bool owns);
  bool IsProcessStream() const;
  bool SetupGzip(bool on, XqPlatform::xqostream* stream, bool owns);
  void DropGzipLayer();
  void DropCurrent();

  XqPlatform::xqostream* m_file = nullptr;
  XqPlatform::xqosstream* m_string = nullptr;
  XqPlatform::xqogzstream* m_gz = nullptr;
  XqPlatform::xqostream* m_current = nullptr;
  bool m_ownsCurrent = false;
  bool m_writeFailed = false;
  std::string m_name;  // for messages: the name opened, "-" for standard output
};

class xqmolistream : public xqmolstreambase {
 public:
  // Standard input, SMILES.
  xqmolistream();
  xqmolistream(XqPlatform::xqistream* stream, bool owns);
  explicit xqmolistream(const char* name);
  explicit xqmolistream(const std::string& name);
  xqmolistream(const xqmolistream&) = delete;
  xqmolistream& operator=(const xqmolistream&) = delete;
  ~xqmolistream() override;

  using xqmolstreambase::open;
  bool open(const char* name) override;
  bool SetFormat(unsigned format) override;
  bool SetFlavor(unsigned format, unsigned flavor) override;
  bool close() override;

  // Reads from a private copy of the bytes (gunzipped when the gzip flag is
  // set); the format is kept.
  bool openstring(const void* data, std::size_t n);
  bool openstring(const std::string& text);

  bool seek(int64_t pos);
  bool rewind() { return seek(0); }
  int64_t tell();
  bool skip(int64_t n);
  bool read(void* dst, std::size_t n);
  bool IsAtEnd();
  bool HasMore();

  XqPlatform::xqistream& GetCurrent() { return *m_current; }

  // Molecules already read and not yet handed out.
  XqMolBase* PeekPending() const;
  XqMolBase* PopPending();
  void PushPending(XqMolBase* mol, int64_t pos);
  void ClearPending();

  bool SetConfTest(const XqConfTestBase& test);
  XqConfTestBase& GetConfTest() { return *m_confTest; }

  // Wraps the current stream in a progress stream reporting to the tracer
  // (owned when ownsTracer); false before a stream is opened.
  bool SetTracer(XqSystem::XqTracer* tracer, bool ownsTracer);

  // Molecules read one by one into one molecule the iterator holds; with
  // oneRecordPerMolecule false, records the conformer test joins become the
  // conformers of one molecule.
  XqSystem::XqIter<XqMolBase> GetMolBases();
  XqSystem::XqIter<XqMCMolBase> GetMCMolBases(bool oneRecordPerMolecule);

  int GetErrorCount() const { return m_errors; }
  void IncrementErrorCount() { ++m_errors; }

  // True when a molecule with atoms was read, else whether input remains
  // (so a loop stops at the true end of the input, not at a bad record).
  bool operator>>(XqMolBase& mol);
  bool operator>>(XqGraphMol& mol);
  bool operator>>(XqMCMolBase& mol);
  bool operator>>(XqMol& mol);

 private:
  void Init(XqPlatform::xqistream* current, bool owns);
  bool IsStdin() const { return m_file == &XqPlatform::xqstdin; }
  bool SetupGzip(bool on, XqPlatform::xqistream* stream, bool owns);
  void DropCurrent();

  struct Pending {
    XqMolBase* mol;
    int64_t pos;
  };

  XqPlatform::xqistream* m_file = nullptr;
  XqPlatform::xqisstream* m_string = nullptr;
  XqPlatform::xqigzstream* m_gz = nullptr;
  XqPlatform::xqistream* m_current = nullptr;
  bool m_ownsCurrent = false;
  std::deque<Pending> m_pending;
  XqConfTestBase* m_confTest = nullptr;
  int m_errors = 0;
};

}  // namespace XqChem

#endif  // XQCHEM_XQMOLSTREAM_H
