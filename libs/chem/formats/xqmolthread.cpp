// Threaded molecule streams: one worker thread touches the file, the calling
// threads parse or format in molecule streams of their own.
#include "xqchem/xqmolthread.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "xqchem/xqbframing.h"
#include "xqchem/xqbhandler.h"
#include "xqchem/xqformat.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqtokenizer.h"
#include "xqplatform/xqfstream.h"
#include "xqplatform/xqgzstream.h"
#include "xqplatform/xqthreadlocal.h"
#include "xqrecordqueue.h"
#include "xqstreamsettings.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using XqPlatform::xqistream;
using XqPlatform::xqostream;
using XqSystem::XqGlobalErrorHandler;

namespace {

constexpr unsigned kQueueCapacity = 4096;

// The reader thread: cuts the input into records and queues them; at the
// end of input (or once the queue is closed) it closes the queue.
class XqThreadedReader : public XqPlatform::XqThread {
 public:
  XqThreadedReader(xqistream& stream, XqRecordQueue& queue, XqTokenizerBase* tokenizer)
      : m_stream(stream), m_queue(queue), m_tokenizer(tokenizer) {}
  int Run(void*) override {
    // Without a tokenizer the loop is skipped and the queue closed at once, so calling threads see
    // end of input instead of waiting for records.
    while (m_tokenizer) {
      std::string* record = m_tokenizer->NextRecord(m_stream);
      if (!record) break;
      // A refused Push leaves the record with this thread, hence the delete; an accepted one
      // belongs to the queue and then to whoever pops it.
      if (!m_queue.Push(record)) {
        delete record;
        break;
      }
    }
    // A null entry closes the queue. It is pushed on every way out of the loop, because a caller
    // waiting in Pop would otherwise never learn that the input has ended.
    m_queue.Push(nullptr);
    return 0;
  }

 private:
  xqistream& m_stream;
  XqRecordQueue& m_queue;
  std::unique_ptr<XqTokenizerBase> m_tokenizer;
};

// The writer thread: writes every queued text until the queue is closed and
// empty.
class XqThreadedWriter : public XqPlatform::XqThread {
 public:
  XqThreadedWriter(xqostream& stream, XqRecordQueue& queue) : m_stream(stream), m_queue(queue) {}
  int Run(void*) override {
    while (std::string* text = m_queue.Pop()) {
      const char* data = text->data();
      std::size_t left = text->size();
      // The stream may take fewer bytes than offered: if it accepts 6 of 10, the next turn offers
      // the last 4 from data + 6. A count of 0 ends the loop, which would otherwise spin on the
      // same bytes.
      while (left > 0) {
        const std::size_t n = m_stream.write(data, left);
        if (n == 0) break;
        data += n;
        left -= n;
      }
      delete text;
    }
    return 0;
  }

 private:
  xqostream& m_stream;
  XqRecordQueue& m_queue;
};

}  // namespace

// One molecule stream per calling thread. The streams are owned here, not
// by the threads: a thread that ends leaves its stream behind until the
// threaded stream goes, so nothing depends on the thread cleaning up.
class XqThreadStreamSlot {
 public:
  XqThreadStreamSlot() {
    if (!XqPlatform::XqThreadLocalAlloc(&m_index, nullptr))
      std::perror("Unable to initialize an XqThreadLocal<>");
  }
  ~XqThreadStreamSlot() {
    if (m_index != XqPlatform::XqThreadLocalNoIndex && !XqPlatform::XqThreadLocalFree(m_index))
      std::perror("Unable to destroy an XqThreadLocal<>");
    // This deletes the streams of all threads, so no thread may still be reading or writing
    // through the threaded stream when the slot goes.
    for (xqmolstreambase* s : m_streams) delete s;
  }
  XqThreadStreamSlot(const XqThreadStreamSlot&) = delete;
  XqThreadStreamSlot& operator=(const XqThreadStreamSlot&) = delete;

