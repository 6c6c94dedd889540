// libFuzzer entry (Clang only): MDL query molfiles on any bytes.
#include <cstddef>
#include <cstdint>

#include "mdlqueryfuzz_checks.h"
#include "xqsystem/xqerror.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XqSystem::XqGlobalErrorHandler.SetStrict(false);
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  XqTest::CheckMDLQueryRead(data, size);
  return 0;
}
