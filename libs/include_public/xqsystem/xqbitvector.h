// Growable bit vector with fingerprint text (hexadecimal digits and a
// closing letter).
//
// Up to 32 bits live in place; larger vectors keep a heap array of 32-bit
// words. Storage bits at or above the size are always 0.
#ifndef XQSYSTEM_XQBITVECTOR_H
#define XQSYSTEM_XQBITVECTOR_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace XqSystem {

class XqBitVector {
public:
  explicit XqBitVector(unsigned n = 0);
  XqBitVector(const XqBitVector& other);
  XqBitVector& operator=(const XqBitVector& other);
  virtual ~XqBitVector();

  unsigned GetSize() const { return m_size; }
  void Resize(unsigned n);

  bool IsBitOn(unsigned i) const;
  // Both grow the vector to i + 1 bits when i is beyond the size.
  void SetBitOn(unsigned i);
  void SetBitOff(unsigned i);
  void Negate();

  unsigned CountBits() const;
  // Search results are -1 for "none".
  int FirstBit() const;
  int LastBit() const;
  int NextBit(unsigned i) const;
  int PrevBit(unsigned i) const;

  XqBitVector& operator&=(const XqBitVector& other);
  XqBitVector& operator|=(const XqBitVector& other);
  XqBitVector& operator^=(const XqBitVector& other);
  // this AND NOT other
  XqBitVector& operator-=(const XqBitVector& other);

  bool ToHex(std::string& out) const;
  bool FromHex(const std::string& text);
  void FromHex(const char* text);

private:
  friend bool operator==(const XqBitVector& a, const XqBitVector& b);
  friend double XqTanimoto(const XqBitVector& a, const XqBitVector& b);
  friend void XqGetBitCounts(const XqBitVector& a, const XqBitVector& b, unsigned& onlyA,
                             unsigned& onlyB, unsigned& both);

  // Raw storage: 4 bytes while the size is at most 32, else
  // 4 * ceil(size / 32) bytes.
  const unsigned char* Bytes() const;
  std::size_t ByteLength() const { return 4 * WordCount(); }
  const std::uint32_t* Words() const;
  std::size_t WordCount() const { return OnHeap() ? (m_size + 31u) / 32u : 1; }
  unsigned char* Bytes();
  std::uint32_t* Words();
  bool OnHeap() const { return m_size > 32; }

  union {
    std::uint32_t word;
    std::uint32_t* array;
  } m_bits;
  unsigned m_size;
};

XqBitVector operator~(const XqBitVector& v);
XqBitVector operator&(const XqBitVector& a, const XqBitVector& b);
XqBitVector operator|(const XqBitVector& a, const XqBitVector& b);
XqBitVector operator^(const XqBitVector& a, const XqBitVector& b);
XqBitVector operator-(const XqBitVector& a, const XqBitVector& b);
bool operator==(const XqBitVector& a, const XqBitVector& b);

double XqTanimoto(const XqBitVector& a, const XqBitVector& b);
// Warns and leaves every count 0 when the sizes differ.
void XqGetBitCounts(const XqBitVector& a, const XqBitVector& b, unsigned& onlyA, unsigned& onlyB,
                    unsigned& both);
void XqGetBitCounts(const XqBitVector& a, const XqBitVector& b, unsigned& onlyA, unsigned& onlyB,
                    unsigned& both, unsigned& neither);

namespace XqFP {

// Closing letter: "J", "G", "H", "I" forward, "N", "K", "L", "M" reversed,
// for 0 to 3 fill bits; "Z" with a warning otherwise.
char XqMakeHex(unsigned num_extra_bits, bool reversed);
// A line feed before every `width` characters (width 0: no breaks).
bool XqToHex(std::string& out, const XqBitVector& v, unsigned width);
// False, with v unchanged, when the text is not valid.
bool XqFromHex(XqBitVector& v, const std::string& text);

} // namespace XqFP

} // namespace XqSystem

#endif
