// Memory pools: block order, growth, the bounded heap fallback, the locked
// and thread-local kinds, and the pool mode.
#include "xqsystem/xqmempool.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include "xqplatform/xqthreadlocal.h"
#include "xqprobe.h"

#if defined(__SANITIZE_ADDRESS__)
#define XQ_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XQ_TEST_ASAN 1
#endif
#endif
#ifdef XQ_TEST_ASAN
// The sanitizer's allocator keeps the count (its runtime defines this).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
// This program's operator new and delete count the bytes they hand out and
// take back, so that the tests below see where the pools get memory from.
namespace {
std::atomic<std::size_t> g_heapInUse{0};

void* CountedNew(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  g_heapInUse += malloc_usable_size(p);
  return p;
}

void CountedDelete(void* p) noexcept {
  if (!p) return;
  g_heapInUse -= malloc_usable_size(p);
  std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return CountedNew(size); }
void* operator new[](std::size_t size) { return CountedNew(size); }
void operator delete(void* p) noexcept { CountedDelete(p); }
void operator delete[](void* p) noexcept { CountedDelete(p); }
void operator delete(void* p, std::size_t) noexcept { CountedDelete(p); }
void operator delete[](void* p, std::size_t) noexcept { CountedDelete(p); }
#endif

using namespace XqSystem;
using XqTest::RunResult;
using XqTest::XqRunProbe;

namespace {

constexpr std::size_t N = 40;
using Body = XqCacheBody<N>;

// Bytes of heap memory handed out by operator new and not yet given back,
// all threads together.
std::size_t HeapInUse() {
#ifdef XQ_TEST_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return g_heapInUse.load();
#endif
}

// Whether every byte of the block still holds the value.
bool Holds(const void* block, unsigned char value, std::size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(block);
  for (std::size_t i = 0; i < bytes; ++i)
    if (p[i] != value) return false;
  return true;
}

bool InRange(const void* p, const unsigned char* start, std::size_t bytes) {
  auto a = reinterpret_cast<std::uintptr_t>(p);
  auto s = reinterpret_cast<std::uintptr_t>(start);
  return a >= s && a < s + bytes;
}

TEST(XqMemPool, UnboundedBodyHandsOutBuiltInBlocksFromTheTopThenChunks) {
  XqUnboundedCache<N, 64, XqVirtualCache> cache;
  XqVirtualCache& v = cache;
  const unsigned char* builtIn = cache.Body().BuiltIn();
  std::vector<void*> blocks;
  for (int i = 0; i < 64; ++i) blocks.push_back(v.Alloc());
  for (int i = 0; i < 64; ++i) {
    EXPECT_TRUE(InRange(blocks[i], builtIn, Body::ArraySize)) << i;
    // The highest block first, each one block below the previous.
    EXPECT_EQ(static_cast<unsigned char*>(blocks[i]), builtIn + (63 - i) * N) << i;
  }
  EXPECT_TRUE(cache.Body().Chunks().empty());

  void* b65 = v.Alloc();
  ASSERT_EQ(cache.Body().Chunks().size(), 1u);
  const unsigned char* chunk = cache.Body().Chunks()[0];
  EXPECT_EQ(static_cast<unsigned char*>(b65), chunk + 63 * N);  // the chunk's highest block
  for (int i = 0; i < 63; ++i) blocks.push_back(v.Alloc());
  EXPECT_EQ(cache.Body().Chunks().size(), 1u);
  blocks.push_back(v.Alloc());  // the 129th
  EXPECT_EQ(cache.Body().Chunks().size(), 2u);

  // Last in, first out; freed blocks come back before any further chunk.
  void* a = blocks[3];
  void* b = blocks[100];
  v.Free(a);
  v.Free(b);
  EXPECT_EQ(v.Alloc(), b);
  EXPECT_EQ(v.Alloc(), a);
  EXPECT_EQ(cache.Body().Chunks().size(), 2u);
}

TEST(XqMemPool, BoundedBodyFallsBackToTheHeapBeyondItsBuiltInBlocks) {
  XqBoundedCache<N, 64, XqVirtualCache> cache;
  XqVirtualCache& v = cache;
  const unsigned char* builtIn = cache.Body().BuiltIn();
  std::vector<void*> blocks;
  for (int i = 0; i < 64; ++i) blocks.push_back(v.Alloc());
  EXPECT_EQ(static_cast<unsigned char*>(blocks[0]), builtIn + 63 * N);
  void* heap = v.Alloc();
  EXPECT_FALSE(InRange(heap, builtIn, Body::ArraySize));
  std::memset(heap, 0xab, N);  // all N bytes belong to the caller
  v.Free(heap);                // back to the heap (a sanitizer build checks it)
  v.Free(blocks[10]);
  EXPECT_EQ(v.Alloc(), blocks[10]);
  for (int i = 0; i < 64; ++i) v.Free(blocks[i]);
}

TEST(XqMemPool, BlocksHoldAtLeastAPointer) {
  XqUnboundedCache<4, 64, XqVirtualCache> cache;
  void* a = cache.Alloc();
  void* b = cache.Alloc();
  EXPECT_EQ(static_cast<char*>(a) - static_cast<char*>(b),
            static_cast<std::ptrdiff_t>(sizeof(void*)));
  EXPECT_EQ(XqCacheBody<4>::BlockSize, sizeof(void*));
}

// Every block comes from the heap and goes straight back to it: the heap
// grows by a block on each Alloc and is back where it was after the Frees.
TEST(XqMemPool, SystemAllocKeepsNothing) {
  XqSystemAlloc<N> cache;
  const std::size_t before = HeapInUse();
  void* a = cache.Alloc();
  const std::size_t withOne = HeapInUse();
  cache.Free(a);
  const std::size_t afterOne = HeapInUse();
  void* blocks[100];
  for (void*& b : blocks) {
    b = cache.Alloc();
    std::memset(b, 0, N);
  }
  const std::size_t withMany = HeapInUse();
  for (void* b : blocks) cache.Free(b);
  const std::size_t afterMany = HeapInUse();

  EXPECT_GE(withOne, before + N);
  EXPECT_EQ(afterOne, before);
  EXPECT_GE(withMany, before + 100 * N);
  EXPECT_EQ(afterMany, before);
}

// Several threads on one locked cache: each block goes to one caller only.
template <class Cache>
void CheckLockedCacheUnderThreads() {
  Cache cache;
  constexpr int threads = 4, perThread = 200;
  std::vector<std::vector<void*>> got(threads);
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        void* p = cache.Alloc();
        std::memset(p, t, N);
        got[t].push_back(p);
        if (i % 3 == 0) {
          cache.Free(got[t].back());
          got[t].pop_back();
        }
      }
    });
  for (auto& w : workers) w.join();
  std::set<void*> distinct;
  std::size_t total = 0;
  for (auto& v : got) {
    total += v.size();
    distinct.insert(v.begin(), v.end());
  }
  EXPECT_EQ(distinct.size(), total);
  for (auto& v : got)
    for (void* p : v) cache.Free(p);
}

