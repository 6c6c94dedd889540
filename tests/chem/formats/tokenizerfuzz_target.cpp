// libFuzzer entry (Clang only): every record tokenizer on any bytes; the
// first byte chooses the format and the PDB flags.
#include <cstddef>
#include <cstdint>

#include "tokenizerfuzz_checks.h"
#include "xqsystem/xqerror.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  XqSystem::XqGlobalErrorHandler.SetStrict(false);
  XqSystem::XqGlobalErrorHandler.SetLevel(XqSystem::XqErrorLevel::Fatal);
  const unsigned format = XqTest::kTokenizerFormats[data[0] % XqTest::kTokenizerFormatCount];
  XqTest::CheckTokenizer(format, data[0] >> 5, data + 1, size - 1, nullptr);
  return 0;
}
