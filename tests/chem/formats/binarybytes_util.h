// Byte builders for the tests of the binary formats: numbers appended in a
// chosen byte order, so that test files are written out field by field
// independently of the readers and writers under test.
#ifndef NOMCRAFT_TESTS_FORMATS_BINARYBYTES_UTIL_H
#define NOMCRAFT_TESTS_FORMATS_BINARYBYTES_UTIL_H

#include <cstdint>
#include <cstring>
#include <string>

namespace XqTest {

class Bytes {
 public:
  explicit Bytes(bool bigEndian = false) : m_big(bigEndian) {}

  Bytes& U8(unsigned v) {
    m_text.push_back(static_cast<char>(v & 0xFF));
    return *this;
  }
  Bytes& U16(unsigned v) { return Number(v, 2); }
  Bytes& U32(uint32_t v) { return Number(v, 4); }
  Bytes& F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return Number(bits, 4);
  }
  Bytes& Text(const std::string& s) {
    m_text += s;
    return *this;
  }
  Bytes& Append(const Bytes& other) { return Text(other.m_text); }

  const std::string& str() const { return m_text; }
  std::size_t size() const { return m_text.size(); }

 private:
  Bytes& Number(uint32_t v, int n) {
    for (int i = 0; i < n; ++i) {
      const int shift = 8 * (m_big ? n - 1 - i : i);
      m_text.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
    return *this;
  }

  bool m_big;
  std::string m_text;
};

}  // namespace XqTest

#endif
