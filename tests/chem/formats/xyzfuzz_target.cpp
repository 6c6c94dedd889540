// libFuzzer entry (Clang only): XYZ reading with perception on any bytes.
#include <cstddef>
#include <cstdint>

#include "xqsystem/xqerror.h"
#include "xyzfuzz_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XqSystem::XqGlobalErrorHandler.SetStrict(false);
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  XqTest::CheckXYZRead(data, size);
  return 0;
}
