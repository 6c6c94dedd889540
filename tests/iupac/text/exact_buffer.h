// Zero-terminated copies of a text placed so that a read past the
// terminating zero is caught.
#ifndef NOMCRAFT_TESTS_IUPAC_TEXT_EXACT_BUFFER_H
#define NOMCRAFT_TESTS_IUPAC_TEXT_EXACT_BUFFER_H

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace XqTest {

// In a heap block of exactly its size: AddressSanitizer reports a read past
// the zero.
class ExactBuffer {
 public:
  explicit ExactBuffer(const std::string& text) : m_data(new char[text.size() + 1]) {
    std::memcpy(m_data.get(), text.c_str(), text.size() + 1);
  }
  const char* get() const { return m_data.get(); }

 private:
  std::unique_ptr<char[]> m_data;
};

// At the end of a readable page followed by a page that cannot be read: a
// read past the zero ends the process in any build.
class GuardedText {
 public:
  explicit GuardedText(const std::string& text) : m_page(sysconf(_SC_PAGESIZE)) {
    if (text.size() >= m_page) std::abort();
    void* region = mmap(nullptr, 2 * m_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                        -1, 0);
    if (region == MAP_FAILED) std::abort();
    m_region = static_cast<char*>(region);
    if (mprotect(m_region + m_page, m_page, PROT_NONE) != 0) std::abort();
    m_text = m_region + m_page - (text.size() + 1);
    std::memcpy(m_text, text.c_str(), text.size() + 1);
  }
  ~GuardedText() { munmap(m_region, 2 * m_page); }
  GuardedText(const GuardedText&) = delete;
  GuardedText& operator=(const GuardedText&) = delete;

  const char* get() const { return m_text; }

 private:
  std::size_t m_page;
  char* m_region = nullptr;
  char* m_text = nullptr;
};

}  // namespace XqTest

#endif  // NOMCRAFT_TESTS_IUPAC_TEXT_EXACT_BUFFER_H
