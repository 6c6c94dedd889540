// Worker threads and the condition variable (monitor).
#ifndef XQPLATFORM_XQTHREAD_H
#define XQPLATFORM_XQTHREAD_H

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace XqPlatform {

// Base of a worker thread: a subclass supplies Run; Start runs it on a new
// thread with one argument; Wait waits for it and returns Run's result.
// The object must outlive its thread, and Wait must be called once after
// Start.
class XqThread {
 public:
  XqThread() noexcept;
  virtual ~XqThread();
  XqThread(const XqThread&) = delete;
  XqThread& operator=(const XqThread&) = delete;

  virtual int Run(void* argument) = 0;

  // A failure to start prints "Can not start XqThread".
  void Start(void* argument);
  // Returns the stored result (0 when the thread never ran).
  int Wait();

  void* GetArgument() const noexcept { return m_argument; }
  void SetArgument(void* argument) noexcept { m_argument = argument; }
  int GetResult() const noexcept { return m_result; }
  void SetResult(int result) noexcept { m_result = result; }

 private:
  std::unique_ptr<std::thread> m_thread;
  void* m_argument = nullptr;
  int m_result = 0;
};

// A monitor: Lock; while the awaited state is not there, Wait; act; Signal or
// Broadcast; Unlock. No wake-up is lost, and a waiter returns from Wait only
// after a Signal or a Broadcast.
class XqCondition {
 public:
  XqCondition();
  ~XqCondition();
  XqCondition(const XqCondition&) = delete;
  XqCondition& operator=(const XqCondition&) = delete;

  void Lock();
  void Unlock();
  // With the lock held: releases it, waits, and holds it again on return.
  void Wait();
  // With the lock held: wakes one waiting thread, if there is one.
  void Signal();
  // With the lock held: wakes every thread waiting at the moment of the call.
  void Broadcast();

 private:
  std::mutex m_mutex;
  std::condition_variable m_cv;
  unsigned m_waiters = 0;      // threads inside Wait not yet woken
  unsigned m_signals = 0;      // single wake-ups not yet taken
  unsigned long m_generation = 0;  // advanced by every broadcast
};

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQTHREAD_H
