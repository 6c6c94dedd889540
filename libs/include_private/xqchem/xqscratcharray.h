// Scratch arrays of the chemistry code: small ones on the stack, larger ones
// on the heap, every entry set to a fill value.
#ifndef XQCHEM_XQSCRATCHARRAY_H
#define XQCHEM_XQSCRATCHARRAY_H

#include <algorithm>
#include <cstddef>
#include <memory>

namespace XqChem {

template <class T, std::size_t Inline = 1000>
class XqScratchArray {
 public:
  explicit XqScratchArray(std::size_t n, const T& fill = T()) : m_size(n) {
    if (n > Inline) {
      m_heap.reset(new T[n]);
      m_data = m_heap.get();
    } else {
      m_data = m_inline;
    }
    std::fill(m_data, m_data + n, fill);
  }
  XqScratchArray(const XqScratchArray&) = delete;
  XqScratchArray& operator=(const XqScratchArray&) = delete;

  T& operator[](std::size_t i) { return m_data[i]; }
  const T& operator[](std::size_t i) const { return m_data[i]; }
  T* data() { return m_data; }
  const T* data() const { return m_data; }
  std::size_t size() const { return m_size; }
  void Fill(const T& value) { std::fill(m_data, m_data + m_size, value); }

 private:
  std::size_t m_size;
  T* m_data;
  std::unique_ptr<T[]> m_heap;
  T m_inline[Inline];
};

}  // namespace XqChem

#endif  // XQCHEM_XQSCRATCHARRAY_H
