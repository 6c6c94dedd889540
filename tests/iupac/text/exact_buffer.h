// A zero-terminated copy of a text in a heap block of exactly its size, so
// that AddressSanitizer reports any read past the terminating zero.
#ifndef NOMCRAFT_TESTS_IUPAC_TEXT_EXACT_BUFFER_H
#define NOMCRAFT_TESTS_IUPAC_TEXT_EXACT_BUFFER_H

#include <cstring>
#include <memory>
#include <string>

namespace XqTest {

class ExactBuffer {
 public:
  explicit ExactBuffer(const std::string& text) : m_data(new char[text.size() + 1]) {
    std::memcpy(m_data.get(), text.c_str(), text.size() + 1);
  }
  const char* get() const { return m_data.get(); }

 private:
  std::unique_ptr<char[]> m_data;
};

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_IUPAC_TEXT_EXACT_BUFFER_H
