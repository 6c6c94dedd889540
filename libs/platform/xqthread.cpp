// Worker threads over std::thread and the monitor over std::condition_variable.
#include "xqplatform/xqthread.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace XqPlatform {

XqThread::XqThread() noexcept = default;

XqThread::~XqThread() {
  // Wait was not called: the thread is let go, as its handle would be.
  if (m_thread && m_thread->joinable()) m_thread->detach();
}

void XqThread::Start(void* argument) {
  m_argument = argument;
  try {
    m_thread = std::make_unique<std::thread>([this] { m_result = Run(m_argument); });
  } catch (const std::system_error& e) {
    errno = e.code().value();
    std::perror("Can not start XqThread");
  } catch (...) {
    errno = EAGAIN;
    std::perror("Can not start XqThread");
  }
}

int XqThread::Wait() {
  if (!m_thread || !m_thread->joinable()) {
    errno = ESRCH;
    std::perror("Could not wait for the XqThread");
    return m_result;
  }
  try {
    m_thread->join();
  } catch (const std::system_error& e) {
    errno = e.code().value();
    std::perror("Could not wait for the XqThread");
    return m_result;
  }
  m_thread.reset();
  return m_result;
}

XqCondition::XqCondition() = default;

XqCondition::~XqCondition() = default;

void XqCondition::Lock() { m_mutex.lock(); }

void XqCondition::Unlock() { m_mutex.unlock(); }

void XqCondition::Wait() {
  std::unique_lock<std::mutex> lock(m_mutex, std::adopt_lock);
  const unsigned long generation = m_generation;
  ++m_waiters;
  m_cv.wait(lock, [&] { return m_generation != generation || m_signals > 0; });
  if (m_generation == generation) {
    // Woken by a Signal; a Broadcast has already counted its waiters out.
    --m_signals;
    --m_waiters;
  }
  lock.release();
}

void XqCondition::Signal() {
  if (m_waiters > m_signals) {
    ++m_signals;
    m_cv.notify_all();
  }
}

void XqCondition::Broadcast() {
  if (m_waiters == 0) return;
  ++m_generation;
  m_waiters = 0;
  m_signals = 0;
  m_cv.notify_all();
}

}  // namespace XqPlatform
