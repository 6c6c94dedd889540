// Stable merge sort that never copies a level's result back: every step
// reports whether its sorted run lies in the array or in the scratch buffer.
#include "xqsystem/xqsort.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace XqSystem {

namespace {

using Compare = int (*)(const void*, const void*);

// Elements of 4 bytes at aligned addresses move as words; the comparison is
// asked whether the right element is strictly smaller.
struct WordElements {
  Compare compare;
  std::size_t width() const { return 4; }
  void copy(unsigned char* dst, const unsigned char* src) const { std::memcpy(dst, src, 4); }
  bool rightFirst(const unsigned char* left, const unsigned char* right) const {
    return compare(right, left) < 0;
  }
};

// Any other width moves byte-wise; the comparison is asked whether the left
// element is strictly greater.
struct ByteElements {
  Compare compare;
  std::size_t size;
  std::size_t width() const { return size; }
  void copy(unsigned char* dst, const unsigned char* src) const { std::memcpy(dst, src, size); }
  bool rightFirst(const unsigned char* left, const unsigned char* right) const {
    return compare(left, right) > 0;
  }
};

// Sorts the n elements starting at element `first`; returns true when the
// sorted run lies in `scratch` (same offsets), false when it lies in `array`.
template <class Elements>
bool SortRun(const Elements& el, unsigned char* array, unsigned char* scratch, std::size_t first,
             std::size_t n) {
  const std::size_t w = el.width();
  unsigned char* a = array + first * w;
  unsigned char* s = scratch + first * w;
  if (n < 2) return false;
  if (n == 2) {
    if (!el.rightFirst(a, a + w)) return false;
    el.copy(s, a + w);
    el.copy(s + w, a);
    return true;
  }
  const std::size_t leftCount = n / 2;
  const std::size_t rightCount = n - leftCount;
  const bool leftInScratch = SortRun(el, array, scratch, first, leftCount);
  const bool rightInScratch = SortRun(el, array, scratch, first + leftCount, rightCount);

  // Merge into the array when the left run lies in the scratch buffer, else
  // into the scratch buffer. Writing never overtakes unread elements.
  const bool targetScratch = !leftInScratch;
  unsigned char* out = targetScratch ? s : a;
  const unsigned char* left = leftInScratch ? s : a;
  const unsigned char* right = (rightInScratch ? s : a) + leftCount * w;
  std::size_t i = 0, j = 0;
  while (i < leftCount && j < rightCount) {
    if (el.rightFirst(left + i * w, right + j * w)) {
      el.copy(out, right + j * w);
      ++j;
    } else {
      el.copy(out, left + i * w);
      ++i;
    }
    out += w;
  }
  if (i < leftCount) std::memmove(out, left + i * w, (leftCount - i) * w);
  if (j < rightCount && rightInScratch != targetScratch)
    std::memcpy(out, right + j * w, (rightCount - j) * w);
  return targetScratch;
}

template <class Elements>
void SortAll(const Elements& el, unsigned char* array, std::size_t count) {
  const std::size_t bytes = count * el.width();
  alignas(8) unsigned char stackBuffer[4096];
  unsigned char* scratch = stackBuffer;
  void* heap = nullptr;
  if (bytes + 8 > sizeof stackBuffer) {
    heap = std::malloc(bytes);
    if (heap == nullptr) std::abort();
    scratch = static_cast<unsigned char*>(heap);
  }
  if (SortRun(el, array, scratch, 0, count)) std::memcpy(array, scratch, bytes);
  std::free(heap);
}

} // namespace

void XqMergeSort(void* base, unsigned count, unsigned width,
                 int (*compare)(const void*, const void*)) {
  if (base == nullptr || count < 2 || width == 0) return;
  unsigned char* array = static_cast<unsigned char*>(base);
  if (width == 4 && reinterpret_cast<std::uintptr_t>(base) % 4 == 0)
    SortAll(WordElements{compare}, array, count);
  else
    SortAll(ByteElements{compare, width}, array, count);
}

} // namespace XqSystem
