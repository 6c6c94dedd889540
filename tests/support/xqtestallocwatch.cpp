/*
 * Records the largest block requested while a watch is on. The sanitizer's hook or the replaced
 * operator new passes each size to Note, which drops it unless StartAllocationWatch has set the
 * flag. The flag and the maximum are atomic and shared by all threads, so allocations of other
 * threads count too.
 */
#include "xqtestallocwatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define XQ_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XQ_TEST_ASAN 1
#endif
#endif

namespace {

std::atomic<bool> g_watching{false};
std::atomic<std::size_t> g_largest{0};

void Note(std::size_t size) {
  if (!g_watching.load(std::memory_order_relaxed)) return;
  std::size_t seen = g_largest.load(std::memory_order_relaxed);
  // A failed exchange loads the current maximum into seen, so the loop ends once this size is
  // stored or no longer larger.
  while (size > seen && !g_largest.compare_exchange_weak(seen, size)) {
  }
}

}  // namespace

#ifdef XQ_TEST_ASAN
// The sanitizer's allocator reports every allocation to a hook.
extern "C" int __sanitizer_install_malloc_and_free_hooks(
    void (*malloc_hook)(const volatile void*, std::size_t), void (*free_hook)(const volatile void*));

namespace {
void MallocHook(const volatile void*, std::size_t size) { Note(size); }
void FreeHook(const volatile void*) {}
const int g_hooked = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);
}  // namespace
#else
// This program's operator new notes the size of every block it hands out.
namespace {
void* NotedNew(std::size_t size) {
  Note(size);
  // malloc(0) may return null, which would be taken for a failure here.
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

void* operator new(std::size_t size) { return NotedNew(size); }
void* operator new[](std::size_t size) { return NotedNew(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace XqTest {

void StartAllocationWatch() {
  // The old maximum must go before watching starts, or a newly noted size could be wiped.
  g_largest = 0;
  g_watching = true;
}

std::size_t StopAllocationWatch() {
  g_watching = false;
  return g_largest.load();
}

}  // namespace XqTest
