// Threaded molecule streams: several threads read or write the molecules of
// one file at once. An input stream runs one reader thread that only cuts
// the bytes into records and queues them; each calling thread parses the
// records it takes in a molecule stream of its own. An output stream works
// the other way round: each calling thread formats its molecule into text
// and queues it, and one writer thread writes the texts to the file.
//
// A calling thread's own molecule stream lives as long as the threaded
// stream. A calling thread that ends before the process calls
// XqPlatform::XqThreadLocalCleanup, as every thread of the toolkit must, to
// free its memory-pool caches.
#ifndef XQCHEM_XQMOLTHREAD_H
#define XQCHEM_XQMOLTHREAD_H

#include <cstddef>
#include <string>

#include "xqchem/xqmcmolbase.h"
#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolstream.h"
#include "xqplatform/xqmemstream.h"
#include "xqplatform/xqstream.h"
#include "xqplatform/xqthread.h"
#include "xqsystem/xqheader.h"

namespace XqChem {

class XqGraphMol;
class XqRecordQueue;
class XqThreadStreamSlot;

// What both directions share: the worker thread, its queue and the byte
// stream of the file.
class xqmolthreadbase : public xqmolstreambase {
 public:
  xqmolthreadbase() = default;
  xqmolthreadbase(const xqmolthreadbase&) = delete;
  xqmolthreadbase& operator=(const xqmolthreadbase&) = delete;
  ~xqmolthreadbase() override;

  bool IsOpen() const { return m_open; }
  XqPlatform::XqThread* GetThread() const { return m_thread; }
  XqRecordQueue* GetQueue() const { return m_queue; }

 protected:
  // A new queue and the thread (owned), started; the stream is then open.
  void StartThread(XqPlatform::XqThread* thread);
  // Closes the queue, waits for the thread and deletes it, then deletes
  // every record still queued and the queue.
  void StopThread();

  XqPlatform::XqThread* m_thread = nullptr;
  XqRecordQueue* m_queue = nullptr;
  bool m_open = false;
};

class xqmolithread : public xqmolthreadbase {
 public:
  xqmolithread();
  explicit xqmolithread(const char* name);
  explicit xqmolithread(const std::string& name);
  ~xqmolithread() override;

  using xqmolstreambase::open;
  // A file (format by extension, gzip for ".gz"), "-" or null for SMILES
  // on standard input, or an extension-only name for that format on
  // standard input.
  bool open(const char* name) override;
  // Reads from a private copy of the bytes; the format is kept.
  bool openstring(const void* data, std::size_t length, bool gzip);
  bool openstring(const std::string& text, bool gzip = false);
  // Only readable formats that have a record tokenizer.
  bool SetFormat(unsigned format) override;
  bool SetFlavor(unsigned format, unsigned flavor) override;
  bool close() override;

  XqPlatform::xqistream* GetStream() const { return m_stream; }
  // The calling thread's own molecule stream (made on its first call).
  xqmolistream* ThreadStream();

 private:
  bool Start();
  void DropStream();

  XqPlatform::xqistream* m_stream = nullptr;
  XqThreadStreamSlot* m_slot;
};

class xqmolothread : public xqmolthreadbase {
 public:
  // SMILES on standard output.
  xqmolothread();
  explicit xqmolothread(const char* name);
  explicit xqmolothread(const std::string& name);
  ~xqmolothread() override;

  using xqmolstreambase::open;
  bool open(const char* name) override;
  // Collects the output in memory (GetString returns it).
  bool openstring(bool gzip = false);
  // Writes every text queued so far, closes the stream and returns the
  // collected output.
  std::string GetString();
  bool SetFormat(unsigned format) override;
  bool SetFlavor(unsigned format, unsigned flavor) override;
  bool close() override;

  XqPlatform::xqostream* GetStream() const { return m_stream; }
  xqmolostream* ThreadStream();

 private:
  bool Start();
  void DropStreams();

  XqPlatform::xqostream* m_stream = nullptr;
  XqPlatform::xqosstream* m_string = nullptr;
  XqThreadStreamSlot* m_slot;
};

// Reading from any thread: the next molecule of the file (records are
// shared out among the calling threads, each taken by one of them). False
// when the stream is closed or the input has ended.
bool XqReadMolFromStream(xqmolithread& is, XqMolBase& mol);
bool XqReadMolFromStream(xqmolithread& is, XqGraphMol& mol);
bool XqReadMCMolFromStream(xqmolithread& is, XqMCMolBase& mol);

// Writing from any thread: the write status of the single streams, or 3
// when the text could not be queued (the stream is closed).
int XqWriteMolToStream(xqmolothread& os, XqMolBase& mol);
int XqWriteMolToStream(xqmolothread& os, XqGraphMol& mol);
int XqWriteMCMolToStream(xqmolothread& os, XqMCMolBase& mol);

// Binary-format headers: the first queued record, when it is a header, is
// read and taken off the queue; a header is written as one queued record.
bool XqReadHeader(xqmolithread& is, XqSystem::XqHeader& header);
bool XqWriteHeader(xqmolothread& os, const XqSystem::XqHeader& header);

}  // namespace XqChem

#endif  // XQCHEM_XQMOLTHREAD_H
