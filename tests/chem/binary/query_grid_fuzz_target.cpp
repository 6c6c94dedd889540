// libFuzzer entry point for the grid, expression and query-molecule readers.
#include <cstdio>
#include <cstdlib>

#include "query_grid_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = XqTest::CheckQueryGridReaders(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
