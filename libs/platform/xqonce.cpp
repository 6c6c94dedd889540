// Singletons the platform layer makes for itself.
#include "xqplatform/xqonce.h"

namespace XqPlatform {

namespace {
struct HostOrderTag {};
}  // namespace

bool XqHostIsBigEndian() {
  static XqOnceObject<unsigned char> once;
  XqOnce<unsigned char, HostOrderTag>::Init(once, [] {
    const uint16_t one = 1;
    return new unsigned char(*reinterpret_cast<const unsigned char*>(&one) == 0 ? 1 : 0);
  });
  return *once.obj != 0;
}

}  // namespace XqPlatform
