// Threaded molecule streams and their record queue: records shared out
// among reading threads, writes kept in order, standard input, formats, and
// liveness when records arrive one at a time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "xqchem/xqformat.h"
#include "xqchem/xqmolheader.h"
#include "xqchem/xqmcmol.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolio.h"
#include "xqchem/xqmolthread.h"
#include "xqplatform/xqthreadlocal.h"
#include "xqrecordqueue.h"
#include "xqtestsupport.h"

using namespace XqChem;

namespace {

using namespace std::chrono_literals;

// A thread of the test that works with molecules frees its thread-local
// values (the memory pools' caches, ...) when it ends, as every thread of
// the toolkit that ends before the process must.
struct ToolkitThread {
  ~ToolkitThread() { XqPlatform::XqThreadLocalCleanup(); }
};

// Runs fn on a thread and waits for it at most `limit`; false on time-out
// (the thread is then left to finish once `unblock` has run).
template <class Fn, class Unblock>
bool FinishesWithin(std::chrono::seconds limit, Fn fn, Unblock unblock) {
  // `done` and the captured locals live on this stack frame, so the function may not return before
  // the join below, even after a time-out.
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::thread t([&] {
    {
      // The inner block ends before `done` is set, so the cleanup of the thread-local values
      // counts towards the time limit too.
      ToolkitThread end;
      fn();
    }
    // Setting the flag under the mutex keeps the wake-up from slipping between the waiter's test
    // of `done` and its sleep. If fn ends before the wait starts, the predicate is already true
    // and the wait returns at once.
    std::lock_guard<std::mutex> lock(m);
    done = true;
    cv.notify_all();
  });
  bool inTime;
  {
    std::unique_lock<std::mutex> lock(m);
    inTime = cv.wait_for(lock, limit, [&] { return done; });
  }
  // After a time-out, `unblock` has to make fn return, for instance by closing the queue or the
  // pipe fn waits on. Otherwise the join would hang the whole test run.
  if (!inTime) unblock();
  t.join();
  return inTime;
}

// Record i is a chain of i carbons titled "m" and i, so n = 3 gives "C m1", "CC m2" and "CCC m3",
// one per line. A reader can therefore check a molecule's atom count against its own title.
std::string SmilesFile(unsigned n) {
  std::string text;
  for (unsigned i = 1; i <= n; ++i) text += std::string(i, 'C') + " m" + std::to_string(i) + "\n";
  return text;
}

// Standard input replaced by the read end of a pipe while alive.
class StdinPipe {
 public:
  // Descriptor 0 is saved first and then made a copy of the pipe's read end, which lets the
  // original read descriptor be closed. The write end stays open in this process, so a reader of
  // standard input sees no end of file until CloseWriteEnd() runs.
  StdinPipe() {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    m_saved = dup(0);
    dup2(fds[0], 0);
    close(fds[0]);
    m_write = fds[1];
  }
  // The tests declare the pipe before the stream, so the stream is destroyed first and standard
  // input is put back only after it is gone.
  ~StdinPipe() {
    CloseWriteEnd();
    dup2(m_saved, 0);
    close(m_saved);
  }
  // The text has to fit in the pipe's buffer when nobody is reading yet, or the write would block
  // the test.
  void Write(const std::string& text) {
    ASSERT_EQ(write(m_write, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // The -1 makes a second call harmless. That matters because the destructor calls this again
  // after a test has already closed the end itself.
  void CloseWriteEnd() {
    if (m_write >= 0) close(m_write);
    m_write = -1;
  }

 private:
  int m_saved = -1;
  int m_write = -1;
};

XqSystem::XqHeader Header(const char* program) {
  XqSystem::XqHeader header;
  header.SetProgram(program);
  header.SetComment("three molecules");
  return header;
}

// A binary-format file: a header and three molecules.
std::string BinaryFile() {
  // The format is set before the string is opened, and the header goes in ahead of the first
  // molecule, which is where XqReadHeader looks for it.
  xqmolostream os;
  os.SetFormat(XqFormat::BinaryV2);
  os.openstring(false);
  EXPECT_TRUE(XqWriteHeader(os, Header("writer")));
  for (const char* smiles : {"CCO", "c1ccccc1N", "[NH4+].[Cl-]"}) {
    XqGraphMol mol = XqTest::Read(smiles);
    mol->SetTitle(smiles);
    EXPECT_EQ(XqWriteMolToStream(os, mol), 0);
  }
  return os.GetString();
}

}  // namespace

// ---------------------------------------------------------------- the queue

TEST(RecordQueue, KeepsOrderAndEndsAfterClosing) {
  // Five records stay below the capacity of 8, so a single thread can push them all without
  // waiting for a consumer.
  XqRecordQueue queue(8);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(queue.Push(new std::string(1, char('a' + i))));
  // Peek leaves the record in the queue and in its ownership: "a" is not deleted here and turns up
  // again as the first letter of "abcde" below.
  std::string* peeked = queue.Peek();
  ASSERT_NE(peeked, nullptr);
  EXPECT_EQ(*peeked, "a");
  // Pushing null closes the queue and itself returns false. Records queued earlier can still be
  // popped.
  EXPECT_FALSE(queue.Push(nullptr));
  std::string* late = new std::string("late");
  EXPECT_FALSE(queue.Push(late));  // closed: the caller keeps the record
  delete late;
  std::string taken;
  // Pop passes ownership to the caller, hence the delete. Null comes only once the closed queue is
  // drained, and a further Pop returns null again instead of waiting.
  while (std::string* r = queue.Pop()) {
    taken += *r;
    delete r;
  }
  EXPECT_EQ(taken, "abcde");
  EXPECT_EQ(queue.Pop(), nullptr);
}

TEST(RecordQueue, ConsumerOnEmptyQueueWakesForOneRecord) {
  // One record is a tiny part of a capacity of 4096, so a queue that woke its consumer only at
  // some higher fill level would run into the time-out here.
  XqRecordQueue queue(4096);
  std::string* got = nullptr;
  std::atomic<bool> pushed{false};
  EXPECT_TRUE(FinishesWithin(
      30s,
      [&] {
        std::thread consumer([&] { got = queue.Pop(); });
        std::this_thread::sleep_for(50ms);  // let the consumer wait first
        pushed = queue.Push(new std::string("one"));
        consumer.join();
      },
      [&] { queue.Push(nullptr); }));
  EXPECT_TRUE(pushed);
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, "one");
  delete got;
}

TEST(RecordQueue, ProducerOnFullQueueWakesWhenOneSlotFrees) {
  XqRecordQueue queue(8);
  // Eight records fill the queue exactly, so the ninth push has to wait for a slot.
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(queue.Push(new std::string("x")));
  bool ninth = false;
  EXPECT_TRUE(FinishesWithin(
      30s,
      [&] {
        std::thread producer([&] { ninth = queue.Push(new std::string("ninth")); });
        std::this_thread::sleep_for(50ms);  // let the producer wait first
        // Taking a single record must be enough to wake the producer; the other seven stay queued.
        delete queue.Pop();
        producer.join();
      },
      [&] { queue.Push(nullptr); }));
  EXPECT_TRUE(ninth);
  // The queue is closed before it is drained, because Pop on an open, empty queue would wait
  // forever.
  queue.Push(nullptr);
  while (std::string* r = queue.Pop()) delete r;
}

// ---------------------------------------------------------------- input

TEST(MolThread, EmptyFileGivesEveryReaderFalse) {
  const std::string dir = XqTest::MakeTempDir();
  XqTest::WriteFile(dir + "/empty.smi", "");
  xqmolithread is(dir + "/empty.smi");
  ASSERT_TRUE(is.IsOpen());
  std::atomic<int> falses{0};
  std::vector<std::thread> readers;
  for (int i = 0; i < 3; ++i)
    readers.emplace_back([&] {
      // Declared before the molecule and so destroyed after it: the thread's caches are cleaned up
      // only once the molecule has given its memory back.
      ToolkitThread end;
      XqGraphMol mol;
      if (!XqReadMolFromStream(is, mol)) ++falses;
    });
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(falses, 3);
}

TEST(MolThread, TwoReadersShareTenRecordsEachOnce) {
  const std::string dir = XqTest::MakeTempDir();
  XqTest::WriteFile(dir + "/ten.smi", SmilesFile(10));
  xqmolithread is(dir + "/ten.smi");
  ASSERT_TRUE(is.IsOpen());
  std::mutex m;
  std::vector<std::string> titles;
  auto reader = [&] {
    ToolkitThread end;
    XqGraphMol mol;
    while (XqReadMolFromStream(is, mol)) {
      std::lock_guard<std::mutex> lock(m);
      titles.push_back(mol->GetTitle());
      // Title "m7" gives 7 after dropping the first letter, and that record has seven carbons. A
      // mismatch would mean that a title and a structure from different records were mixed.
      EXPECT_EQ(mol->CountAtoms(), std::stoul(titles.back().substr(1)));
    }
  };
  std::thread a(reader), b(reader);
  a.join();
  b.join();
  // Which reader gets which record is not fixed, so both lists are sorted before comparing. The
  // sort is by text ("m10" before "m2") on both sides. A lost or doubled record still makes the
  // lists differ.
  std::sort(titles.begin(), titles.end());
  std::vector<std::string> expected;
  for (int i = 1; i <= 10; ++i) expected.push_back("m" + std::to_string(i));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(titles, expected);
}

TEST(MolThread, ReadsSDRecordsAndMultiConformerMolecules) {
  // Two records written by the single stream, read back through the threads.
  std::string sd;
  {
    xqmolostream os;
    os.SetFormat(XqFormat::SDF);
    os.openstring(false);
    for (const char* s : {"CCO", "c1ccccc1"}) {
      XqGraphMol mol = XqTest::Read(s);
      mol->SetTitle(s);
      XqWriteMolToStream(os, mol);
    }
    sd = os.GetString();
  }
  xqmolithread is;
  // Data in memory has no file name to take the format from, so it is set before opening.
  ASSERT_TRUE(is.SetFormat(XqFormat::SDF));
  ASSERT_TRUE(is.openstring(sd));
  XqMol first;
  ASSERT_TRUE(XqReadMCMolFromStream(is, *first));
  EXPECT_STREQ(first->GetTitle(), "CCO");
  XqGraphMol second;
  // Both kinds of read draw on the same sequence of records, so this one continues with the second
  // record.
  ASSERT_TRUE(XqReadMolFromStream(is, second));
  EXPECT_STREQ(second->GetTitle(), "c1ccccc1");
  EXPECT_EQ(second->CountAtoms(), 6u);
  EXPECT_FALSE(XqReadMolFromStream(is, second));
}

TEST(MolThread, DashReadsSmilesFromStandardInput) {
  StdinPipe in;
  in.Write("CC ethane\nCCC propane\n");
  // Closing the write end gives the stream its end of input after two records; without it the
  // reading loop below would wait for more.
  in.CloseWriteEnd();
  xqmolithread is("-");
  ASSERT_TRUE(is.IsOpen());
  EXPECT_EQ(is.GetFormat(), XqFormat::SMILES);
  std::vector<std::string> titles;
  XqGraphMol mol;
  while (XqReadMolFromStream(is, mol)) titles.push_back(mol->GetTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"ethane", "propane"}));
  is.close();
}

