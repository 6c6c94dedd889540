// Byte reversal of big-endian elements on little-endian hosts.
#ifndef XQSYSTEM_UTIL_BYTEORDER_H
#define XQSYSTEM_UTIL_BYTEORDER_H

#include "xqplatform/xqonce.h"

#include <cstddef>

namespace XqSystem::Detail {

inline bool HostIsBigEndian() { return XqPlatform::XqHostIsBigEndian(); }

// Copies one element of `size` bytes in reversed byte order.
inline void CopyReversed(unsigned char* dst, const unsigned char* src, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) dst[i] = src[size - 1 - i];
}

} // namespace XqSystem::Detail

#endif
