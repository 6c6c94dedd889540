// One value per thread, on the operating system's thread-specific slots.
//
// Each XqThreadLocal<T> owns one slot; a thread's value is made on its first
// Get. The process registry of slots lets XqThreadLocalCleanup destroy the
// calling thread's values in one pass; it runs once at process exit, after
// every exit function, on the exiting thread. A thread that ends earlier may
// call XqThreadLocalCleanup itself to free its values.
#ifndef XQPLATFORM_XQTHREADLOCAL_H
#define XQPLATFORM_XQTHREADLOCAL_H

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "xqplatform/xqmutex.h"

namespace XqPlatform {

// Index value of a slot that could not be allocated.
constexpr uint32_t XqThreadLocalNoIndex = 0xFFFFFFFFu;

using XqThreadLocalDestructor = void (*)(void*);

struct XqThreadLocalEntry {
  uint32_t index;
  XqThreadLocalDestructor destructor;
};

// Allocates a slot into *index (XqThreadLocalNoIndex on failure, with errno
// set) and registers it with its value destructor (none when null).
bool XqThreadLocalAlloc(uint32_t* index, XqThreadLocalDestructor destructor);
// Unregisters and frees a slot; the values threads still hold stay allocated.
bool XqThreadLocalFree(uint32_t index);
// Destroys the calling thread's values of every registered slot, in
// registration order, clearing each slot first. Always 0.
int XqThreadLocalCleanup();
// The calling thread's value of a slot (null when unset or invalid).
void* XqThreadLocalGetValue(uint32_t index);
// Sets the calling thread's value; false (errno set) on failure.
bool XqThreadLocalSetValue(uint32_t index, void* value);
// The registry and its lock, made on first use and kept for the whole
// process, exit included.
std::vector<XqThreadLocalEntry>& XqThreadLocalRegistry();
XqMutex& XqThreadLocalRegistryLock();

template <class T>
class XqThreadLocal {
 public:
  XqThreadLocal() {
    if (!XqThreadLocalAlloc(&m_index, &Destroy)) std::perror("Unable to initialize an XqThreadLocal<>");
  }
  ~XqThreadLocal() {
    if (!XqThreadLocalFree(m_index)) std::perror("Unable to destroy an XqThreadLocal<>");
  }
  XqThreadLocal(const XqThreadLocal&) = delete;
  XqThreadLocal& operator=(const XqThreadLocal&) = delete;

  // The calling thread's value, made on its first call; null on failure.
  T* Get() {
    if (void* v = XqThreadLocalGetValue(m_index)) return static_cast<T*>(v);
    T* value = new T();
    if (XqThreadLocalSetValue(m_index, value)) return value;
    std::perror("Unable to assign a value to XqThreadLocal<>");
    delete value;
    return nullptr;
  }

 private:
  static void Destroy(void* p) { delete static_cast<T*>(p); }

  uint32_t m_index = XqThreadLocalNoIndex;
};

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQTHREADLOCAL_H