  // The calling thread's stream, made on its first call. It is made on no
  // byte stream at all (it reads and writes strings only), so that it never
  // touches standard input or output, which the worker thread may be using.
  template <class Stream>
  Stream* Get() {
    if (m_index == XqPlatform::XqThreadLocalNoIndex) return nullptr;
    // The stored pointer comes back as void*, so one slot must be used with a single Stream type
    // throughout. The input side uses only xqmolistream and the output side only xqmolostream.
    if (void* v = XqPlatform::XqThreadLocalGetValue(m_index)) return static_cast<Stream*>(v);
    auto* stream = new Stream(nullptr, false);
    // The pointer is stored before the stream joins m_streams, so on failure it can be deleted
    // here without being deleted again by the destructor.
    if (!XqPlatform::XqThreadLocalSetValue(m_index, stream)) {
      std::perror("Unable to assign a value to XqThreadLocal<>");
      delete stream;
      return nullptr;
    }
    // Only the list is shared between threads. The lock is therefore taken once per thread, when
    // its stream is made, and not on later calls.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_streams.push_back(stream);
    return stream;
  }

 private:
  uint32_t m_index = XqPlatform::XqThreadLocalNoIndex;
  std::mutex m_mutex;
  std::vector<xqmolstreambase*> m_streams;
};

// ---------------------------------------------------------------- base

xqmolthreadbase::~xqmolthreadbase() { StopThread(); }

// The queue and the byte stream must be in place before this call, since the worker may use both
// as soon as it starts. The thread object is owned from here on and deleted by StopThread.
void xqmolthreadbase::StartThread(XqPlatform::XqThread* thread) {
  m_thread = thread;
  m_open = true;
  m_thread->Start(nullptr);
}

// Ends the worker and then discards the queue. Pointers are reset on the way, so a second call
// does nothing more; the close functions and the base destructor rely on that. No calling thread
// may still be using the queue.
void xqmolthreadbase::StopThread() {
  if (m_thread) {
    // Closing comes before waiting. A reader thread then fails its next Push and leaves its loop,
    // while a writer thread finishes the texts still queued and gets null from Pop. Waiting first
    // could last forever.
    m_queue->Push(nullptr);
    m_thread->Wait();
    delete m_thread;
    m_thread = nullptr;
  }
  if (m_queue) {
    // Closing again makes sure the draining loop ends in null rather than waiting, even if no
    // thread was started. On input this throws away records nobody has read; on output the writer
    // has already emptied the queue.
    m_queue->Push(nullptr);
    while (std::string* record = m_queue->Pop()) delete record;
    delete m_queue;
    m_queue = nullptr;
  }
  m_open = false;
}

// ---------------------------------------------------------------- input

xqmolithread::xqmolithread() : m_slot(new XqThreadStreamSlot()) {
  for (unsigned f = 0; f < XqFormat::Count; ++f) m_flavors[f] = XqDefaultIFlavor(f);
}

// The delegated constructor sets flavors and slot first, because open already needs the flavor to
// create the tokenizer. A failed open is not reported here, so callers have to check IsOpen.
xqmolithread::xqmolithread(const char* name) : xqmolithread() { open(name); }

xqmolithread::xqmolithread(const std::string& name) : xqmolithread(name.c_str()) {}

// close has to run here and not be left to the base destructor, which stops the thread but knows
// nothing of m_stream.
xqmolithread::~xqmolithread() {
  close();
  delete m_slot;
}

void xqmolithread::DropStream() {
  // Deleting closes (a memory stream must not be closed through the base
  // class, which does not know its block).
  if (m_stream != &XqPlatform::xqstdin) delete m_stream;
  m_stream = nullptr;
  m_gzip = false;
}

// The tokenizer is fixed here from the current format and flavor. Changing either later alters how
// records are parsed by the calling threads, but not how the input is cut. The reader thread owns
// the tokenizer.
bool xqmolithread::Start() {
  m_queue = new XqRecordQueue(kQueueCapacity);
  XqTokenizerBase* tokenizer =
      XqCreateTokenizer(m_format, static_cast<int>(GetFlavor(m_format)));
  StartThread(new XqThreadedReader(*m_stream, *m_queue, tokenizer));
  return true;
}

