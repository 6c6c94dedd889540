// libFuzzer entry (Clang only): PDB, FASTA, MacroModel and MOL2 reading on any bytes.
#include <cstddef>
#include <cstdint>

#include "biofuzz_checks.h"
#include "xqsystem/xqerror.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  XqSystem::XqGlobalErrorHandler.SetStrict(false);
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  XqTest::CheckBiopolymerRead(data, size);
  return 0;
}
