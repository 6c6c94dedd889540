// Population count of storage bytes through a 256-entry table.
#ifndef XQSYSTEM_UTIL_BITCOUNT_H
#define XQSYSTEM_UTIL_BITCOUNT_H

#include <array>
#include <cstddef>

namespace XqSystem::Detail {

// Counts set bits by looking up each byte in a table built at compile time, where entry v holds
// the number of ones in v: 0xB3 gives 5. A length of 0 gives 0.
inline constexpr std::array<unsigned char, 256> kBitsInByte = [] {
  std::array<unsigned char, 256> table{};
  for (unsigned v = 0; v < 256; ++v) {
    unsigned n = 0;
    for (unsigned b = v; b != 0; b >>= 1) n += b & 1u;
    table[v] = static_cast<unsigned char>(n);
  }
  return table;
}();

inline unsigned CountBits(const unsigned char* bytes, std::size_t length) {
  unsigned n = 0;
  for (std::size_t i = 0; i < length; ++i) n += kBitsInByte[bytes[i]];
  return n;
}

} // namespace XqSystem::Detail

#endif
