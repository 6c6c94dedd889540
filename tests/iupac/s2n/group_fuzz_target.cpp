// libFuzzer entry point for the functional-group perception.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "group_fuzz_checks.h"

// Turns a failure text into an abort, because libFuzzer takes a crash, not a returned message, as
// a finding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = XqTest::CheckGroupPerception(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
