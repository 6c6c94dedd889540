// libFuzzer entry: every language code on the input as a zero-terminated text
// in a block of exactly its size, so a read past the zero is an overflow.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "xqiupac/xqfromenglish.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t length = 0;
  while (length < size && data[length] != 0) ++length;
  std::unique_ptr<char[]> text(new char[length + 1]);
  std::memcpy(text.get(), data, length);
  text[length] = '\0';
  for (int code = -1; code <= 21; ++code) {
    const std::string out = XqIUPAC::TranslateFromEnglish(text.get(), code);
    if ((code <= 0 || code >= 21) && out != std::string(text.get(), length)) __builtin_trap();
  }
  return 0;
}
