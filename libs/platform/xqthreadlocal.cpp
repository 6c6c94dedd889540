// Thread-local slots over POSIX thread-specific keys, and their registry.
#include "xqplatform/xqthreadlocal.h"

#include <pthread.h>

#include <atomic>

namespace XqPlatform {

namespace {

// Made once and never destroyed: the exit-time clean-up runs after every
// exit function and must still find them.
std::atomic<bool> g_registryMade{false};

}  // namespace

std::vector<XqThreadLocalEntry>& XqThreadLocalRegistry() {
  static auto* registry = new std::vector<XqThreadLocalEntry>();
  // Tells the exit-time clean-up that a registry exists, so a process that never used one does not
  // build it while exiting.
  g_registryMade.store(true);
  return *registry;
}

XqMutex& XqThreadLocalRegistryLock() {
  static auto* lock = new XqMutex();
  return *lock;
}

// nullptr stands both for the missing index and for a slot the calling thread has not set.
void* XqThreadLocalGetValue(uint32_t index) {
  if (index == XqThreadLocalNoIndex) return nullptr;
  return pthread_getspecific(static_cast<pthread_key_t>(index));
}

bool XqThreadLocalSetValue(uint32_t index, void* value) {
  if (index == XqThreadLocalNoIndex) {
    errno = EINVAL;
    return false;
  }
  // The pthread calls return their error code instead of setting errno, so it is carried over by
  // hand.
  const int rc = pthread_setspecific(static_cast<pthread_key_t>(index), value);
  if (rc != 0) {
    errno = rc;
    return false;
  }
  return true;
}

bool XqThreadLocalAlloc(uint32_t* index, XqThreadLocalDestructor destructor) {
  pthread_key_t key;
  // No key destructor: values are destroyed by the clean-up only.
  const int rc = pthread_key_create(&key, nullptr);
  // A key equal to the marker for no index could not be told from a failure, so it is given back
  // and the call fails with EAGAIN.
  if (rc != 0 || static_cast<uint32_t>(key) == XqThreadLocalNoIndex) {
    if (rc == 0) pthread_key_delete(key);
    *index = XqThreadLocalNoIndex;
    errno = rc != 0 ? rc : EAGAIN;
    return false;
  }
  *index = static_cast<uint32_t>(key);
  // Only slots with a destructor are registered; the clean-up never looks at the others.
  if (destructor) {
    XqMutex& lock = XqThreadLocalRegistryLock();
    std::vector<XqThreadLocalEntry>& registry = XqThreadLocalRegistry();
    lock.Lock();
    registry.push_back({*index, destructor});
    lock.Unlock();
  }
  return true;
}

bool XqThreadLocalFree(uint32_t index) {
  XqMutex& lock = XqThreadLocalRegistryLock();
  std::vector<XqThreadLocalEntry>& registry = XqThreadLocalRegistry();
  lock.Lock();
  // The entry goes before the key is deleted, both under one lock, so a clean-up never asks for a
  // deleted key. Values still stored in the slot are not destroyed.
  for (auto it = registry.begin(); it != registry.end(); ++it) {
    if (it->index == index) {
      registry.erase(it);
      break;
    }
  }
  int rc = EINVAL;
  if (index != XqThreadLocalNoIndex) rc = pthread_key_delete(static_cast<pthread_key_t>(index));
  lock.Unlock();
  if (rc != 0) errno = rc;
  return rc == 0;
}

// Destroys the calling thread's values only, because pthread_getspecific sees no other thread's.
// Destructors run under the lock and inside the loop over the registry, so they must not register
// or free slots.
int XqThreadLocalCleanup() {
  XqMutex& lock = XqThreadLocalRegistryLock();
  std::vector<XqThreadLocalEntry>& registry = XqThreadLocalRegistry();
  lock.Lock();
  for (const XqThreadLocalEntry& e : registry) {
    void* v = pthread_getspecific(static_cast<pthread_key_t>(e.index));
    if (v) {
      // The slot is emptied before the destructor runs, so a repeated clean-up does not destroy
      // the value twice.
      pthread_setspecific(static_cast<pthread_key_t>(e.index), nullptr);
      e.destructor(v);
    }
  }
  lock.Unlock();
  return 0;
}

namespace {

// Runs after every exit function: the exiting thread's values go last.
__attribute__((destructor)) void CleanupAtExit() {
  if (g_registryMade.load()) XqThreadLocalCleanup();
}

}  // namespace

}  // namespace XqPlatform
