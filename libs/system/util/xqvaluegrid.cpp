// Value grids: fixed grids over a caller's array, grids that own theirs, and
// multi-grids with one view per grid.
#include "xqsystem/xqvaluegrid.h"

#include <algorithm>

#include "xqsystem/xqerror.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

// Identifies value grids by type at run time, copies values into them, and keeps their pointers
// aimed at the right storage. IsTypeId accepts a class's own id and then asks its base, so an
// XqGrid also answers to the ids of XqFixedGrid and XqGridBase. A multi-grid holds its values back
// to back in one buffer, with one view object per grid pointing into it. Whatever resizes or
// replaces that buffer must call RebuildViews afterwards.
template <class T>
int XqFixedGrid<T>::GetTypeId() const {
  return XqTypeId<XqFixedGrid<T>>();
}

template <class T>
bool XqFixedGrid<T>::IsTypeId(int id) const {
  return id == XqTypeId<XqFixedGrid<T>>() || XqGridBase::IsTypeId(id);
}

template <class T>
bool XqFixedGrid<T>::SetValues(const T* values, unsigned count) {
  // The count must match exactly; on a mismatch the values already held stay untouched.
  if (count != GetSize()) {
    XqGlobalErrorHandler.Warning("Attempting to set grid data with wrong size array");
    return false;
  }
  if (!values) {
    XqGlobalErrorHandler.Warning("Attempting to set grid data with zero pointer");
    return false;
  }
  // A fixed grid made without an array has nowhere to put them.
  if (!m_values) return false;
  std::copy(values, values + count, m_values);
  return true;
}

template <class T>
XqGrid<T>& XqGrid<T>::operator=(const XqGrid& other) {
  if (this == &other) return *this;
  XqGridBase::operator=(other);
  m_storage = other.m_storage;
  // Copying may have moved the storage to another buffer, so the inherited pointer is set again;
  // otherwise it could refer to freed memory.
  this->m_values = m_storage.data();
  return *this;
}

template <class T>
int XqGrid<T>::GetTypeId() const {
  return XqTypeId<XqGrid<T>>();
}

template <class T>
bool XqGrid<T>::IsTypeId(int id) const {
  return id == XqTypeId<XqGrid<T>>() || XqFixedGrid<T>::IsTypeId(id);
}

template <class T>
XqMultiGrid<T>::XqMultiGrid(const XqGridBase& geometry, unsigned n) : XqGridBase(geometry) {
  // SetNumGrids refuses 0, so a request for no grids becomes one grid.
  SetNumGrids(n ? n : 1);
}

template <class T>
XqMultiGrid<T>::XqMultiGrid(const XqMultiGrid& other)
    : XqGridBase(other), m_numGrids(other.m_numGrids), m_values(other.m_values) {
  // Views are built anew, not copied, because those of the other object point into its buffer.
  RebuildViews();
}

template <class T>
XqMultiGrid<T>& XqMultiGrid<T>::operator=(const XqMultiGrid& other) {
  if (this == &other) return *this;
  XqGridBase::operator=(other);
  m_numGrids = other.m_numGrids;
  m_values = other.m_values;
  RebuildViews();
  return *this;
}

template <class T>
int XqMultiGrid<T>::GetTypeId() const {
  return XqTypeId<XqMultiGrid<T>>();
}

template <class T>
bool XqMultiGrid<T>::IsTypeId(int id) const {
  return id == XqTypeId<XqMultiGrid<T>>() || XqGridBase::IsTypeId(id);
}

template <class T>
void XqMultiGrid<T>::UpdateData() {
  // The cast comes before the multiplication so that the product is computed in size_t, not in
  // unsigned.
  ResizeValues(static_cast<std::size_t>(m_numGrids) * GetSize());
  RebuildViews();
}

template <class T>
bool XqMultiGrid<T>::SetNumGrids(unsigned n) {
  if (n == 0) return false;
  if (n == m_numGrids) return true;
  // The size of one grid is unchanged, so going from 2 to 3 grids of 10 points extends 20 values
  // to 30 and the first two grids keep their places.
  ResizeValues(static_cast<std::size_t>(n) * GetSize());
  m_numGrids = n;
  RebuildViews();
  return true;
}

template <class T>
void XqMultiGrid<T>::ResizeValues(std::size_t count) {
  m_values.resize(count);
}

template <class T>
void XqMultiGrid<T>::RebuildViews() {
  // This destroys the old view objects: a pointer to a view does not outlive a rebuild.
  m_views.clear();
  const std::size_t points = GetSize();
  // With 10 points per grid, views 0, 1 and 2 start at values 0, 10 and 20.
  for (unsigned i = 0; i < m_numGrids; ++i)
    m_views.push_back(std::make_unique<XqFixedRefGrid<T>>(
        static_cast<const XqGridBase&>(*this), m_values.data() + i * points));
}

template <class T>
int XqFixedMultiGrid<T>::GetTypeId() const {
  return XqTypeId<XqFixedMultiGrid<T>>();
}

template <class T>
bool XqFixedMultiGrid<T>::IsTypeId(int id) const {
  return id == XqTypeId<XqFixedMultiGrid<T>>() || XqMultiGrid<T>::IsTypeId(id);
}

// The template bodies are in a source file, so a further element type needs its own instantiation
// here to link.
template class XqFixedGrid<int>;
template class XqFixedGrid<float>;
template class XqGrid<int>;
template class XqGrid<float>;
template class XqMultiGrid<int>;
template class XqMultiGrid<float>;
template class XqFixedMultiGrid<float>;

}  // namespace XqSystem