TEST(MolThread, RecordsFedOneAtATimeAreReadAsTheyCome) {
  StdinPipe in;
  xqmolithread is("-");
  ASSERT_TRUE(is.IsOpen());
  XqGraphMol mol;
  // The write end stays open through the loop, so each record must be handed out without waiting
  // for more data or for end of file. On a time-out the pipe is closed, which releases the waiting
  // reader.
  for (int i = 1; i <= 3; ++i) {
    // The reading thread waits on the empty queue before the record comes.
    bool read = false;
    EXPECT_TRUE(FinishesWithin(
        60s,
        [&] {
          std::thread reader([&] {
            ToolkitThread end;
            read = XqReadMolFromStream(is, mol);
          });
          std::this_thread::sleep_for(50ms);
          in.Write(std::string(i, 'C') + " r" + std::to_string(i) + "\n");
          reader.join();
        },
        [&] { in.CloseWriteEnd(); }))
        << "record " << i << " was not handed out while the input stayed open";
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(mol->GetTitle()), "r" + std::to_string(i));
  }
  in.CloseWriteEnd();
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
  is.close();
}

TEST(MolThread, FormatsWithoutATokenizerAreRefused) {
  XqTest::XqMessageCapture capture;
  xqmolithread is;
  EXPECT_FALSE(is.SetFormat(11));
  EXPECT_FALSE(is.SetFormat(5));
  EXPECT_TRUE(is.SetFormat(XqFormat::PDB));
  // Each refused format leaves one message, and the accepted PDB adds none.
  EXPECT_EQ(capture.lines,
            (std::vector<std::string>{"Unknown file format set in input stream.",
                                      "Unsupported format (XqBinary v1) for xqmolithread"}));
  EXPECT_EQ(is.GetFormat(), XqFormat::PDB);

  // A name whose format cannot be threaded leaves the stream closed.
  const std::string dir = XqTest::MakeTempDir();
  XqTest::WriteFile(dir + "/x.bin", "");
  EXPECT_FALSE(is.open(dir + "/x.bin"));
  EXPECT_FALSE(is.IsOpen());
  EXPECT_FALSE(is.open(dir + "/missing.smi"));
  EXPECT_FALSE(is.IsOpen());
  XqGraphMol mol;
  EXPECT_FALSE(XqReadMolFromStream(is, mol));
}

