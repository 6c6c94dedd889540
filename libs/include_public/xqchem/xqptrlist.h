// A list of pointers with room for a few entries inside the owner, so that a
// typical atom's bond list never touches the heap.
#ifndef XQCHEM_XQPTRLIST_H
#define XQCHEM_XQPTRLIST_H

#include <cstring>
#include <new>

namespace XqChem {

template <class T, unsigned Inline>
class XqPtrList {
 public:
  XqPtrList() = default;
  XqPtrList(const XqPtrList& other) { Assign(other); }
  XqPtrList& operator=(const XqPtrList& other) {
    if (this != &other) {
      m_size = 0;
      Assign(other);
    }
    return *this;
  }
  ~XqPtrList() { Release(); }

  unsigned size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T** data() { return m_data; }
  T* const* data() const { return m_data; }
  T*& operator[](unsigned i) { return m_data[i]; }
  T* operator[](unsigned i) const { return m_data[i]; }
  T** begin() { return m_data; }
  T** end() { return m_data + m_size; }
  T* const* begin() const { return m_data; }
  T* const* end() const { return m_data + m_size; }
  // The address of the pointer to the entries, which moves when the list
  // grows: readers that must survive growth read the entries through it.
  T* const* const* DataAddress() const { return &m_data; }

  void push_back(T* p) {
    if (m_size == m_capacity) Grow(m_capacity * 2);
    m_data[m_size++] = p;
  }
  void reserve(unsigned n) {
    if (n > m_capacity) Grow(n);
  }
  void clear() { m_size = 0; }
  // Drops every entry for which pred is true, keeping the order of the rest.
  template <class Pred>
  void erase_if(Pred pred) {
    unsigned k = 0;
    for (unsigned i = 0; i < m_size; ++i)
      if (!pred(m_data[i])) m_data[k++] = m_data[i];
    m_size = k;
  }
  // Replaces the content by n entries from src.
  void assign(T* const* src, unsigned n) {
    m_size = 0;
    reserve(n);
    if (n) std::memcpy(m_data, src, n * sizeof(T*));
    m_size = n;
  }

 private:
  void Assign(const XqPtrList& other) { assign(other.m_data, other.m_size); }
  void Grow(unsigned n) {
    T** block = static_cast<T**>(::operator new(n * sizeof(T*)));
    if (m_size) std::memcpy(block, m_data, m_size * sizeof(T*));
    Release();
    m_data = block;
    m_capacity = n;
  }
  void Release() {
    if (m_data != m_inline) ::operator delete(m_data);
    m_data = m_inline;
    m_capacity = Inline;
  }

  T** m_data = m_inline;
  unsigned m_size = 0;
  unsigned m_capacity = Inline;
  T* m_inline[Inline];
};

}  // namespace XqChem

#endif  // XQCHEM_XQPTRLIST_H
