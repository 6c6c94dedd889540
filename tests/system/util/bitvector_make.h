// Bit vectors built from the positions of their set bits, for the tests.
#ifndef TESTS_SYSTEM_UTIL_BITVECTOR_MAKE_H
#define TESTS_SYSTEM_UTIL_BITVECTOR_MAKE_H

#include <initializer_list>

#include "xqsystem/xqbitvector.h"

namespace XqTest {

// A vector of the size with exactly the listed bits on.
inline XqSystem::XqBitVector Make(unsigned size, std::initializer_list<unsigned> on) {
  XqSystem::XqBitVector v(size);
  for (unsigned i : on) v.SetBitOn(i);
  return v;
}

}  // namespace XqTest

#endif