// ---------------------------------------------------------------- output

TEST(MolThread, FiveThousandWritesKeepTheirOrder) {
  // Only text ended by a newline counts as a line: "a\nb" gives just "a". A last record cut short
  // therefore shows up as a count that is one too low.
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      out.push_back(text.substr(start, end - start));
    return out;
  };
  XqGraphMol mol = XqTest::Read("CO");
  // Into a file, then close.
  const std::string path = XqTest::MakeTempDir() + "/many.smi";
  xqmolothread os(path);
  ASSERT_TRUE(os.IsOpen());
  for (int i = 0; i < 5000; ++i) {
    // The same molecule is retitled for each write, so a write must have taken what it needs
    // before it returns. Otherwise queued records would come out with later titles.
    mol->SetTitle("n" + std::to_string(i));
    ASSERT_EQ(XqWriteMolToStream(os, mol), 0);
  }
  // Closing writes out what is still queued, so the file may be read only after this.
  os.close();
  EXPECT_FALSE(os.IsOpen());
  const std::vector<std::string> written = lines(XqTest::ReadFile(path));
  ASSERT_EQ(written.size(), 5000u);
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(written[i], "CO n" + std::to_string(i));

  // Into memory: GetString writes what is queued first.
  ASSERT_TRUE(os.openstring());
  for (int i = 0; i < 5000; ++i) {
    mol->SetTitle("s" + std::to_string(i));
    ASSERT_EQ(XqWriteMolToStream(os, mol), 0);
  }
  const std::vector<std::string> collected = lines(os.GetString());
  ASSERT_EQ(collected.size(), 5000u);
  for (int i = 0; i < 5000; ++i) EXPECT_EQ(collected[i], "CO s" + std::to_string(i));
  // GetString also closes the stream.
  EXPECT_FALSE(os.IsOpen());
}

