// libFuzzer entry point for functional-class naming.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "classname_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = XqTest::CheckFunctionalClassNames(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    // Aborting is how libFuzzer learns of a failure; the text goes to stderr first because abort
    // does not return.
    std::abort();
  }
  return 0;
}
