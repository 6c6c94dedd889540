// Semaphore side of the library lock.
#include "xqplatform/xqmutex.h"

#include <cerrno>
#include <cstdio>
#include <sched.h>

namespace XqPlatform {

XqMutex::XqMutex() noexcept {
  m_semok = sem_init(&m_sem, 0, 0) == 0;
  if (!m_semok) std::perror("Unable to create the semaphore of an XqMutex");
}

XqMutex::~XqMutex() {
  if (m_semok && sem_destroy(&m_sem) != 0) std::perror("Unable to destroy the semaphore of an XqMutex");
}

void XqMutex::Wait() noexcept {
  if (!m_semok) {
    // Without a semaphore the hand-over is polled, so exclusion still holds.
    for (;;) {
      int32_t t = m_tokens.load();
      if (t > 0 && m_tokens.compare_exchange_weak(t, t - 1)) return;
      sched_yield();
    }
  }
  while (sem_wait(&m_sem) != 0) {
    if (errno == EINTR) continue;
    std::perror("Unable to wait for the semaphore of an XqMutex");
    return;
  }
}

void XqMutex::Post() noexcept {
  if (!m_semok) {
    m_tokens.fetch_add(1);
    return;
  }
  if (sem_post(&m_sem) != 0) std::perror("Unable to release the semaphore of an XqMutex");
}

}  // namespace XqPlatform