TEST(MolThread, WritesFromSeveralThreadsAllArrive) {
  const std::string dir = XqTest::MakeTempDir();
  {
    xqmolothread os(dir + "/out.smi");
    ASSERT_TRUE(os.IsOpen());
    std::vector<std::thread> writers;
    // Four threads write 250 records each, 1000 in all. The thread number is captured by value
    // because the loop variable changes while the threads run.
    for (int t = 0; t < 4; ++t)
      writers.emplace_back([&os, t] {
        ToolkitThread end;
        XqGraphMol mol = XqTest::Read("CN");
        for (int i = 0; i < 250; ++i) {
          mol->SetTitle("t" + std::to_string(t) + "_" + std::to_string(i));
          EXPECT_EQ(XqWriteMolToStream(os, mol), 0);
        }
      });
    // The writers are joined before the block ends, since they use the stream by reference;
    // leaving the block then destroys it and completes the file before it is read.
    for (std::thread& w : writers) w.join();
  }
  const std::string text = XqTest::ReadFile(dir + "/out.smi");
  std::set<std::string> lines;
  std::size_t start = 0, count = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.insert(text.substr(start, end - start));
    ++count;
  }
  // The counter takes in every line and the set only distinct ones, so 1000 in both rules out lost
  // and doubled records. The order between threads is left open.
  EXPECT_EQ(count, 1000u);
  EXPECT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines.count("CN t3_249"), 1u);
}

