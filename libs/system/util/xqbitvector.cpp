// Bit vector storage, single bits, resizing, negation, counts and searches.
#include "xqsystem/xqbitvector.h"

#include "xqbitcount.h"

#include <cstdlib>
#include <cstring>

namespace XqSystem {

namespace {

// Keeps a growable row of bits, inside the object for up to 32 bits and in a heap array of 32-bit
// words beyond that. In both forms bit i is bit i % 8 of byte i / 8. Storage bits from m_size
// upwards must stay 0: Resize and Negate clear them, and the counts and searches depend on it
// because they run to the end of the storage. The size also decides which form is in use, so
// m_size and m_bits have to change together.
std::size_t WordsFor(unsigned n) { return (static_cast<std::size_t>(n) + 31) / 32; }

std::uint32_t* AllocateWords(std::size_t count) {
  auto* words = static_cast<std::uint32_t*>(std::calloc(count, sizeof(std::uint32_t)));
  // Running out of memory ends the program, so callers use the result unchecked.
  if (words == nullptr) std::abort();
  return words;
}

// The builtin is undefined for 0, here and in HighestBit, so callers test the byte first.
int LowestBit(unsigned char b) { return __builtin_ctz(b); }
// The byte is widened to 32 bits: 0x50 has 25 leading zeros, giving bit 6.
int HighestBit(unsigned char b) { return 31 - __builtin_clz(b); }

// Lowest set bit at or after byte `from` of the storage, starting with a
// byte value already masked by the caller.
int ScanUp(const unsigned char* bytes, std::size_t length, std::size_t from, unsigned char first) {
  if (from >= length) return -1;
  if (first != 0) return static_cast<int>(8 * from) + LowestBit(first);
  // Starts one byte later because first already stood in for byte from.
  for (std::size_t i = from + 1; i < length; ++i)
    if (bytes[i] != 0) return static_cast<int>(8 * i) + LowestBit(bytes[i]);
  return -1;
}

int ScanDown(const unsigned char* bytes, std::size_t from, unsigned char first) {
  if (first != 0) return static_cast<int>(8 * from) + HighestBit(first);
  // Visits from - 1 down to 0, and nothing when from is 0.
  for (std::size_t i = from; i-- > 0;)
    if (bytes[i] != 0) return static_cast<int>(8 * i) + HighestBit(bytes[i]);
  return -1;
}

} // namespace

XqBitVector::XqBitVector(unsigned n) : m_size(n) {
  if (OnHeap())
    m_bits.array = AllocateWords(WordsFor(n));
  else
    m_bits.word = 0;
}

XqBitVector::XqBitVector(const XqBitVector& other) : m_size(other.m_size) {
  if (OnHeap()) {
    m_bits.array = AllocateWords(WordCount());
    std::memcpy(m_bits.array, other.m_bits.array, ByteLength());
  } else {
    m_bits.word = other.m_bits.word;
  }
}

XqBitVector& XqBitVector::operator=(const XqBitVector& other) {
  if (this == &other) return *this;
  // Must come before m_size changes, since the old size tells whether there is an array to free.
  if (OnHeap()) std::free(m_bits.array);
  m_size = other.m_size;
  if (OnHeap()) {
    m_bits.array = AllocateWords(WordCount());
    std::memcpy(m_bits.array, other.m_bits.array, ByteLength());
  } else {
    m_bits.word = other.m_bits.word;
  }
  return *this;
}

XqBitVector::~XqBitVector() {
  if (OnHeap()) std::free(m_bits.array);
}

const std::uint32_t* XqBitVector::Words() const { return OnHeap() ? m_bits.array : &m_bits.word; }
std::uint32_t* XqBitVector::Words() { return OnHeap() ? m_bits.array : &m_bits.word; }
const unsigned char* XqBitVector::Bytes() const {
  return reinterpret_cast<const unsigned char*>(Words());
}
unsigned char* XqBitVector::Bytes() { return reinterpret_cast<unsigned char*>(Words()); }

void XqBitVector::Resize(unsigned n) {
  const unsigned old = m_size;
  if (n <= 32) {
    if (OnHeap()) {
      // Saved before the array is freed; bits 0 to 31 live on in the inline word.
      const std::uint32_t first = m_bits.array[0];
      std::free(m_bits.array);
      m_bits.word = first;
    }
  } else {
    const std::size_t words = WordsFor(n);
    if (!OnHeap()) {
      std::uint32_t* array = AllocateWords(words);
      array[0] = m_bits.word;
      m_bits.array = array;
    } else if (WordCount() != words) {
      const std::size_t oldWords = WordCount();
      auto* array =
          static_cast<std::uint32_t*>(std::realloc(m_bits.array, words * sizeof(std::uint32_t)));
      if (array == nullptr) std::abort();
      // realloc leaves added memory uninitialised, and the new bits have to read as 0.
      for (std::size_t w = oldWords; w < words; ++w) array[w] = 0;
      m_bits.array = array;
    }
  }
  // Set before the clearing below, so that Bytes and ByteLength describe the new storage.
  m_size = n;
  if (n < old) {
    // Clear everything from bit n upwards in the storage that remains.
    unsigned char* bytes = Bytes();
    // Shrinking from 70 to 37 bits keeps 5 bytes: bytes 5 to 7 are zeroed and byte 4 is masked
    // with 0x1F. Without this, old bits would reappear on a later growth.
    const std::size_t keep = (static_cast<std::size_t>(n) + 7) / 8;
    if (keep < ByteLength()) std::memset(bytes + keep, 0, ByteLength() - keep);
    if (n % 8 != 0) bytes[keep - 1] &= static_cast<unsigned char>((1u << (n % 8)) - 1);
  }
}

bool XqBitVector::IsBitOn(unsigned i) const {
  if (i >= m_size) return false;
  return (Bytes()[i / 8] >> (i % 8)) & 1u;
}

void XqBitVector::SetBitOn(unsigned i) {
  // Growing may move the storage, so Bytes is called afterwards.
  if (i >= m_size) Resize(i + 1);
  Bytes()[i / 8] |= static_cast<unsigned char>(1u << (i % 8));
}

void XqBitVector::SetBitOff(unsigned i) {
  // Clearing a bit past the end still extends the vector: bit 99 makes the size 100.
  if (i >= m_size) Resize(i + 1);
  Bytes()[i / 8] &= static_cast<unsigned char>(~(1u << (i % 8)));
}

void XqBitVector::Negate() {
  unsigned char* bytes = Bytes();
  const std::size_t used = (static_cast<std::size_t>(m_size) + 7) / 8;
  for (std::size_t i = 0; i < used; ++i) bytes[i] = static_cast<unsigned char>(~bytes[i]);
  // Flipping whole bytes also sets the bits past the end. With 10 bits, byte 1 is masked with 3.
  if (m_size % 8 != 0) bytes[used - 1] &= static_cast<unsigned char>((1u << (m_size % 8)) - 1);
}

unsigned XqBitVector::CountBits() const { return Detail::CountBits(Bytes(), ByteLength()); }

int XqBitVector::FirstBit() const { return ScanUp(Bytes(), ByteLength(), 0, Bytes()[0]); }

int XqBitVector::LastBit() const {
  const std::size_t last = ByteLength() - 1;
  return ScanDown(Bytes(), last, Bytes()[last]);
}

int XqBitVector::NextBit(unsigned i) const {
  if (i >= m_size) return -1;
  // Keeps the bits strictly above i. When i % 8 is 7 the shifted mask has no bits in the low byte,
  // so the scan moves on to the next byte.
  const unsigned char masked =
      static_cast<unsigned char>(Bytes()[i / 8] & (0xFFu << (i % 8 + 1)));
  return ScanUp(Bytes(), ByteLength(), i / 8, masked);
}

int XqBitVector::PrevBit(unsigned i) const {
  // An index past the end searches the whole vector, whereas NextBit returns -1 for it.
  if (i >= m_size) return LastBit();
  const unsigned char masked =
      static_cast<unsigned char>(Bytes()[i / 8] & ((1u << (i % 8)) - 1));
  return ScanDown(Bytes(), i / 8, masked);
}

} // namespace XqSystem
