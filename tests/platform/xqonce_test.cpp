// Once-only creation and exit-time destruction of singletons.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "xqplatform/xqonce.h"
#include "xqplatform/xqthreadlocal.h"

using namespace XqPlatform;

namespace {

// Exercises once-only creation through races, a throwing maker, shared instantiations and process
// exit. The objects live in static holders, so later calls return the one already made. The death
// tests run a child process whose objects write a letter on destruction, so the text on standard
// error shows the order of clean-up. The constructor here counts its runs and sleeps, which keeps
// the maker busy while other threads arrive.
struct Slow {
  static inline std::atomic<int> made{0};
  Slow() {
    ++made;
    XqSleepMilliseconds(20);
  }
};

Slow* SlowSingleton() {
  static XqOnceObject<Slow> once;
  XqOnce<Slow>::Init(once);
  return once.obj;
}

// Writes its letter to standard error when destroyed.
template <char Letter>
struct Marker {
  // A raw write has no buffer, so the letter gets out even during exit.
  ~Marker() {
    const char c = Letter;
    (void)!write(2, &c, 1);
  }
};

template <char Letter>
Marker<Letter>& MarkerSingleton() {
  static XqOnceObject<Marker<Letter>> once;
  return XqOnceGet(once, [] { return new Marker<Letter>(); });
}

// D's maker asks for E, so E completes (and is registered) first.
struct D : Marker<'D'> {};
D& DSingleton() {
  static XqOnceObject<D> once;
  return XqOnceGet(once, [] {
    MarkerSingleton<'E'>();
    return new D();
  });
}

struct Tag1 {};
struct Tag2 {};

}  // namespace

TEST(XqOnce, SixteenThreadsOneMaker) {
  std::vector<std::thread> threads;
  std::vector<Slow*> got(16, nullptr);
  // Each thread writes only its own element of a vector that keeps its size, so the results need
  // no lock.
  for (int i = 0; i < 16; ++i) threads.emplace_back([&got, i] { got[i] = SlowSingleton(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(Slow::made.load(), 1);
  EXPECT_EQ(std::set<Slow*>(got.begin(), got.end()).size(), 1u);
  EXPECT_NE(got[0], nullptr);
  EXPECT_EQ(SlowSingleton(), got[0]);
}

TEST(XqOnce, ThrowingMakerLetsTheNextCallRetry) {
  static XqOnceObject<int> once;
  int calls = 0;
  auto make = [&calls]() -> int* {
    if (++calls == 1) throw std::runtime_error("first try fails");
    return new int(7);
  };
  EXPECT_THROW((XqOnce<int, Tag1>::Init(once, make)), std::runtime_error);
  // The throw leaves state 0 and a null pointer, so the second Init runs the maker again and calls
  // reaches 2.
  EXPECT_EQ(once.state.load(), 0);
  EXPECT_EQ(once.obj, nullptr);
  XqOnce<int, Tag1>::Init(once, make);
  ASSERT_NE(once.obj, nullptr);
  EXPECT_EQ(*once.obj, 7);
  EXPECT_EQ(calls, 2);
}

TEST(XqOnce, OneInstantiationServesSeveralObjects) {
  static XqOnceObject<int> a, b;
  XqOnce<int, Tag2>::Init(a, [] { return new int(1); });
  XqOnce<int, Tag2>::Init(b, [] { return new int(2); });
  EXPECT_EQ(*a.obj, 1);
  EXPECT_EQ(*b.obj, 2);
  EXPECT_NE(a.obj, b.obj);
}

TEST(XqOnce, HostByteOrder) {
  const uint16_t one = 1;
  EXPECT_EQ(XqHostIsBigEndian(), *reinterpret_cast<const unsigned char*>(&one) == 0);
}

// Completion order is A, B, C, E, D, because D's maker finishes E first; the reverse is DECBA.
TEST(XqOnceDeathTest, DestroyedInReverseOrderAtExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        MarkerSingleton<'A'>();
        MarkerSingleton<'B'>();
        MarkerSingleton<'C'>();
        DSingleton();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^DECBA$");
}

namespace {
struct ThreadValue : Marker<'T'> {};
}  // namespace

// The value T is made before S and goes after it. The holder on the heap is not deleted, so its
// slot still exists at exit.
TEST(XqOnceDeathTest, ThreadLocalValuesGoAfterSingletons) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static auto* local = new XqThreadLocal<ThreadValue>();  // lives to the end
        local->Get();
        MarkerSingleton<'S'>();
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^ST$");
}