TEST(XqMemPool, LockedCachesHandEachBlockToOneCaller) {
  CheckLockedCacheUnderThreads<XqMutexedBoundedCache<N, 64>>();
  CheckLockedCacheUnderThreads<XqMutexedCache<XqUnboundedCache<N, 64, XqNotVirtualCache>, XqVirtualCache>>();
}

using TlUnbounded = XqThreadLocalCache<XqUnboundedCache<N, 64, XqNotVirtualCache>, XqVirtualCache>;
using TlBounded = XqThreadLocalCache<XqBoundedCache<N, 64, XqNotVirtualCache>, XqVirtualCache>;

// Runs f on a new thread that gives up its thread-local values at its end.
template <class F>
void OnThread(F f) {
  std::thread([&] {
    f();
    XqPlatform::XqThreadLocalCleanup();
  }).join();
}

TEST(XqMemPool, ThreadLocalBodiesAreSeparatePerThread) {
  TlUnbounded cache;
  void* mine = nullptr;
  void* theirs = nullptr;
  OnThread([&] {
    mine = cache.Alloc();
    cache.Free(mine);
    EXPECT_EQ(cache.Alloc(), mine);  // LIFO within the thread's body
    cache.Free(mine);
  });
  OnThread([&] {
    theirs = cache.Alloc();
    cache.Free(theirs);
  });
  EXPECT_NE(mine, nullptr);
  EXPECT_NE(theirs, nullptr);
}

