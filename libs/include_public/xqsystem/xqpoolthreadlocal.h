// Thread-local pool caches: one body per thread, no lock on the way of a
// block of the calling thread. A block released on another thread goes back
// to the body it came from, and a body given up by its thread while blocks
// of it are in use lives until the last of them comes back.
#ifndef XQSYSTEM_XQPOOLTHREADLOCAL_H
#define XQSYSTEM_XQPOOLTHREADLOCAL_H

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <map>
#include <vector>

#include "xqplatform/xqmutex.h"
#include "xqplatform/xqthreadlocal.h"
#include "xqsystem/xqpoolcaches.h"

namespace XqSystem {

template <class C>
class XqThreadLocalCacheState;

// One thread's body of a thread-local cache. It counts the blocks it has
// handed out and still sees in use; when its thread gives it up while blocks
// are in use, it stays alive until the last of them comes back.
template <class C>
struct XqThreadBody {
  C cache;
  XqThreadLocalCacheState<C>* state = nullptr;
  std::atomic<long> live{0};
  // Blocks of this body freed by other threads; the owner takes them back.
  std::atomic<void*> remote{nullptr};
  bool orphaned = false;  // guarded by the state's lock
  std::vector<std::uintptr_t> chunkStarts;  // sorted; owner thread only

};

// Regions of all bodies of one thread-local cache, to find the owner of a
// block released on another thread.
template <class C>
class XqThreadLocalCacheState {
 public:
  using Body = XqThreadBody<C>;

  void AddRegion(const void* start, std::size_t bytes, Body* body) {
    XqPlatform::XqMutexGuard guard(m_lock);
    const auto s = reinterpret_cast<std::uintptr_t>(start);
    m_regions[s] = Region{s + bytes, body};
  }
  // Gives a block of another thread's body back to that body. False when
  // the block lies in no body (a heap block).
  bool ReturnForeign(void* block) {
    Body* dead = nullptr;
    {
      XqPlatform::XqMutexGuard guard(m_lock);
      Body* owner = FindLocked(block);
      if (!owner) return false;
      void* head = owner->remote.load(std::memory_order_relaxed);
      do {
        std::memcpy(block, &head, sizeof head);
      } while (!owner->remote.compare_exchange_weak(head, block, std::memory_order_release,
                                                    std::memory_order_relaxed));
      if (owner->live.fetch_sub(1, std::memory_order_acq_rel) == 1 && owner->orphaned) {
        RemoveLocked(owner);
        dead = owner;
      }
    }
    delete dead;
    return true;
  }
  // The owning thread gives its body up (thread end or process exit).
  void Release(Body* body) {
    bool destroy = false;
    {
      XqPlatform::XqMutexGuard guard(m_lock);
      body->orphaned = true;
      if (body->live.load(std::memory_order_acquire) == 0) {
        RemoveLocked(body);
        destroy = true;
      }
    }
    if (destroy) delete body;
  }

 private:
  struct Region {
    std::uintptr_t end;
    Body* body;
  };
  Body* FindLocked(const void* block) const {
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    auto it = m_regions.upper_bound(p);
    if (it == m_regions.begin()) return nullptr;
    --it;
    return p < it->second.end ? it->second.body : nullptr;
  }
  void RemoveLocked(Body* body) {
    for (auto it = m_regions.begin(); it != m_regions.end();)
      it = it->second.body == body ? m_regions.erase(it) : std::next(it);
  }

  XqPlatform::XqMutex m_lock;
  std::map<std::uintptr_t, Region> m_regions;
};

// The value of a thread's slot: gives the body up when the thread's values
// are destroyed.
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
    body->chunkStarts.insert(
        std::upper_bound(body->chunkStarts.begin(), body->chunkStarts.end(), s), s);
    m_state.AddRegion(chunk, C::BodyType::ArraySize, body);
  }
  static bool OwnsChunk(const XqThreadBody<C>* body, const void* block) {
    const auto& starts = body->chunkStarts;
    if (starts.empty()) return false;
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    auto it = std::upper_bound(starts.begin(), starts.end(), p);
    if (it == starts.begin()) return false;
    return p < *(it - 1) + C::BodyType::ArraySize;
  }

  XqThreadLocalCacheState<C> m_state;
  XqPlatform::XqThreadLocal<XqThreadBodyRef<C>> m_slot;
};


}  // namespace XqSystem

#endif  // XQSYSTEM_XQPOOLTHREADLOCAL_H
