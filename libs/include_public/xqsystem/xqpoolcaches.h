// Cache kinds of the small-object pools: the body (built-in blocks, free
// list threaded through the free blocks, heap chunks), the bounded and
// unbounded policies and their locked forms.
#ifndef XQSYSTEM_XQPOOLCACHES_H
#define XQSYSTEM_XQPOOLCACHES_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "xqplatform/xqmutex.h"

namespace XqSystem {

// Number of built-in blocks of a body, and blocks per heap chunk.
inline constexpr std::size_t XqPoolBlocks = 64;

// Interface of every cache.
class XqVirtualCache {
 public:
  virtual void* Alloc() = 0;
  virtual void Free(void* block) = 0;
  virtual ~XqVirtualCache() = default;
};

// Empty base of the caches that run inside another cache.
class XqNotVirtualCache {};

// Storage of one cache: built-in blocks, free list and heap chunks.
template <std::size_t N>
class XqCacheBody {
 public:
  // A block can always hold the free-list link.
  static constexpr std::size_t BlockSize = N < sizeof(void*) ? sizeof(void*) : N;
  static constexpr std::size_t ArraySize = XqPoolBlocks * BlockSize;

  XqCacheBody() { ChainBlocks(m_blocks); }
  ~XqCacheBody() {
    for (unsigned char* chunk : m_chunks) delete[] chunk;
  }
  XqCacheBody(const XqCacheBody&) = delete;
  XqCacheBody& operator=(const XqCacheBody&) = delete;

  // Pushes the 64 blocks of an array in ascending address order, so that
  // blocks are handed out from the highest address down.
  void ChainBlocks(unsigned char* array) {
    for (std::size_t i = 0; i < XqPoolBlocks; ++i) Push(array + i * BlockSize);
  }
  void Push(void* block) {
    std::memcpy(block, &m_head, sizeof m_head);
    m_head = block;
  }
  void* Pop() {
    void* block = m_head;
    std::memcpy(&m_head, block, sizeof m_head);
    return block;
  }
  bool Empty() const { return m_head == nullptr; }
  bool InBuiltIn(const void* block) const {
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    const auto first = reinterpret_cast<std::uintptr_t>(m_blocks);
    return p >= first && p < first + ArraySize;
  }
  // One more chunk of 64 blocks; the list is touched only once it exists.
  unsigned char* Grow() {
    m_chunks.reserve(m_chunks.size() + 1);
    unsigned char* chunk = new unsigned char[ArraySize];
    m_chunks.push_back(chunk);
    ChainBlocks(chunk);
    return chunk;
  }
  const unsigned char* BuiltIn() const { return m_blocks; }
  const std::vector<unsigned char*>& Chunks() const { return m_chunks; }

 private:
  alignas(std::max_align_t) unsigned char m_blocks[ArraySize];
  void* m_head = nullptr;
  std::vector<unsigned char*> m_chunks;
};

// Keeps at most its built-in blocks; others come from and go to the heap.
template <std::size_t N, std::size_t Blocks, class Base>
class XqBoundedCache : public Base {
  static_assert(Blocks == XqPoolBlocks);

 public:
  using BodyType = XqCacheBody<N>;
  static constexpr bool Unbounded = false;

  void* Alloc() {
    if (!m_body.Empty()) return m_body.Pop();
    return new unsigned char[XqCacheBody<N>::BlockSize];
  }
  void Free(void* block) {
    if (m_body.InBuiltIn(block))
      m_body.Push(block);
    else
      delete[] static_cast<unsigned char*>(block);
  }
  XqCacheBody<N>& Body() { return m_body; }

 private:
  XqCacheBody<N> m_body;
};

// Grows by heap chunks of 64 blocks, kept until the cache goes.
template <std::size_t N, std::size_t Blocks, class Base>
class XqUnboundedCache : public Base {
  static_assert(Blocks == XqPoolBlocks);

 public:
  using BodyType = XqCacheBody<N>;
  static constexpr bool Unbounded = true;

  void* Alloc() {
    if (m_body.Empty()) m_body.Grow();
    return m_body.Pop();
  }
  void Free(void* block) { m_body.Push(block); }
  XqCacheBody<N>& Body() { return m_body; }

 private:
  XqCacheBody<N> m_body;
};

// Bounded cache under a lock; the heap is called outside the lock.
template <std::size_t N, std::size_t Blocks>
class XqMutexedBoundedCache : public XqVirtualCache {
  static_assert(Blocks == XqPoolBlocks);

 public:
  void* Alloc() override {
    {
      XqPlatform::XqMutexGuard guard(m_lock);
      if (!m_body.Empty()) return m_body.Pop();
    }
    return new unsigned char[XqCacheBody<N>::BlockSize];
  }
  void Free(void* block) override {
    if (!m_body.InBuiltIn(block)) {
      delete[] static_cast<unsigned char*>(block);
      return;
    }
    XqPlatform::XqMutexGuard guard(m_lock);
    m_body.Push(block);
  }

 private:
  XqPlatform::XqMutex m_lock;
  XqCacheBody<N> m_body;
};

// An inner cache run under a lock (growth included).
template <class C, class V>
class XqMutexedCache : public V {
 public:
  void* Alloc() override {
    XqPlatform::XqMutexGuard guard(m_lock);
    return m_inner.Alloc();
  }
  void Free(void* block) override {
    XqPlatform::XqMutexGuard guard(m_lock);
    m_inner.Free(block);
  }

 private:
  XqPlatform::XqMutex m_lock;
  C m_inner;
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQPOOLCACHES_H
