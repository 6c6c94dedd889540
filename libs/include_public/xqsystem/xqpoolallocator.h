// A standard allocator over the block pools, for the small vectors that
// nearly every object of a molecule holds (its generic-data records): their
// arrays of one to eight pointers come from the pools of 8 to 64 bytes, which
// are reused without a trip to the heap. Larger arrays come from the heap.
#ifndef XQSYSTEM_XQPOOLALLOCATOR_H
#define XQSYSTEM_XQPOOLALLOCATOR_H

#include <cstddef>
#include <new>

#include "xqsystem/xqmempool.h"

namespace XqSystem {

template <class T>
class XqPoolAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= alignof(void*), "pool blocks are aligned for pointers");

  XqPoolAllocator() = default;
  template <class U>
  XqPoolAllocator(const XqPoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    void* block;
    if (bytes <= 8) block = XqSystemAlloc<8>::New(8);
    else if (bytes <= 16) block = XqSystemAlloc<16>::New(16);
    else if (bytes <= 32) block = XqSystemAlloc<32>::New(32);
    else if (bytes <= 64) block = XqSystemAlloc<64>::New(64);
    else block = ::operator new(bytes);
    return static_cast<T*>(block);
  }
  void deallocate(T* array, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes <= 8) XqSystemAlloc<8>::Delete(array, 8);
    else if (bytes <= 16) XqSystemAlloc<16>::Delete(array, 16);
    else if (bytes <= 32) XqSystemAlloc<32>::Delete(array, 32);
    else if (bytes <= 64) XqSystemAlloc<64>::Delete(array, 64);
    else ::operator delete(array);
  }

  friend bool operator==(const XqPoolAllocator&, const XqPoolAllocator&) { return true; }
};

}  // namespace XqSystem

#endif  // XQSYSTEM_XQPOOLALLOCATOR_H