bool xqmolithread::open(const char* name) {
  close();
  // Null and "-" both turn into ".smi", a name with only an extension, which selects standard
  // input below and also supplies the format.
  if (!name || std::strcmp(name, "-") == 0) name = ".smi";
  const bool gzip = XqIsGzipFileName(name);
  if (XqIsExtensionOnlyName(name)) {
    m_stream = gzip ? new XqPlatform::xqigzstream(&XqPlatform::xqstdin, false)
                    : static_cast<xqistream*>(&XqPlatform::xqstdin);
  } else {
    auto* file = new XqPlatform::xqifstream();
    if (!file->open(name)) {
      delete file;
      XqGlobalErrorHandler.Warning("Unable to open \"%s\" for reading molecules.", name);
      return false;
    }
    // DropStream deletes only m_stream, so the gzip wrapper is given the file to own (true). Over
    // standard input it is told not to (false), as that object must outlive it.
    m_stream = gzip ? static_cast<xqistream*>(new XqPlatform::xqigzstream(file, true)) : file;
  }
  m_gzip = gzip;
  // The format is settled before the thread starts, so on failure only the stream has to be
  // dropped.
  if (!SetFormat(XqGetFormatFromExtension(XqGetFileExtension(name)))) {
    DropStream();
    return false;
  }
  return Start();
}

// No name is given here to derive a format from, so the format and flavor in force at the time of
// the call are used. Set them first.
bool xqmolithread::openstring(const void* data, std::size_t length, bool gzip) {
  close();
  auto* text = new XqPlatform::xqisstream();
  text->open(static_cast<const char*>(data), length, true);
  m_stream = gzip ? static_cast<xqistream*>(new XqPlatform::xqigzstream(text, true)) : text;
  m_gzip = gzip;
  return Start();
}

bool xqmolithread::openstring(const std::string& text, bool gzip) {
  return openstring(text.data(), text.size(), gzip);
}

bool xqmolithread::SetFormat(unsigned format) {
  if (!XqCheckInputFormat(format)) return false;
  // The reader thread must find record boundaries without parsing molecules, so a format that has
  // no tokenizer is refused and m_format keeps its former value.
  if (!XqHasTokenizer(format)) {
    XqGlobalErrorHandler.Warning("Unsupported format (%s) for xqmolithread",
                                 XqGetFormatName(format));
    return false;
  }
  m_format = format;
  return true;
}

bool xqmolithread::SetFlavor(unsigned format, unsigned flavor) {
  if (!XqCheckInputFlavor(format, flavor)) return false;
  m_flavors[format] = flavor;
  return true;
}

// The thread goes first because it holds a reference to the stream that DropStream deletes.
// Calling this with nothing open is harmless.
bool xqmolithread::close() {
  StopThread();
  DropStream();
  return true;
}

xqmolistream* xqmolithread::ThreadStream() { return m_slot->Get<xqmolistream>(); }

namespace {

// The calling thread's next molecule: from what its own stream still holds,
// else from the next queued record that reads.
template <class Read>
bool ReadThreaded(xqmolithread& is, Read read) {
  if (!is.IsOpen()) return false;
  xqmolistream* own = is.ThreadStream();
  if (!own) return false;
  // Whatever is pending must be read before another record is popped, since openstring below would
  // replace it.
  if (own->PeekPending()) return read(*own);
  const unsigned format = is.GetFormat();
  for (;;) {
    // Each record goes to one calling thread only, so several threads share the input between
    // them, in no fixed division.
    std::string* record = is.GetQueue()->Pop();
    if (!record) return false;
    own->openstring(record->data(), record->size());
    delete record;
    // Settings are passed on with each record, which is how a change made on the threaded stream
    // reaches the streams of all threads.
    own->SetFormat(format);
    own->SetFlavor(format, is.GetFlavor(format));
    // A record that does not read is skipped and the next one tried, so a false result does not
    // point to a single bad record.
    if (read(*own)) return true;
  }
}

// Formats the molecule in the calling thread's own stream and queues the
// text for the writer thread.
template <class Write>
int WriteThreaded(xqmolothread& os, Write write) {
  xqmolostream* own = os.ThreadStream();
  if (!own) return 3;
  const unsigned format = os.GetFormat();
  own->openstring();
  own->SetFormat(format);
  own->SetFlavor(format, os.GetFlavor(format));
  // Leaving before anything is queued keeps a partly formatted molecule out of the output.
  if (const int status = write(*own)) return status;
  auto* text = new std::string(own->GetString());
  // IsOpen is tested first because the queue pointer is null after StopThread. Each molecule is
  // pushed as one text, so output from different threads cannot mix within a molecule.
  if (os.IsOpen() && os.GetQueue()->Push(text)) return 0;
  delete text;
  return 3;
}

}  // namespace

