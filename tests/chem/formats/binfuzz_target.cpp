// libFuzzer entry (Clang only): the binary-format readers on any bytes.
#include <cstddef>
#include <cstdint>

#include "binfuzz_checks.h"
#include "xqsystem/xqerror.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XqSystem::XqGlobalErrorHandler.SetStrict(false);
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  XqTest::CheckBinaryFormatRead(data, size);
  return 0;
}
