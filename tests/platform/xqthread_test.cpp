// Locks, thread-local values, worker threads and the condition variable.
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

#include "xqplatform/xqmutex.h"
#include "xqplatform/xqthread.h"
#include "xqplatform/xqthreadlocal.h"
#include "xqtestsupport.h"

using namespace XqPlatform;

// Tests the locking and thread classes by running real threads and checking totals, addresses or
// messages. Shared test data is guarded by the class under test or by a standard primitive. Values
// from XqThreadLocal belong to one thread and are freed by an explicit clean-up call, so the
// workers that use them call it before they end. The condition tests change their flags and
// counters under the condition's own lock.
TEST(XqMutex, GuardedIncrements) {
  XqMutex lock;
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < 100000; ++i) {
        XqMutexGuard guard(lock);
        ++counter;
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(counter, 400000);
}

// Destroying a held lock that nothing waits for is allowed: the destructor
// returns at once and reports nothing.
TEST(XqMutex, DestroyedWhileHeld) {
  XqTest::XqMessageCapture capture;
  auto* lock = new XqMutex;
  lock->Lock();
  std::atomic<bool> destroyed{false};
  std::thread([lock, &destroyed] {
    delete lock;
    destroyed = true;
  }).detach();
  // Polls for up to 200 x 10 ms, about 2 seconds. The thread is detached because joining it would
  // hang the test if the destructor blocked.
  for (int i = 0; i < 200 && !destroyed; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(destroyed) << "the destructor of a held lock does not return";
  EXPECT_EQ(capture.Text(), "");
}

namespace {

struct Counted {
  static inline std::atomic<int> alive{0};
  Counted() { ++alive; }
  ~Counted() { --alive; }
  int value = 0;
};

}  // namespace

TEST(XqThreadLocal, OneValuePerThread) {
  XqThreadLocal<int> local;
  int* mine = local.Get();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(local.Get(), mine);
  std::set<int*> seen{mine};
  std::mutex m;
  std::vector<std::thread> threads;
  // All values stay alive until every thread has made its own.
  std::barrier sync(4);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      int* p = local.Get();
      EXPECT_EQ(local.Get(), p);
      {
        std::lock_guard<std::mutex> g(m);
        seen.insert(p);
      }
      sync.arrive_and_wait();
      XqThreadLocalCleanup();
    });
  for (auto& t : threads) t.join();
  // Four workers and the main thread give five distinct addresses.
  EXPECT_EQ(seen.size(), 5u);
  XqThreadLocalCleanup();
}

TEST(XqThreadLocal, CleanupDestroysOnlyRegisteredValues) {
  const int before = Counted::alive;
  {
    XqThreadLocal<Counted> a;
    XqThreadLocal<Counted> b;
    // Marks the first value, so that reading 0 after the clean-up proves a new object was made.
    a.Get()->value = 1;
    EXPECT_EQ(Counted::alive, before + 1);
    EXPECT_EQ(XqThreadLocalCleanup(), 0);
    EXPECT_EQ(Counted::alive, before);
    // A fresh value after the clean-up.
    EXPECT_EQ(a.Get()->value, 0);
    b.Get();
    EXPECT_EQ(Counted::alive, before + 2);
  }
  // Freed slots no longer take part: their values stay allocated.
  const std::size_t entries = XqThreadLocalRegistry().size();
  XqThreadLocalCleanup();
  EXPECT_EQ(Counted::alive, before + 2);
  EXPECT_EQ(XqThreadLocalRegistry().size(), entries);
}

namespace {

class Answer : public XqThread {
 public:
  int Run(void* argument) override { return 40 + *static_cast<int*>(argument); }
};

}  // namespace

TEST(XqThread, WaitReturnsRunResult) {
  Answer worker;
  // Run gets the address, so the variable must live until Wait has returned; 40 + 2 gives 42.
  int two = 2;
  worker.Start(&two);
  EXPECT_EQ(worker.Wait(), 42);
  EXPECT_EQ(worker.GetResult(), 42);
  EXPECT_EQ(worker.GetArgument(), &two);
}

TEST(XqThread, WaitWithoutStartReports) {
  XqTest::XqMessageCapture capture;
  Answer worker;
  EXPECT_EQ(worker.Wait(), 0);
  EXPECT_NE(capture.TakeText().find("Could not wait for the XqThread"), std::string::npos);
}

TEST(XqCondition, BroadcastWakesAllWaiters) {
  XqCondition cond;
  int ready = 0, done = 0;
  bool go = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t)
    threads.emplace_back([&] {
      cond.Lock();
      ++ready;
      while (!go) cond.Wait();
      ++done;
      cond.Unlock();
    });
  for (;;) {
    cond.Lock();
    // Leaves the loop with the lock held. A waiter raises ready under the lock and gives it up
    // only inside Wait, so 3 means that all three are waiting and none can miss the broadcast.
    if (ready == 3) break;
    cond.Unlock();
    std::this_thread::yield();
  }
  go = true;
  cond.Broadcast();
  cond.Unlock();
  for (auto& t : threads) t.join();
  EXPECT_EQ(done, 3);

  // With nobody waiting a broadcast returns at once.
  cond.Lock();
  cond.Broadcast();
  cond.Signal();
  cond.Unlock();
}

TEST(XqCondition, SignalHandsOverOneItemAtATime) {
  XqCondition cond;
  int items = 0, taken = 0;
  std::thread consumer([&] {
    for (int i = 0; i < 1000; ++i) {
      cond.Lock();
      while (items == 0) cond.Wait();
      --items;
      ++taken;
      cond.Unlock();
    }
  });
  for (int i = 0; i < 1000; ++i) {
    cond.Lock();
    // The count remembers items signalled while the consumer was busy, so a signal without a
    // waiter loses nothing.
    ++items;
    cond.Signal();
    cond.Unlock();
  }
  consumer.join();
  EXPECT_EQ(taken, 1000);
  EXPECT_EQ(items, 0);
}
