// Once-only creation of library singletons, and their destruction at exit.
//
// A singleton is reached through a small get function that keeps an
// XqOnceObject as a function-local static (all zero at load, no run-time
// construction, so it works from any start-up initialiser) and calls
// XqOnce<T, Tag>::Init on it:
//
//   int& MyTypeId() {
//     static XqPlatform::XqOnceObject<int> once;
//     XqPlatform::XqOnce<int, MyTypeIdTag>::Init(once, [] { return new int(42); });
//     return *once.obj;
//   }
//
// Exactly one caller runs the maker, even when several threads ask at once;
// the others poll (1 ms sleeps) until it is published. Each (T, Tag)
// instantiation keeps a list of the singletons it made; every singleton is
// destroyed at process exit through the C run time's exit-function list, so
// the most recently completed maker's singleton goes first. A maker that
// throws leaves the once object "not started": the next caller retries.
#ifndef XQPLATFORM_XQONCE_H
#define XQPLATFORM_XQONCE_H

#include <atomic>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "xqplatform/xqtime.h"

namespace XqPlatform {

// One singleton: its pointer and its state (0 not started, 1 being built,
// 2 done).
template <class T>
struct XqOnceObject {
  T* obj = nullptr;
  std::atomic<int> state{0};
};

// Waits until this caller may build `state` (true) or until it is built
// (false); moves it from 0 to 1 for the builder.
inline bool XqOnceBegin(std::atomic<int>& state) {
  int prev = 0;
  while (!state.compare_exchange_strong(prev, 1)) {
    if (prev == 2) return false;
    assert(1 == prev);
    XqSleepMilliseconds(1);
    prev = 0;
  }
  return true;
}

template <class T, class Tag = T>
class XqOnce {
 public:
  // Makes the singleton with `make` (returning a T* from new) if nobody has,
  // else waits until it is made; afterwards once.obj holds it.
  template <class Maker>
  static void Init(XqOnceObject<T>& once, Maker&& make) {
    if (!XqOnceBegin(once.state)) return;
    [[maybe_unused]] T** obj = &once.obj;
    assert(*obj == 0);
    T* p;
    try {
      p = std::forward<Maker>(make)();
    } catch (...) {
      once.state.exchange(0);
      throw;
    }
    once.obj = p;
    RegisterDestructor(p);
    once.state.exchange(2);
  }

  // Default construction as the maker.
  static void Init(XqOnceObject<T>& once) {
    Init(once, [] { return new T(); });
  }

  // Puts the new singleton into the list and arranges its destruction.
  static void RegisterDestructor(T* p) {
    InitPtrs();
    LockPtrs();
    if (s_closed) {
      // Made during exit after the list was freed: left alive, reachable
      // through its once object, never put into a freed list.
      UnlockPtrs();
      return;
    }
    s_ptrs->push_back(p);
    UnlockPtrs();
    if (std::atexit(&DestroyLast) != 0) std::perror("Unable to register destructor in XqOnce");
  }

  static void InitPtrs() {
    if (!XqOnceBegin(s_ptrsState)) return;
    [[maybe_unused]] std::deque<T*>** obj = &s_ptrs;
    assert(*obj == 0);
    s_ptrs = new std::deque<T*>();
    if (std::atexit(&FreePtrs) != 0) std::perror("Unable to register ptrs destructor in XqOnce");
    s_ptrsState.exchange(2);
  }

  static void LockPtrs() {
    int prev = 0;
    while (!s_ptrsLock.compare_exchange_strong(prev, 1)) {
      XqSleepMilliseconds(1);
      prev = 0;
    }
  }

  static void UnlockPtrs() { s_ptrsLock.exchange(0); }

  // Exit function: destroys the most recently registered live singleton.
  static void DestroyLast() {
    LockPtrs();
    if (!s_ptrs) {
      UnlockPtrs();
      return;
    }
    [[maybe_unused]] std::deque<T*>* ptrs = s_ptrs;
    assert(!ptrs->empty());
    if (s_ptrs->empty()) {
      UnlockPtrs();
      return;
    }
    T* p = s_ptrs->back();
    s_ptrs->pop_back();
    UnlockPtrs();
    delete p;
  }

  // Exit function: frees the list. Singletons whose own exit function could
  // not be registered are destroyed here, latest first.
  static void FreePtrs() {
    LockPtrs();
    std::deque<T*>* list = s_ptrs;
    s_ptrs = nullptr;
    s_closed = true;
    UnlockPtrs();
    if (!list) return;
    while (!list->empty()) {
      T* p = list->back();
      list->pop_back();
      delete p;
    }
    delete list;
  }

 private:
  static inline std::deque<T*>* s_ptrs = nullptr;
  static inline std::atomic<int> s_ptrsState{0};
  static inline std::atomic<int> s_ptrsLock{0};
  static inline bool s_closed = false;
};

// The singleton of `once`, made by `make` on first use.
template <class T, class Tag = T, class Maker>
T& XqOnceGet(XqOnceObject<T>& once, Maker&& make) {
  XqOnce<T, Tag>::Init(once, std::forward<Maker>(make));
  return *once.obj;
}

// True when the host stores multi-byte numbers most significant byte first.
bool XqHostIsBigEndian();

}  // namespace XqPlatform

#endif  // XQPLATFORM_XQONCE_H
