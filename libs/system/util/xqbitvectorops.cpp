// Set operations, equality, Tanimoto similarity and pairwise bit counts.
#include "xqsystem/xqbitvector.h"

#include "xqbitcount.h"
#include "xqsystem/xqerror.h"

#include <algorithm>
#include <cstring>

namespace XqSystem {

// Combines and compares bit vectors by whole words or bytes. The compound operators first grow the
// left side to the size of the right one and treat a shorter right side as padded with zeros; the
// binary operators copy their left operand and apply the compound form, so the result has the
// larger size. Comparing and counting whole storage gives correct results because bits past the
// size are 0.
XqBitVector& XqBitVector::operator&=(const XqBitVector& other) {
  if (m_size < other.m_size) Resize(other.m_size);
  std::uint32_t* words = Words();
  const std::uint32_t* theirs = other.Words();
  const std::size_t n = other.WordCount();
  for (std::size_t w = 0; w < n; ++w) words[w] &= theirs[w];
  // Bits the other vector lacks count as 0.
  for (std::size_t w = n; w < WordCount(); ++w) words[w] = 0;
  return *this;
}

XqBitVector& XqBitVector::operator|=(const XqBitVector& other) {
  if (m_size < other.m_size) Resize(other.m_size);
  // Fetched after Resize, which may have moved the words.
  std::uint32_t* words = Words();
  const std::uint32_t* theirs = other.Words();
  // Words beyond the other vector stay as they are, as ORing with 0 would leave them.
  for (std::size_t w = 0; w < other.WordCount(); ++w) words[w] |= theirs[w];
  return *this;
}

XqBitVector& XqBitVector::operator^=(const XqBitVector& other) {
  if (m_size < other.m_size) Resize(other.m_size);
  std::uint32_t* words = Words();
  const std::uint32_t* theirs = other.Words();
  // Beyond the other vector the words are unchanged, since XOR with 0 keeps a bit.
  for (std::size_t w = 0; w < other.WordCount(); ++w) words[w] ^= theirs[w];
  return *this;
}

XqBitVector& XqBitVector::operator-=(const XqBitVector& other) {
  // The size grows here too, although removing bits never adds one; this keeps the result size the
  // same as for the other operators.
  if (m_size < other.m_size) Resize(other.m_size);
  std::uint32_t* words = Words();
  const std::uint32_t* theirs = other.Words();
  // Clears the bits that are set in the other vector: 1110 minus 0110 leaves 1000.
  for (std::size_t w = 0; w < other.WordCount(); ++w) words[w] &= ~theirs[w];
  return *this;
}

XqBitVector operator~(const XqBitVector& v) {
  XqBitVector result(v);
  result.Negate();
  return result;
}

XqBitVector operator&(const XqBitVector& a, const XqBitVector& b) {
  XqBitVector result(a);
  return result &= b;
}

XqBitVector operator|(const XqBitVector& a, const XqBitVector& b) {
  XqBitVector result(a);
  return result |= b;
}

XqBitVector operator^(const XqBitVector& a, const XqBitVector& b) {
  XqBitVector result(a);
  return result ^= b;
}

XqBitVector operator-(const XqBitVector& a, const XqBitVector& b) {
  XqBitVector result(a);
  return result -= b;
}

bool operator==(const XqBitVector& a, const XqBitVector& b) {
  // The size test comes first so that memcmp covers storage of equal length. Vectors with the same
  // set bits but different sizes are unequal.
  return a.m_size == b.m_size && std::memcmp(a.Words(), b.Words(), a.ByteLength()) == 0;
}

double XqTanimoto(const XqBitVector& a, const XqBitVector& b) {
  const bool aSmaller = a.m_size <= b.m_size;
  const XqBitVector& large = aSmaller ? b : a;
  // Storage length in bytes, rounded up to whole 32-bit words: 33 bits take 8 bytes.
  auto length = [](const XqBitVector& v) { return 4 * ((static_cast<std::size_t>(v.m_size) + 31) / 32); };
  const std::size_t shortLength = length(aSmaller ? a : b);
  const std::size_t longLength = length(large);
  const unsigned char* pa = a.Bytes();
  const unsigned char* pb = b.Bytes();
  unsigned common = 0;
  unsigned either = 0;
  // Both vectors have storage only up to the shorter length. Bits {0, 1, 2} against {1, 2, 3} give
  // 2 common and 4 in either, so 0.5.
  for (std::size_t i = 0; i < shortLength; ++i) {
    common += Detail::kBitsInByte[pa[i] & pb[i]];
    either += Detail::kBitsInByte[pa[i] | pb[i]];
  }
  // The rest of the larger vector adds to the union and has nothing in common with the smaller
  // one.
  either += Detail::CountBits(large.Bytes() + shortLength, longLength - shortLength);
  // Two vectors without set bits count as identical, which also avoids dividing 0 by 0.
  if (either == 0) return 1.0;
  if (common == 0) return 0.0;
  return static_cast<double>(common) / either;
}

void XqGetBitCounts(const XqBitVector& a, const XqBitVector& b, unsigned& onlyA, unsigned& onlyB,
                    unsigned& both) {
  // Zeroed before the size test, so vectors of different size give three zeros along with the
  // warning.
  onlyA = onlyB = both = 0;
  if (a.m_size != b.m_size) {
    XqGlobalErrorHandler.Warning("XqGetBitCounts: different bit vector size %d != %d",
                                 static_cast<int>(a.m_size), static_cast<int>(b.m_size));
    return;
  }
  const unsigned char* pa = a.Bytes();
  const unsigned char* pb = b.Bytes();
  for (std::size_t i = 0; i < a.ByteLength(); ++i) {
    onlyA += Detail::kBitsInByte[pa[i] & static_cast<unsigned char>(~pb[i])];
    onlyB += Detail::kBitsInByte[pb[i] & static_cast<unsigned char>(~pa[i])];
    both += Detail::kBitsInByte[pa[i] & pb[i]];
  }
}

void XqGetBitCounts(const XqBitVector& a, const XqBitVector& b, unsigned& onlyA, unsigned& onlyB,
                    unsigned& both, unsigned& neither) {
  XqGetBitCounts(a, b, onlyA, onlyB, both);
  // What the three disjoint counts leave of the size: 10 bits with 3 only in a, 2 only in b and 1
  // in both leave 4. When the sizes differ the counts are 0, and this becomes the size of a.
  neither = a.GetSize() - both - onlyB - onlyA;
}

} // namespace XqSystem
