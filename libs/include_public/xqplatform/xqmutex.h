// The library lock: an atomic counter with a semaphore behind it. An
// uncontended Lock or Unlock is one atomic operation; only contention reaches
// the operating system. Not recursive; records no owner. Destroying it while
// it is held is allowed (the message handler keeps its lock across exit).
#ifndef XQPLATFORM_XQMUTEX_H
#define XQPLATFORM_XQMUTEX_H

#include <semaphore.h>

#include <atomic>
#include <cstdint>

namespace XqPlatform {

class XqMutex {
 public:
  XqMutex() noexcept;
  ~XqMutex();
  XqMutex(const XqMutex&) = delete;
  XqMutex& operator=(const XqMutex&) = delete;

  // Acquires the lock, waiting without time limit.
  void Lock() noexcept {
    if (m_count.fetch_add(1) + 1 != 0) Wait();
  }
  // Releases the lock; passes it on to one waiter when there is one.
  void Unlock() noexcept {
    if (m_count.fetch_sub(1) - 1 >= 0) Post();
  }

 private:
  void Wait() noexcept;
  void Post() noexcept;

  // -1 when free; otherwise the number of holders and waiters minus one.
  std::atomic<int32_t> m_count{-1};
  sem_t m_sem;
  bool m_semok = false;
  // Hand-over count used only when no semaphore could be made.
  std::atomic<int32_t> m_tokens{0};
};

// Holds an XqMutex for a scope.
class XqMutexGuard {
 public:
  explicit XqMutexGuard(XqMutex& m) noexcept : m_mutex(&m) { m_mutex->Lock(); }
  ~XqMutexGuard() { m_mutex->Unlock(); }
  XqMutexGuard(const XqMutexGuard&) = delete;
  XqMutexGuard& operator=(const XqMutexGuard&) = delete;

 private:
  XqMutex* m_mutex;
};

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQMUTEX_H
