// Colour conversions: packed values, real components and "#rrggbb[aa]" text.
#include "xqsystem/xqcolor.h"

#include "xqbyteorder.h"
#include "xqsystem/xqconvert.h"
#include "xqsystem/xqerror.h"

#include <cmath>

namespace XqSystem {

namespace {

// Converts colours between four 8-bit components, a packed integer, reals meant for 0 to 1, and
// hexadecimal text. The packed layout follows the host's byte order so that its bytes in memory
// run r, g, b, a on either kind; XqPackColor and XqUnpackColor both encode this and must change
// together. Reals become bytes by truncation in RealToByte, and XqGetColor scales them back by
// 1/255. Unusable text is reported to XqGlobalErrorHandler.
constexpr float kByteToFloat = 1.0f / 255.0f;
constexpr double kByteToDouble = 1.0 / 255.0;

// No clamping: reals outside 0 to 1 wrap to the low 8 bits.
unsigned char RealToByte(double x) {
  // Truncates rather than rounds: 0.5 gives 127.5 and so 127, and only from 1.0 is 255 reached.
  const double t = std::trunc(x * 255.0);
  // NaN and infinities become 0, as they have no low 8 bits to take.
  if (!std::isfinite(t)) return 0;
  double low = std::fmod(t, 256.0); // exact, also for values beyond any integer type
  // fmod keeps the sign of its argument: -0.1 gives -25, which becomes 231 here.
  if (low < 0) low += 256.0;
  return static_cast<unsigned char>(low);
}

// Parses two hexadecimal characters; 0 and false when they are not.
unsigned char ParsePair(const std::string& text, std::size_t pos, bool& ok) {
  int value = 0;
  // The flag is cleared but never set, so one flag can collect the outcome of several pairs.
  if (!XqStringToInt(text.substr(pos, 2), value, 16)) ok = false;
  return static_cast<unsigned char>(value & 0xFF);
}

} // namespace

unsigned XqPackColor(unsigned r, unsigned g, unsigned b, unsigned a) {
  // Keeps the low 8 bits, so that a component of 256 becomes 0 instead of spilling into its
  // neighbour.
  r &= 0xFF; g &= 0xFF; b &= 0xFF; a &= 0xFF;
  if (Detail::HostIsBigEndian()) return (r << 24) | (g << 16) | (b << 8) | a;
  // The components 0x11, 0x22, 0x33, 0x44 give 0x44332211, which a little-endian host stores as 11
  // 22 33 44.
  return r | (g << 8) | (b << 16) | (a << 24);
}

void XqUnpackColor(unsigned packed, unsigned char* out) {
  for (int k = 0; k < 4; ++k) {
    // The shifts run 24, 16, 8, 0 on a big-endian host and 0, 8, 16, 24 otherwise, mirroring
    // XqPackColor.
    const int shift = Detail::HostIsBigEndian() ? 24 - 8 * k : 8 * k;
    out[k] = static_cast<unsigned char>((packed >> shift) & 0xFF);
  }
}

XqColor& XqColor::SetPacked(unsigned packed) {
  XqUnpackColor(packed, m_c);
  return *this;
}

unsigned XqColor::GetPacked() const { return XqPackColor(m_c[0], m_c[1], m_c[2], m_c[3]); }

std::string XqColor::GetText(bool withAlpha) const {
  std::string text = "#";
  const int n = withAlpha ? 4 : 3;
  for (int k = 0; k < n; ++k) {
    // Pads to two digits, so that 5 becomes "05" and the text has the fixed length SetText
    // requires.
    if (m_c[k] < 16) text += '0';
    text += XqIntToString(m_c[k], 16);
  }
  return text;
}

XqColor& XqColor::SetText(const std::string& text) {
  if (text.empty()) {
    XqGlobalErrorHandler.Error(std::string("XqColor::SetText(const std::string &text) - Empty paramater"));
    return *this;
  }
  // Accepts 6 or 8 characters after the '#'. A failure here or above leaves the colour unchanged.
  if (text[0] != '#' || (text.size() != 7 && text.size() != 9)) {
    XqGlobalErrorHandler.Error("XqColor::SetText(const std::string &text) - Invalid paramater '%s'",
                               text.c_str());
    return *this;
  }
  bool ok = true;
  m_c[0] = ParsePair(text, 1, ok);
  m_c[1] = ParsePair(text, 3, ok);
  m_c[2] = ParsePair(text, 5, ok);
  // Text without an alpha pair means opaque.
  m_c[3] = 255;
  if (text.size() == 9) m_c[3] = ParsePair(text, 7, ok);
  // The components are already overwritten by now, so bad digits set red, green and blue to 255
  // instead of keeping the old colour; alpha is not reset here.
  if (!ok) {
    m_c[0] = m_c[1] = m_c[2] = 255;
    XqGlobalErrorHandler.Error("XqColor::SetText(const std::string &text) - Invalid paramater '%s'",
                               text.c_str());
  }
  return *this;
}

XqColor XqMakeColor(double r, double g, double b) { return XqMakeColor(r, g, b, 1.0); }

XqColor XqMakeColor(double r, double g, double b, double a) {
  return XqColor(RealToByte(r), RealToByte(g), RealToByte(b), RealToByte(a));
}

void XqSetColor(XqColor& c, double r, double g, double b) {
  c.SetRGB(RealToByte(r), RealToByte(g), RealToByte(b));
}

void XqSetColor(XqColor& c, double r, double g, double b, double a) {
  c.SetRGBA(RealToByte(r), RealToByte(g), RealToByte(b), RealToByte(a));
}

void XqGetColor(const XqColor& c, float& r, float& g, float& b) {
  r = c.GetRed() * kByteToFloat;
  g = c.GetGreen() * kByteToFloat;
  b = c.GetBlue() * kByteToFloat;
}

void XqGetColor(const XqColor& c, float& r, float& g, float& b, float& a) {
  XqGetColor(c, r, g, b);
  a = c.GetAlpha() * kByteToFloat;
}

void XqGetColor(const XqColor& c, double& r, double& g, double& b) {
  r = c.GetRed() * kByteToDouble;
  g = c.GetGreen() * kByteToDouble;
  b = c.GetBlue() * kByteToDouble;
}

void XqGetColor(const XqColor& c, double& r, double& g, double& b, double& a) {
  XqGetColor(c, r, g, b);
  a = c.GetAlpha() * kByteToDouble;
}

} // namespace XqSystem