bool XqReadMolFromStream(xqmolithread& is, XqMolBase& mol) {
  return ReadThreaded(is, [&](xqmolistream& own) { return XqReadMolFromStream(own, mol); });
}

bool XqReadMolFromStream(xqmolithread& is, XqGraphMol& mol) {
  return XqReadMolFromStream(is, *mol);
}

bool XqReadMCMolFromStream(xqmolithread& is, XqMCMolBase& mol) {
  return ReadThreaded(is, [&](xqmolistream& own) { return XqReadMCMolFromStream(own, mol); });
}

// Looks at the front record and removes it only if it proves to be a header, so a molecule there
// stays for the next read. Peek and Pop are separate steps: read headers before other threads
// begin taking records.
bool XqReadHeader(xqmolithread& is, XqSystem::XqHeader& header) {
  if (is.GetFormat() != XqFormat::BinaryV2 || !is.IsOpen()) return false;
  std::string* first = is.GetQueue()->Peek();
  if (!first) return false;
  XqPlatform::xqisstream in(first->data(), first->size(), false);
  char name[XqSystem::XqBTagBufferSize];
  name[0] = 0;
  unsigned char code = 0;
  if (!XqSystem::XqBReadTag(in, name, code) || std::strcmp(name, "XqHeader") != 0) return false;
  // Reading the tag moved the position; the typed read expects to find the tag again, so it starts
  // over from 0.
  in.seek(0);
  XqSystem::XqHeader read;
  if (XqSystem::XqBReadTypedObject<XqSystem::XqHeader>(in, read, is.GetBinaryIOHandler()) !=
      XqSystem::XqBSuccess)
    return false;
  if (header.HasAnyData())
    header.AddToHistory(read);
  else
    header = read;
  delete is.GetQueue()->Pop();
  return true;
}

// ---------------------------------------------------------------- output

xqmolothread::xqmolothread() : m_slot(new XqThreadStreamSlot()) {
  for (unsigned f = 0; f < XqFormat::Count; ++f) m_flavors[f] = XqDefaultOFlavor(f);
  // Unlike the input side, the default constructor opens at once: null selects standard output and
  // the writer thread starts.
  open(nullptr);
}

xqmolothread::xqmolothread(const char* name) : m_slot(new XqThreadStreamSlot()) {
  for (unsigned f = 0; f < XqFormat::Count; ++f) m_flavors[f] = XqDefaultOFlavor(f);
  open(name);
}

xqmolothread::xqmolothread(const std::string& name) : xqmolothread(name.c_str()) {}

xqmolothread::~xqmolothread() {
  close();
  delete m_slot;
}

// m_string is either m_stream itself or the target beneath a gzip wrapper that does not own it.
// The comparison prevents a double delete, and the wrapper is closed while its target still
// exists.
void xqmolothread::DropStreams() {
  if (m_stream && m_stream != &XqPlatform::xqstdout) {
    m_stream->close();
    if (m_stream != m_string) delete m_stream;
  }
  delete m_string;
  m_string = nullptr;
  m_stream = nullptr;
  m_gzip = false;
}

bool xqmolothread::Start() {
  m_queue = new XqRecordQueue(kQueueCapacity);
  StartThread(new XqThreadedWriter(*m_stream, *m_queue));
  return true;
}