template <class Cache>
void CheckForeignFreeGoesBackToOwner() {
  Cache cache;
  std::vector<void*> blocks;
  void* handedOver = nullptr;
  OnThread([&] {
    for (int i = 0; i < 64; ++i) blocks.push_back(cache.Alloc());  // all built-in blocks
    handedOver = blocks[5];
    OnThread([&] { cache.Free(handedOver); });  // released on another thread
    // The owner's list was empty: the block released elsewhere comes back.
    EXPECT_EQ(cache.Alloc(), handedOver);
    for (void* p : blocks) cache.Free(p);
  });
}

TEST(XqMemPool, BlockFreedOnAnotherThreadGoesBackToItsOwner) {
  CheckForeignFreeGoesBackToOwner<TlBounded>();
  CheckForeignFreeGoesBackToOwner<TlUnbounded>();
}

// A thread's body stays alive after its thread while its blocks are in use,
// and is given back to the heap when the last of them comes back.
TEST(XqMemPool, BodyOutlivesItsThreadWhileBlocksAreInUse) {
  using ThreadBody = XqThreadBody<XqUnboundedCache<N, 64, XqNotVirtualCache>>;
  TlUnbounded cache;
  std::vector<void*> blocks;
  blocks.reserve(70);
  const std::size_t before = HeapInUse();
  OnThread([&] {
    for (int i = 0; i < 70; ++i) blocks.push_back(cache.Alloc());  // built-in and a chunk
  });
  // The thread is gone; its body and chunk are still held (writing to blocks
  // of a body given back would corrupt the heap, so stop here if not) ...
  const std::size_t held = HeapInUse();
  ASSERT_GE(held, before + sizeof(ThreadBody) + Body::ArraySize);
  // ... and its blocks keep what is written to them while the heap hands out
  // memory of the body's and the chunk's sizes.
  for (void* p : blocks) std::memset(p, 0x5a, N);
  std::size_t intact = 0;
  {
    std::vector<unsigned char*> others;
    for (std::size_t size : {sizeof(ThreadBody), Body::ArraySize, N})
      for (int i = 0; i < 16; ++i) {
        others.push_back(new unsigned char[size]);
        std::memset(others.back(), 0xa5, size);
      }
    for (void* p : blocks) intact += Holds(p, 0x5a, N);
    for (unsigned char* p : others) delete[] p;
  }
  // Blocks of a body that is gone cannot be given back.
  ASSERT_EQ(intact, blocks.size());
  OnThread([&] {
    for (void* p : blocks) cache.Free(p);
  });
  const std::size_t after = HeapInUse();
  EXPECT_LE(after + sizeof(ThreadBody) + Body::ArraySize, held);
}

// Threads allocate and hand every block to the next thread, which writes to
// it and releases it. Each block goes to one caller; released blocks go back
// to the bodies they came from, which their threads gave up, so every body
// is given back to the heap once its last block is home.
template <class Cache>
void CheckPassingBlocksAround() {
  Cache cache;
  constexpr int threads = 4, perThread = 1000;
  std::vector<std::vector<void*>> made(threads);
  for (auto& m : made) m.reserve(perThread);
  const std::size_t before = HeapInUse();
  std::vector<std::thread> workers;
  workers.reserve(threads);
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) made[t].push_back(cache.Alloc());
      XqPlatform::XqThreadLocalCleanup();  // the thread gives its body up
    });
  for (auto& w : workers) w.join();
  workers.clear();
  std::set<void*> distinct;
  for (auto& m : made) distinct.insert(m.begin(), m.end());
  EXPECT_EQ(distinct.size(), std::size_t{threads * perThread});
  distinct.clear();
  const std::size_t held = HeapInUse();
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      for (void* p : made[(t + 1) % threads]) {
        std::memset(p, t, N);
        cache.Free(p);
      }
      // Reuse: the released blocks serve this thread's own allocations.
      std::vector<void*> again;
      for (int i = 0; i < 100; ++i) again.push_back(cache.Alloc());
      for (void* p : again) cache.Free(p);
      XqPlatform::XqThreadLocalCleanup();
    });
  for (auto& w : workers) w.join();
  const std::size_t after = HeapInUse();

  // All four bodies of the first threads, each larger than its built-in
  // blocks, are gone again.
  EXPECT_GE(held, before + threads * Body::ArraySize);
  EXPECT_LE(after + threads * Body::ArraySize, held);
}