TEST(MolThread, WriteToClosedStreamGivesThree) {
  xqmolothread os;
  ASSERT_TRUE(os.openstring());
  os.close();
  XqGraphMol mol = XqTest::Read("C");
  EXPECT_EQ(XqWriteMolToStream(os, mol), 3);

  XqTest::XqMessageCapture capture;
  EXPECT_FALSE(os.SetFormat(5));
  EXPECT_FALSE(os.open(XqTest::MakeTempDir() + "/none/out.smi"));
  // The refused format and the failed open report one message each.
  EXPECT_EQ(capture.lines.size(), 2u);
}

TEST(MolThread, GzipOutputAndInputRoundTrip) {
  std::string packed;
  {
    xqmolothread os;
    ASSERT_TRUE(os.openstring(true));
    XqGraphMol mol = XqTest::Read("CCN");
    mol->SetTitle("amine");
    ASSERT_EQ(XqWriteMolToStream(os, mol), 0);
    packed = os.GetString();
  }
  ASSERT_GE(packed.size(), 2u);
  // 0x1f 0x8b is the signature that starts gzip data, so the output really was compressed.
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
  xqmolithread is;
  ASSERT_TRUE(is.SetFormat(XqFormat::SMILES));
  ASSERT_TRUE(is.openstring(packed, true));
  XqGraphMol back;
  ASSERT_TRUE(XqReadMolFromStream(is, back));
  EXPECT_STREQ(back->GetTitle(), "amine");
  EXPECT_EQ(back->CountAtoms(), 3u);
}

TEST(MolThread, BinaryFormatHeadersAreReadAndWritten) {
  xqmolithread is;
  ASSERT_TRUE(is.SetFormat(XqFormat::BinaryV2));
  ASSERT_TRUE(is.openstring(BinaryFile()));
  XqSystem::XqHeader header;
  // The header leads the data, so it is read before the first molecule.
  ASSERT_TRUE(XqReadHeader(is, header));
  EXPECT_EQ(header.GetProgram(), "writer");
  std::vector<std::string> titles;
  XqGraphMol mol;
  while (XqReadMolFromStream(is, mol)) titles.push_back(mol->GetTitle());
  EXPECT_EQ(titles, (std::vector<std::string>{"CCO", "c1ccccc1N", "[NH4+].[Cl-]"}));

  xqmolothread os;
  XqTest::XqMessageCapture capture;
  os.close();
  ASSERT_TRUE(os.SetFormat(XqFormat::BinaryV2));
  // The format would allow a header here; the write fails because the stream is closed.
  EXPECT_FALSE(XqWriteHeader(os, Header("threads")));
  EXPECT_EQ(capture.lines,
            std::vector<std::string>{"Cannot write headers to a closed xqmolothread."});
  ASSERT_TRUE(os.openstring());
  ASSERT_TRUE(XqWriteHeader(os, Header("threads")));
  XqGraphMol water = XqTest::Read("O");
  water->SetTitle("water");
  ASSERT_EQ(XqWriteMolToStream(os, water), 0);
  const std::string written = os.GetString();

  // The single-threaded stream reads the result back, so the check does not depend on the threaded
  // reader.
  xqmolistream back;
  back.SetFormat(XqFormat::BinaryV2);
  back.openstring(written);
  XqSystem::XqHeader read;
  ASSERT_TRUE(XqReadHeader(back, read));
  EXPECT_EQ(read.GetProgram(), "threads");
  ASSERT_TRUE(XqReadMolFromStream(back, mol));
  EXPECT_STREQ(mol->GetTitle(), "water");

  // A header is only looked for in binary-format streams.
  xqmolothread text;
  ASSERT_TRUE(text.openstring());
  EXPECT_FALSE(XqWriteHeader(text, Header("x")));
}