bool xqmolothread::open(const char* name) {
  close();
  if (!name || std::strcmp(name, "-") == 0) name = ".smi";
  const bool gzip = XqIsGzipFileName(name);
  if (XqIsExtensionOnlyName(name)) {
    m_stream = gzip ? new XqPlatform::xqogzstream(&XqPlatform::xqstdout, false)
                    : static_cast<xqostream*>(&XqPlatform::xqstdout);
  } else {
    auto* file = new XqPlatform::xqofstream(name);
    if (!file->good()) {
      delete file;
      XqGlobalErrorHandler.Warning("Unable to open \"%s\" for writing molecules.", name);
      return false;
    }
    m_stream = gzip ? static_cast<xqostream*>(new XqPlatform::xqogzstream(file, true)) : file;
  }
  m_gzip = gzip;
  if (!SetFormat(XqGetFormatFromExtension(XqGetFileExtension(name)))) {
    DropStreams();
    return false;
  }
  return Start();
}

bool xqmolothread::openstring(bool gzip) {
  close();
  m_string = new XqPlatform::xqosstream();
  m_stream = gzip ? static_cast<xqostream*>(new XqPlatform::xqogzstream(m_string, false))
                  : m_string;
  m_gzip = gzip;
  return Start();
}

// Ends the output and hands over its text. Stopping the thread first gets every queued text
// written; only then can the gzip data be completed and the string copied. The stream is closed
// afterwards, so a second call returns an empty string, as does a stream not opened by openstring.
std::string xqmolothread::GetString() {
  StopThread();
  if (!m_string) return std::string();
  if (m_stream != m_string) m_stream->close();  // the gzip trailer
  m_string->flush();
  std::string text = m_string->str();
  DropStreams();
  return text;
}

// No tokenizer is needed here, since the calling threads format whole molecules and the writer
// just copies bytes.
bool xqmolothread::SetFormat(unsigned format) {
  if (!XqCheckOutputFormat(format)) return false;
  m_format = format;
  return true;
}

bool xqmolothread::SetFlavor(unsigned format, unsigned flavor) {
  if (!XqCheckOutputFlavor(format, flavor)) return false;
  m_flavors[format] = flavor;
  return true;
}

bool xqmolothread::close() {
  StopThread();
  // Plain standard output is flushed but never closed or deleted, and only after the thread has
  // written its last text.
  if (m_stream == &XqPlatform::xqstdout) m_stream->flush();
  DropStreams();
  return true;
}

xqmolostream* xqmolothread::ThreadStream() { return m_slot->Get<xqmolostream>(); }

int XqWriteMolToStream(xqmolothread& os, XqMolBase& mol) {
  return WriteThreaded(os, [&](xqmolostream& own) { return XqWriteMolToStream(own, mol); });
}

int XqWriteMolToStream(xqmolothread& os, XqGraphMol& mol) { return XqWriteMolToStream(os, *mol); }

int XqWriteMCMolToStream(xqmolothread& os, XqMCMolBase& mol) {
  return WriteThreaded(os, [&](xqmolostream& own) { return XqWriteMCMolToStream(own, mol); });
}

// The header is serialized into a local stream and queued like a molecule, so its place in the
// output follows the order of calls. Write it before the molecules if XqReadHeader is to find it,
// as that looks only at the front record.
bool XqWriteHeader(xqmolothread& os, const XqSystem::XqHeader& header) {
  if (os.GetFormat() != XqFormat::BinaryV2) return false;
  if (!os.IsOpen()) {
    XqGlobalErrorHandler.Warning("Cannot write headers to a closed xqmolothread.");
    return false;
  }
  XqPlatform::xqosstream out;
  if (!XqSystem::XqBWriteTypedObject<XqSystem::XqHeader>(out, header, os.GetBinaryIOHandler())) return false;
  auto* text = new std::string(out.str());
  if (os.IsOpen() && os.GetQueue()->Push(text)) return true;
  delete text;
  return false;
}

}  // namespace XqChem
