// The memory regions of the bodies of a thread-local pool cache: which body a
// block freed on another thread belongs to.
#include <cstring>
#include <iterator>
#include <map>

#include "xqplatform/xqmutex.h"
#include "xqsystem/xqpoolthreadlocal.h"

namespace XqSystem {

// Maps address ranges to the thread body that owns them, so that a block freed on another thread
// finds its way home. ReturnForeign looks up the owner, pushes the block onto its remote list and
// lowers its live count; Release marks a body as orphaned. Whichever of the two finds the body
// orphaned with no live blocks removes its regions and deletes it. Both decide under the same
// lock, so the body is deleted once.
struct XqPoolRegions::Impl {
  struct Region {
    std::uintptr_t end;
    XqThreadBodyBase* body;
  };

  XqThreadBodyBase* FindLocked(const void* block) const {
    const auto p = reinterpret_cast<std::uintptr_t>(block);
    // Finds the first region that starts after p, so the one before it is the only candidate. With
    // a region from 1000 to 1400, address 1399 belongs to it, while 1400 fails the end test.
    auto it = regions.upper_bound(p);
    if (it == regions.begin()) return nullptr;
    --it;
    return p < it->second.end ? it->second.body : nullptr;
  }
  void RemoveLocked(XqThreadBodyBase* body) {
    for (auto it = regions.begin(); it != regions.end();)
      it = it->second.body == body ? regions.erase(it) : std::next(it);
  }

  XqPlatform::XqMutex lock;
  std::map<std::uintptr_t, Region> regions;  // by start address
};

XqPoolRegions::XqPoolRegions() : m_impl(new Impl) {}
XqPoolRegions::~XqPoolRegions() { delete m_impl; }

void XqPoolRegions::AddRegion(const void* start, std::size_t bytes, XqThreadBodyBase* body) {
  XqPlatform::XqMutexGuard guard(m_impl->lock);
  const auto s = reinterpret_cast<std::uintptr_t>(start);
  m_impl->regions[s] = Impl::Region{s + bytes, body};
}

bool XqPoolRegions::ReturnForeign(void* block) {
  XqThreadBodyBase* dead = nullptr;
  {
    XqPlatform::XqMutexGuard guard(m_impl->lock);
    XqThreadBodyBase* owner = m_impl->FindLocked(block);
    if (!owner) return false;
    // Pushed onto the owner's remote list, which the owner empties without
    // taking the lock.
    void* head = owner->remote.load(std::memory_order_relaxed);
    // The link to the former head is stored in the freed block's own first bytes. A failed
    // exchange reloads head, so the link must be written again on each turn.
    do {
      std::memcpy(block, &head, sizeof head);
    } while (!owner->remote.compare_exchange_weak(head, block, std::memory_order_release,
                                                  std::memory_order_relaxed));
    // fetch_sub returns the value before the subtraction, so 1 means that this was the last live
    // block.
    if (owner->live.fetch_sub(1, std::memory_order_acq_rel) == 1 && owner->orphaned) {
      m_impl->RemoveLocked(owner);
      dead = owner;
    }
  }
  // Done after the lock is released; the regions are already gone, so no lookup can reach the
  // body. For a body still in use, dead is null and nothing happens.
  delete dead;
  return true;
}

void XqPoolRegions::Release(XqThreadBodyBase* body) {
  bool destroy = false;
  {
    XqPlatform::XqMutexGuard guard(m_impl->lock);
    body->orphaned = true;
    if (body->live.load(std::memory_order_acquire) == 0) {
      m_impl->RemoveLocked(body);
      destroy = true;
    }
  }
  if (destroy) delete body;
}

}  // namespace XqSystem
