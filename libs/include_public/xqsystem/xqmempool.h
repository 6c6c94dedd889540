// Small-object pools and the process-wide pool mode.
//
// A pooled class routes its class-level operator new and delete to
// XqSystemAlloc<N>::New and ::Delete, N being the size of its objects
// (XQ_POOLED_OBJECT below). Each block size has one cache, made on the first
// New of that size; its kind follows the pool mode in force at that moment:
// bounded (at most the 64 built-in blocks are kept) or unbounded (grows by
// heap chunks of 64 blocks); without a lock, under a lock, or one body per
// thread; or plain heap allocation. Free lists are last-in first-out and
// threaded through the free blocks themselves.
#ifndef XQSYSTEM_XQMEMPOOL_H
#define XQSYSTEM_XQMEMPOOL_H

#include <cstddef>
#include <new>

#include "xqplatform/xqonce.h"
#include "xqsystem/xqpoolcaches.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqpoolthreadlocal.h"

namespace XqSystem {

// Pool mode flags.
namespace XqMemPoolMode {
enum : unsigned {
  SingleThreaded = 0,
  Mutexed = 1,
  ThreadLocal = 2,
  BoundedCache = 4,
  UnboundedCache = 8,
  SystemAlloc = 16,
  Default = 10,  // ThreadLocal | UnboundedCache
};
}  // namespace XqMemPoolMode

// Sets the mode once per process, before the first pooled allocation; a
// second call is fatal. The value is checked only when a cache is made.
void XqSetMemPoolMode(unsigned mode);
// The stored mode (10 until set).
unsigned XqGetMemPoolMode();
// Deprecated forms kept for old callers.
void XqSetThreadSafe(bool flag);
bool XqGetThreadSafe();

template <std::size_t N>
class XqSystemAllocInit;

// No cache: every block is a heap array of N bytes. Also the holder of the
// per-size statics: the process-wide cache and the allocation functions.
template <std::size_t N>
class XqSystemAlloc : public XqVirtualCache {
 public:
  static constexpr std::size_t BlockSize = XqCacheBody<N>::BlockSize;

  void* Alloc() override { return new unsigned char[BlockSize]; }
  void Free(void* block) override { delete[] static_cast<unsigned char*>(block); }

  // The class-level operator new of the pooled classes of size N. A request
  // larger than a block (a larger derived class that inherited the pooled
  // operators) is served by the heap.
  static void* New(std::size_t size) {
    if (size > BlockSize) return ::operator new(size);
    // Once the cache exists a plain acquire load finds it; the first callers
    // make it under the once facility.
    XqVirtualCache* cache = __atomic_load_n(&Cache, __ATOMIC_ACQUIRE);
    if (!cache) {
      static XqPlatform::XqOnceObject<XqSystemAllocInit<N>> once;
      XqPlatform::XqOnce<XqSystemAllocInit<N>>::Init(once);
      cache = __atomic_load_n(&Cache, __ATOMIC_ACQUIRE);
    }
    return cache->Alloc();
  }
  static void Delete(void* block, std::size_t size) {
    if (size > BlockSize) {
      ::operator delete(block);
      return;
    }
    Cache->Free(block);
  }
  static void Delete(void* block) { Cache->Free(block); }

  // The process-wide cache of this size; null until the first New.
  static inline XqVirtualCache* Cache = nullptr;
};

// Reports a mode that has no cache kind (fatal).
void XqReportBadMemPoolMode();

// Makes the cache of size N by the pool mode in force.
template <std::size_t N>
class XqSystemAllocInit {
 public:
  XqSystemAllocInit() {
    XqVirtualCache* cache = Make();
    __atomic_store_n(&XqSystemAlloc<N>::Cache, cache, __ATOMIC_RELEASE);
  }

 private:
  static XqVirtualCache* Make() {
    constexpr std::size_t B = XqPoolBlocks;
    switch (XqGetMemPoolMode()) {
      case 4:
        return new XqBoundedCache<N, B, XqVirtualCache>();
      case 5:
        return new XqMutexedBoundedCache<N, B>();
      case 6:
        return new XqThreadLocalCache<XqBoundedCache<N, B, XqNotVirtualCache>, XqVirtualCache>();
      case 8:
        return new XqUnboundedCache<N, B, XqVirtualCache>();
      case 9:
        return new XqMutexedCache<XqUnboundedCache<N, B, XqNotVirtualCache>, XqVirtualCache>();
      case 10:
        return new XqThreadLocalCache<XqUnboundedCache<N, B, XqNotVirtualCache>, XqVirtualCache>();
      case 16:
        return new XqSystemAlloc<N>();
      default:
        XqReportBadMemPoolMode();
        return nullptr;
    }
  }
};

}  // namespace XqSystem

// Routes a class's operator new and delete to the pool of its size. Place it
// in the public part of the class body.
#define XQ_POOLED_OBJECT(Class)                                            \
  static void* operator new(std::size_t size) {                          \
    return ::XqSystem::XqSystemAlloc<sizeof(Class)>::New(size);          \
  }                                                                      \
  static void operator delete(void* block, std::size_t size) {           \
    ::XqSystem::XqSystemAlloc<sizeof(Class)>::Delete(block, size);       \
  }

#endif  // XQSYSTEM_XQMEMPOOL_H
