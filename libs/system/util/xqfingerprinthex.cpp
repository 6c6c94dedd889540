// Fingerprint text: hexadecimal digits of four bits each, lowest bit first,
// followed by a closing letter for the fill bits and the digit order.
#include "xqsystem/xqbitvector.h"

#include "xqsystem/xqerror.h"

#include <vector>

namespace XqSystem {

namespace XqFP {

namespace {

// Converts between bit vectors and hexadecimal text. XqToHex packs four bits into each digit and
// closes with the letter from XqMakeHex; XqFromHex strips that letter, expands the digits back
// into bits and drops as many fill bits as the letter announces. The XqBitVector members at the
// end forward to these two.
const char kForward[4] = {'J', 'G', 'H', 'I'};
const char kReversed[4] = {'N', 'K', 'L', 'M'};

// Fill bits and order of a closing letter; false for any other character.
bool ReadClosing(char c, unsigned& extra, bool& reversed) {
  for (unsigned k = 0; k < 4; ++k) {
    if (c == kForward[k]) { extra = k; reversed = false; return true; }
    if (c == kReversed[k]) { extra = k; reversed = true; return true; }
  }
  return false;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

} // namespace

char XqMakeHex(unsigned num_extra_bits, bool reversed) {
  if (num_extra_bits > 3) {
    XqGlobalErrorHandler.Warning("XqFP::XqMakeHex, invalid num_extra_bits %d",
                                 static_cast<int>(num_extra_bits));
    return 'Z';
  }
  return reversed ? kReversed[num_extra_bits] : kForward[num_extra_bits];
}

bool XqToHex(std::string& out, const XqBitVector& v, unsigned width) {
  static const char kDigits[] = "0123456789ABCDEF";
  out.clear();
  unsigned onLine = 0;
  auto emit = [&](char c) {
    // The break goes in front of the character that would exceed the width, so the text never ends
    // in one. The closing letter counts as a character too, and a width of 0 turns breaks off.
    if (width != 0 && onLine == width) {
      out += '\n';
      onLine = 0;
    }
    out += c;
    ++onLine;
  };
  const unsigned n = v.GetSize();
  unsigned k = 0;
  for (; k + 3 < n; k += 4)
    emit(kDigits[v.IsBitOn(k) + 2 * v.IsBitOn(k + 1) + 4 * v.IsBitOn(k + 2) + 8 * v.IsBitOn(k + 3)]);
  const unsigned rest = n - k;
  if (rest != 0) emit(kDigits[v.IsBitOn(k) + 2 * v.IsBitOn(k + 1) + 4 * v.IsBitOn(k + 2)]);
  // Six bits give one full digit and two bits over, so the letter is H for two fill bits.
  emit(XqMakeHex(rest == 0 ? 0 : 4 - rest, false));
  return true;
}

bool XqFromHex(XqBitVector& v, const std::string& text) {
  if (text.empty()) {
    v.Resize(0);
    return true;
  }
  unsigned extra = 0;
  // Text without a closing letter keeps these defaults: no fill bits, characters read from last to
  // first.
  bool reversed = true;
  std::size_t digits = text.size();
  // Closing letters run from G to N, outside the hexadecimal digits, so a final digit is never
  // mistaken for one.
  if (ReadClosing(text.back(), extra, reversed)) --digits;

  std::vector<bool> bits;
  bits.reserve(4 * digits);
  auto append = [&](char c) {
    const int value = HexValue(c);
    if (value < 0) return; // line breaks and other characters add nothing
    // Lowest bit first, as in XqToHex: 'A' is 10 and appends 0, 1, 0, 1.
    for (int b = 0; b < 4; ++b) bits.push_back((value >> b) & 1);
  };
  if (reversed)
    for (std::size_t i = digits; i-- > 0;) append(text[i]);
  else
    for (std::size_t i = 0; i < digits; ++i) append(text[i]);

  // Refused before Resize, so v keeps its old content.
  if (extra > bits.size()) return false;
  bits.resize(bits.size() - extra);
  const unsigned n = static_cast<unsigned>(bits.size());
  v.Resize(n);
  for (unsigned i = 0; i < n; ++i) {
    // Both values are written, so the result does not depend on what Resize leaves in the bits.
    if (bits[i])
      v.SetBitOn(i);
    else
      v.SetBitOff(i);
  }
  return true;
}

} // namespace XqFP

bool XqBitVector::ToHex(std::string& out) const { return XqFP::XqToHex(out, *this, 0); }

bool XqBitVector::FromHex(const std::string& text) { return XqFP::XqFromHex(*this, text); }

void XqBitVector::FromHex(const char* text) {
  if (text != nullptr) XqFP::XqFromHex(*this, text);
}

} // namespace XqSystem
