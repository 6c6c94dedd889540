// libFuzzer entry (Clang only): the SMILES round-trip property on any bytes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "smiles_fuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string failure = XqTest::CheckSmilesRoundTrip(data, size);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
