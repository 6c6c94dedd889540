// Scratch array for the geometry code: on the stack up to N elements, on the
// heap above, zero-initialised.
#ifndef XQCHEM_GEOMETRY_XQSCRATCH_H
#define XQCHEM_GEOMETRY_XQSCRATCH_H

#include <cstddef>
#include <memory>

namespace XqChem {

template <typename T, std::size_t N>
class XqScratchArray {
 public:
  explicit XqScratchArray(std::size_t size) : m_size(size) {
    if (size > N) {
      m_heap.reset(new T[size]());
      m_data = m_heap.get();
    } else {
      for (std::size_t i = 0; i < size; ++i) m_local[i] = T();
      m_data = m_local;
    }
  }
  XqScratchArray(const XqScratchArray&) = delete;
  XqScratchArray& operator=(const XqScratchArray&) = delete;

  T* data() { return m_data; }
  const T* data() const { return m_data; }
  std::size_t size() const { return m_size; }
  T& operator[](std::size_t i) { return m_data[i]; }
  const T& operator[](std::size_t i) const { return m_data[i]; }
  void Zero() {
    for (std::size_t i = 0; i < m_size; ++i) m_data[i] = T();
  }

 private:
  std::size_t m_size;
  T* m_data;
  std::unique_ptr<T[]> m_heap;
  T m_local[N];
};

// Atom marks: one byte per atom index.
using XqAtomMarks = XqScratchArray<unsigned char, 1024>;

}  // namespace XqChem

#endif  // XQCHEM_GEOMETRY_XQSCRATCH_H
