// Stable merge sort with the calling convention of the C library's qsort.
#ifndef XQSYSTEM_XQSORT_H
#define XQSYSTEM_XQSORT_H

namespace XqSystem {

// Sorts `count` elements of `width` bytes in place; equal elements keep their
// input order. Two elements cost exactly one comparison, fewer cost none.
void XqMergeSort(void* base, unsigned count, unsigned width,
                 int (*compare)(const void*, const void*));

} // namespace XqSystem

#endif
