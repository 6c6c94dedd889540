// Grids that hold one value per point (T is int or float).
//
// XqFixedGrid<T> looks at a value array it does not own; XqFixedRefGrid<T> is
// the same kind, handed out as the per-grid views of a multi-grid. XqGrid<T>
// owns its array and keeps it at one value per point. XqMultiGrid<T> holds
// several grids of one geometry in one array, grid 0 first, with a view on
// each; XqFixedMultiGrid<float> is a multi-grid stored like one.
#ifndef XQSYSTEM_XQVALUEGRID_H
#define XQSYSTEM_XQVALUEGRID_H

#include <memory>
#include <vector>

#include "xqsystem/xqgrid.h"

namespace XqSystem {

template <class T>
class XqFixedGrid : public XqGridBase {
 public:
  XqFixedGrid() = default;
  // The geometry and generic data of geometry, over values (not owned).
  XqFixedGrid(const XqGridBase& geometry, T* values) : XqGridBase(geometry), m_values(values) {}
  // Copies share the value array.
  XqFixedGrid(const XqFixedGrid& other) = default;
  XqFixedGrid& operator=(const XqFixedGrid& other) = default;
  ~XqFixedGrid() override = default;

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  // A fixed grid with a copy of the geometry and generic data, sharing the
  // value array.
  XqFixedGrid* CreateCopy() const override { return new XqFixedGrid(*this); }

  // Copies count values into the array; count must be the point count.
  // Warns and changes nothing otherwise, or for a null pointer.
  virtual bool SetValues(const T* values, unsigned count);

  T* GetValues() { return m_values; }
  const T* GetValues() const { return m_values; }

 protected:
  T* m_values = nullptr;
};

template <class T>
class XqFixedRefGrid : public XqFixedGrid<T> {
 public:
  using XqFixedGrid<T>::XqFixedGrid;
};

template <class T>
class XqGrid : public XqFixedGrid<T> {
 public:
  // One point, value 0.
  XqGrid() { Resize(); }
  // The geometry and generic data of geometry, every value 0.
  explicit XqGrid(const XqGridBase& geometry) : XqFixedGrid<T>(geometry, nullptr) { Resize(); }
  XqGrid(const XqGrid& other) : XqFixedGrid<T>(other), m_storage(other.m_storage) {
    this->m_values = m_storage.data();
  }
  XqGrid& operator=(const XqGrid& other);
  ~XqGrid() override = default;

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqGrid* CreateCopy() const override { return new XqGrid(*this); }
  // Keeps the array at one value per point: values beyond the new count
  // go, new points are 0.
  void UpdateData() override { Resize(); }

 private:
  void Resize() {
    m_storage.resize(this->GetSize());
    this->m_values = m_storage.data();
  }
  std::vector<T> m_storage;
};

template <class T>
class XqMultiGrid : public XqGridBase {
 public:
  // One point and one grid of value 0: a multi-grid always holds a grid.
  XqMultiGrid() { SetNumGrids(1); }
  // The geometry and generic data of geometry, with n grids (at least one)
  // of value 0.
  XqMultiGrid(const XqGridBase& geometry, unsigned n);
  XqMultiGrid(const XqMultiGrid& other);
  XqMultiGrid& operator=(const XqMultiGrid& other);
  ~XqMultiGrid() override = default;

  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqMultiGrid* CreateCopy() const override { return new XqMultiGrid(*this); }
  // A change of the point count keeps the number of grids; each view
  // follows the new geometry.
  void UpdateData() override;

  unsigned GetNumGrids() const { return m_numGrids; }
  // Resizes the array to n grids (grid by grid, old values kept as far as
  // they fit, new ones 0) and rebuilds the views; false for 0.
  bool SetNumGrids(unsigned n);
  // The view of grid i, or null.
  XqFixedRefGrid<T>* GetGrid(unsigned i) { return i < m_views.size() ? m_views[i].get() : nullptr; }
  const XqFixedRefGrid<T>* GetGrid(unsigned i) const {
    return i < m_views.size() ? m_views[i].get() : nullptr;
  }
  // All values, GetNumGrids() times the point count.
  T* GetValues() { return m_values.data(); }
  const T* GetValues() const { return m_values.data(); }

 private:
  void ResizeValues(std::size_t count);
  void RebuildViews();

  unsigned m_numGrids = 0;
  std::vector<T> m_values;
  std::vector<std::unique_ptr<XqFixedRefGrid<T>>> m_views;
};

// A multi-grid with a type of its own; it is written like a multi-grid and
// reads back as one.
template <class T>
class XqFixedMultiGrid : public XqMultiGrid<T> {
 public:
  using XqMultiGrid<T>::XqMultiGrid;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqFixedMultiGrid* CreateCopy() const override { return new XqFixedMultiGrid(*this); }
};

extern template class XqFixedGrid<int>;
extern template class XqFixedGrid<float>;
extern template class XqGrid<int>;
extern template class XqGrid<float>;
extern template class XqMultiGrid<int>;
extern template class XqMultiGrid<float>;
extern template class XqFixedMultiGrid<float>;

}  // namespace XqSystem

#endif  // XQSYSTEM_XQVALUEGRID_H
