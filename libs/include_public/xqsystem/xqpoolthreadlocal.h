// Thread-local pool caches: one body per thread, no lock on the way of a
// block of the calling thread. A block released on another thread goes back
// to the body it came from, and a body given up by its thread while blocks
// of it are in use lives until the last of them comes back.
#ifndef XQSYSTEM_XQPOOLTHREADLOCAL_H
#define XQSYSTEM_XQPOOLTHREADLOCAL_H

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "xqplatform/xqthreadlocal.h"
#include "xqsystem/xqpoolcaches.h"

namespace XqSystem {

// What every thread body shares, whatever its cache: the count of blocks it
// has handed out and still sees in use, and the blocks of it freed by other
// threads. When its thread gives it up while blocks are in use, it stays
// alive until the last of them comes back.
struct XqThreadBodyBase {
  virtual ~XqThreadBodyBase() = default;
  std::atomic<long> live{0};
  // Blocks of this body freed by other threads; the owner takes them back.
  std::atomic<void*> remote{nullptr};
  bool orphaned = false;  // guarded by the regions' lock
};

// The memory regions of all bodies of one thread-local cache, to find the
// owner of a block released on another thread. The ordered map behind it
// lives in the library.
class XqPoolRegions {
 public:
  XqPoolRegions();
  ~XqPoolRegions();
  XqPoolRegions(const XqPoolRegions&) = delete;
  XqPoolRegions& operator=(const XqPoolRegions&) = delete;

  void AddRegion(const void* start, std::size_t bytes, XqThreadBodyBase* body);
  // Hands a block of another thread's body back to that body; false when no
  // body holds it. Deletes a given-up body once its last block is back.
  bool ReturnForeign(void* block);
  // The body's thread gives it up: deleted now when no block of it is in
  // use, else when the last one comes back.
  void Release(XqThreadBodyBase* body);

 private:
  struct Impl;
  Impl* m_impl;
};

// One thread's body of a thread-local cache.
template <class C>
struct XqThreadBody : XqThreadBodyBase {
  C cache;
  XqPoolRegions* state = nullptr;
  std::vector<std::uintptr_t> chunkStarts;  // sorted; owner thread only
};

template <class C>
struct XqThreadBodyRef {
  XqThreadBody<C>* body = nullptr;
  XqThreadBodyRef() = default;
  XqThreadBodyRef(const XqThreadBodyRef&) = delete;
  XqThreadBodyRef& operator=(const XqThreadBodyRef&) = delete;
  ~XqThreadBodyRef() {
    if (body) body->state->Release(body);
  }
};

// One body per thread, no lock on the way of a block of the calling thread.
// A block released on another thread goes back to the body it came from.
template <class C, class V>
class XqThreadLocalCache : public V {
 public:
  void* Alloc() override {
    XqThreadBody<C>* body = Current();
    if (!body) return new unsigned char[C::BodyType::BlockSize];  // no usable body
    auto& cb = body->cache.Body();
    if (cb.Empty()) TakeRemote(body);
    const std::size_t chunks = cb.Chunks().size();
    const bool fromBody = !cb.Empty() || IsUnbounded();
    void* block = body->cache.Alloc();
    if (cb.Chunks().size() != chunks) AddChunk(body, cb.Chunks().back());
    if (fromBody) body->live.fetch_add(1, std::memory_order_relaxed);
    return block;
  }
  void Free(void* block) override {
    XqThreadBody<C>* body = Current();
    if (body) {
      auto& cb = body->cache.Body();
      if (cb.InBuiltIn(block) || OwnsChunk(body, block)) {
        cb.Push(block);
        body->live.fetch_sub(1, std::memory_order_relaxed);
        return;
      }
    }
    // A block of another thread's body goes back to that body.
    if (m_state.ReturnForeign(block)) return;
    // Otherwise a heap block (bounded kind, or made without a usable body).
    delete[] static_cast<unsigned char*>(block);
  }

 private:
  static constexpr bool IsUnbounded() { return C::Unbounded; }
  // Index of the first start above p (the starts are sorted).
  static std::size_t UpperBound(const std::vector<std::uintptr_t>& starts, std::uintptr_t p) {
    std::size_t lo = 0, hi = starts.size();
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (starts[mid] <= p) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }

  // The calling thread's body, made on its first use; null when the
  // thread's slot cannot hold one.
  XqThreadBody<C>* Current() {
    XqThreadBodyRef<C>* ref = m_slot.Get();
    if (!ref) return nullptr;
    if (!ref->body) {
      auto* body = new XqThreadBody<C>();
      body->state = &m_state;
      m_state.AddRegion(body->cache.Body().BuiltIn(), C::BodyType::ArraySize, body);
      ref->body = body;
    }
    return ref->body;
  }
  void TakeRemote(XqThreadBody<C>* body) {
    void* block = body->remote.exchange(nullptr, std::memory_order_acquire);
    auto& cb = body->cache.Body();
    while (block) {
      void* next;
      std::memcpy(&next, block, sizeof next);
      cb.Push(block);
      block = next;
    }
  }
  void AddChunk(XqThreadBody<C>* body, unsigned char* chunk) {
    const auto s = reinterpret_cast<std::uintptr_t>(chunk);
    body->chunkStarts.insert(body->chunkStarts.begin() + UpperBound(body->chunkStarts, s), s);
    m_state.AddRegion(chunk, C::BodyType::ArraySize, body);
  }
  static bool OwnsChunk(const XqThreadBody<C>* body, const void* block) {
    const auto& starts = body->chunkStarts;
    if (starts.empty()) return false;
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    const std::size_t after = UpperBound(starts, p);
    if (after == 0) return false;
    return p < starts[after - 1] + C::BodyType::ArraySize;
  }

  XqPoolRegions m_state;
  XqPlatform::XqThreadLocal<XqThreadBodyRef<C>> m_slot;
};


}  // namespace XqSystem

#endif  // XQSYSTEM_XQPOOLTHREADLOCAL_H