TEST(XqMemPool, BlocksPassedBetweenThreads) {
  CheckPassingBlocksAround<TlBounded>();
  CheckPassingBlocksAround<TlUnbounded>();
}

TEST(XqMemPool, PoolModeFunctionsInFreshProcesses) {
  RunResult r = XqRunProbe("mode-twice");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: XqSetMemPoolMode called twice! Should only be called once per program\n");

  r = XqRunProbe("mode-7");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Fatal: Unrecognized XqMemPoolMode (7)\n");

  r = XqRunProbe("mode-default");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "10\n");

  r = XqRunProbe("thread-safe-false");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "8 0\n");
  EXPECT_EQ(r.err,
            "Warning: XqSetThreadSafe(false) is deprecated as of XqChem 1.7.0\n"
            "Warning: Use XqSetMemPoolMode(XqMemPoolMode::SingleThreaded|XqMemPoolMode::UnboundedCache) instead\n"
            "Warning: XqGetThreadSafe() is deprecated as of XqChem 1.7.0\n"
            "Warning: Use XqGetMemPoolMode() instead\n");

  r = XqRunProbe("thread-safe-twice");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err,
            "Warning: XqSetThreadSafe(true) is deprecated as of XqChem 1.7.0\n"
            "Warning: Use XqSetMemPoolMode(XqMemPoolMode::Default) instead\n"
            "Fatal: XqSetMemPoolMode called twice! Should only be called once per program\n");
}

TEST(XqMemPool, SizesFirstUsedBeforeTheModeWasSetKeepTheirCache) {
  const RunResult r = XqRunProbe("mode-after-first-use");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1 1\n");
}

TEST(XqMemPool, EveryAcceptedModeMakesAWorkingCache) {
  for (const char* mode : {"pooled-4", "pooled-5", "pooled-6", "pooled-8", "pooled-9",
                           "pooled-10", "pooled-16"}) {
    const RunResult r = XqRunProbe(mode);
    EXPECT_EQ(r.status, 0) << mode << r.err;
    EXPECT_EQ(r.out, "ok\n") << mode;
  }
}

// A pooled class and a larger class derived from it.
struct Pooled24 {
  char bytes[24];
  virtual ~Pooled24() = default;
  XQ_POOLED_OBJECT(Pooled24)
};
struct Larger : Pooled24 {
  char more[200];
};

// An object of the larger class gets a heap block of its own size, not a pool
// block of the base class's size: filling it leaves the pooled objects around
// it untouched, and the heap grows by its size.
TEST(XqMemPool, LargerDerivedClassOfAPooledClassUsesTheHeap) {
  delete new Pooled24;  // the cache of the base class's size exists from here on
  std::vector<Pooled24*> pooled, larger;
  pooled.reserve(10);
  larger.reserve(10);
  int fromThePool = 0;  // larger objects that did not take their size from the heap
  for (int i = 0; i < 10; ++i) {
    pooled.push_back(new Pooled24);
    std::memset(pooled.back()->bytes, 0x30 + i, sizeof pooled.back()->bytes);
    const std::size_t before = HeapInUse();
    larger.push_back(new Larger);
    if (HeapInUse() < before + sizeof(Larger)) ++fromThePool;
  }
  // Filling a larger object that sits in a pool block would overwrite its
  // neighbours: stop here if there is one.
  ASSERT_EQ(fromThePool, 0);
  for (Pooled24* p : larger) std::memset(static_cast<Larger*>(p)->more, 1, 200);
  for (int i = 0; i < 10; ++i) {
    EXPECT_TRUE(Holds(pooled[i]->bytes, 0x30 + i, sizeof pooled[i]->bytes)) << i;
    EXPECT_TRUE(Holds(static_cast<Larger*>(larger[i])->more, 1, 200)) << i;
  }
  for (Pooled24* p : larger) delete p;
  for (Pooled24* p : pooled) delete p;
}

}  // namespace
