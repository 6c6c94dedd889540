// Byte form of a colour: a 4-byte big-endian count, then r, g, b, a.
#include "xqsystem/xqcolor.h"

#include "xqplatform/xqstream.h"
#include "xqsystem/xqbinaryio.h"
#include "xqsystem/xqerror.h"

namespace XqSystem {

namespace {

// Moves a colour to and from an 8-byte record: the count 4, then the four components as single
// bytes. A reader that meets another count warns, leaves the colour alone and accounts for the
// announced bytes, so that the caller can go on after them. The functions return the number of
// bytes handled.
void WarnBadColor() { XqGlobalErrorHandler.Warning(std::string("Bad XqColor in read.")); }

} // namespace

unsigned XqColorPack(char* buffer, const XqColor& c) {
  const unsigned count = 4;
  unsigned written = XqBinaryIOPack(buffer, &count, 4, 1);
  for (unsigned k = 0; k < 4; ++k) written += XqBinaryIOPack(buffer + 4 + k, c.GetData() + k, 1, 1);
  return written;
}

unsigned XqColorUnpack(const char* buffer, std::size_t bufferSize, XqColor& c) {
  if (buffer == nullptr || bufferSize < 4) {
    WarnBadColor();
    return 0;
  }
  unsigned count = 0;
  XqBinaryIOUnpack(buffer, &count, 4, 1);
  // Subtracting from bufferSize, known to be at least 4 here, avoids the wrap that 4 + count could
  // suffer for a huge count.
  if (count > bufferSize - 4) { // runs past the buffer
    WarnBadColor();
    return 0;
  }
  if (count != 4) {
    WarnBadColor();
    // The caller can step over the whole record: a count of 6 gives 10.
    return 4 + count;
  }
  unsigned char bytes[4];
  for (unsigned k = 0; k < 4; ++k) XqBinaryIOUnpack(buffer + 4 + k, bytes + k, 1, 1);
  c = XqColor(bytes);
  return 8;
}

unsigned XqColorWrite(XqPlatform::xqostream& out, const XqColor& c) {
  const unsigned count = 4;
  unsigned written = XqBinaryIOWrite(out, &count, 4, 1);
  for (unsigned k = 0; k < 4; ++k) written += XqBinaryIOWrite(out, c.GetData() + k, 1, 1);
  return written;
}

unsigned XqColorRead(XqPlatform::xqistream& in, XqColor& c) {
  unsigned count = 0;
  const unsigned got = XqBinaryIORead(in, &count, 4, 1);
  if (got != 4) return got;
  if (count != 4) {
    // Skip the announced bytes without holding them.
    WarnBadColor();
    unsigned skipped = 0;
    unsigned char scratch[256];
    while (skipped < count) {
      // Reads at most one scratch buffer at a time: a count of 600 is skipped as 256, 256 and 88.
      const unsigned step = count - skipped < sizeof scratch ? count - skipped : sizeof scratch;
      const unsigned delivered = static_cast<unsigned>(in.read(scratch, step));
      skipped += delivered;
      // The stream ended early, so the result covers only the bytes that came.
      if (delivered != step) break;
    }
    return 4 + skipped;
  }
  unsigned char bytes[4];
  unsigned delivered = 0;
  for (unsigned k = 0; k < 4; ++k) delivered += XqBinaryIORead(in, bytes + k, 1, 1);
  // Assigned only when all four bytes arrived, so a cut-off record does not change c.
  if (delivered == 4) c = XqColor(bytes);
  return 4 + delivered;
}

} // namespace XqSystem
