// Watches the largest single allocation of the test program, so that fuzz
// tests can show that no length or count field of their input makes a reader
// allocate beyond the bytes present.
//
// Use: link the object library nc_test_allocwatch (it replaces the program's
// operator new, or under AddressSanitizer hooks the sanitizer's allocator,
// so it must not be linked twice into one program) and include this header.
//   XqTest::StartAllocationWatch();
//   ReadSomething(bytes);
//   EXPECT_LE(XqTest::StopAllocationWatch(), limit);
#ifndef NOMCRAFT_TESTS_SUPPORT_XQTESTALLOCWATCH_H
#define NOMCRAFT_TESTS_SUPPORT_XQTESTALLOCWATCH_H

#include <cstddef>
#include <string>

namespace XqTest {

// Forgets the largest allocation seen so far and starts watching.
void StartAllocationWatch();
// Stops watching; the size of the largest single allocation since the start.
std::size_t StopAllocationWatch();

// Runs the check with the watch on: the check's own failure, else one when a
// single allocation exceeded the limit ("allocation of N bytes"), else "".
template <class Check>
std::string CheckWithinAllocation(std::size_t limit, Check check) {
  StartAllocationWatch();
  std::string failure = check();
  const std::size_t largest = StopAllocationWatch();
  if (failure.empty() && largest > limit)
    failure = "allocation of " + std::to_string(largest) + " bytes";
  return failure;
}

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_SUPPORT_XQTESTALLOCWATCH_H
