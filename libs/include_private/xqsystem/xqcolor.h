// Colour value: four bytes red, green, blue, alpha (255 = full, opaque).
#ifndef XQSYSTEM_XQCOLOR_H
#define XQSYSTEM_XQCOLOR_H

#include <cstddef>
#include <string>

namespace XqPlatform {
class xqistream;
class xqostream;
} // namespace XqPlatform

namespace XqSystem {

class XqColor {
public:
  XqColor() = default; // opaque white
  XqColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255)
      : m_c{r, g, b, a} {}
  explicit XqColor(unsigned packed) { SetPacked(packed); }
  // The four bytes at the address, as r, g, b, a.
  explicit XqColor(const unsigned char* bytes)
      : m_c{bytes[0], bytes[1], bytes[2], bytes[3]} {}
  // Opaque white, then SetText.
  explicit XqColor(const std::string& text) { SetText(text); }

  unsigned char GetRed() const { return m_c[0]; }
  unsigned char GetGreen() const { return m_c[1]; }
  unsigned char GetBlue() const { return m_c[2]; }
  unsigned char GetAlpha() const { return m_c[3]; }

  XqColor& SetRed(unsigned char v) { m_c[0] = v; return *this; }
  XqColor& SetGreen(unsigned char v) { m_c[1] = v; return *this; }
  XqColor& SetBlue(unsigned char v) { m_c[2] = v; return *this; }
  XqColor& SetAlpha(unsigned char v) { m_c[3] = v; return *this; }
  XqColor& SetRGB(unsigned char r, unsigned char g, unsigned char b) {
    m_c[0] = r; m_c[1] = g; m_c[2] = b;
    return *this;
  }
  XqColor& SetRGBA(unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    m_c[0] = r; m_c[1] = g; m_c[2] = b; m_c[3] = a;
    return *this;
  }
  // The packed value's bytes in memory are r, g, b, a.
  XqColor& SetPacked(unsigned packed);
  unsigned GetPacked() const;
  const unsigned char* GetData() const { return m_c; }
  static constexpr std::size_t GetSize() { return 4; }

  bool operator==(const XqColor& o) const {
    return m_c[0] == o.m_c[0] && m_c[1] == o.m_c[1] && m_c[2] == o.m_c[2] && m_c[3] == o.m_c[3];
  }
  bool operator!=(const XqColor& o) const { return !(*this == o); }

  XqColor* CreateCopy() const { return new XqColor(*this); }

  // "#rrggbb", or "#rrggbbaa" with alpha; lower-case digits.
  std::string GetText(bool withAlpha) const;
  // Reads "#rrggbb" or "#rrggbbaa"; reports errors through the message
  // handler (error level).
  XqColor& SetText(const std::string& text);

private:
  unsigned char m_c[4] = {255, 255, 255, 255}; // r, g, b, a
};

XqColor XqMakeColor(double r, double g, double b);
XqColor XqMakeColor(double r, double g, double b, double a);
void XqSetColor(XqColor& c, double r, double g, double b);
void XqSetColor(XqColor& c, double r, double g, double b, double a);
void XqGetColor(const XqColor& c, float& r, float& g, float& b);
void XqGetColor(const XqColor& c, float& r, float& g, float& b, float& a);
void XqGetColor(const XqColor& c, double& r, double& g, double& b);
void XqGetColor(const XqColor& c, double& r, double& g, double& b, double& a);

unsigned XqPackColor(unsigned r, unsigned g, unsigned b, unsigned a);
void XqUnpackColor(unsigned packed, unsigned char* out);

// Byte form: a 4-byte big-endian count (4), then r, g, b, a.
unsigned XqColorPack(char* buffer, const XqColor& c);
// Returns the bytes consumed. A count other than 4 warns "Bad XqColor in
// read." and leaves the colour unchanged; a count that runs past
// bufferSize is refused with result 0.
unsigned XqColorUnpack(const char* buffer, std::size_t bufferSize, XqColor& c);
unsigned XqColorWrite(XqPlatform::xqostream& out, const XqColor& c);
// Returns the bytes the stream delivered.
unsigned XqColorRead(XqPlatform::xqistream& in, XqColor& c);

} // namespace XqSystem

#endif
