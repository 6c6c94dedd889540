// Value grids as binary records. A grid record holds the grid's generic data
// (an "XqBase" record, when there is any), its geometry ("XqGridBase":
// dimensions, midpoint, spacing, title) and its values (one record of raw
// 32-bit values in the writer's byte order; a multi-grid's grids all in one).
#ifndef XQCHEM_XQBGRIDRECORDS_H
#define XQCHEM_XQBGRIDRECORDS_H

#include "xqchem/xqbgenericdata.h"
#include "xqsystem/xqvaluegrid.h"

namespace XqSystem {

// Writes the "XqGridBase" record of the grid's geometry; true.
bool XqWriteGridBaseRecord(xqostream& os, const XqGridBase& grid);

// Bytes of values a grid record carries.
template <class T>
uint64_t XqGridValueBytes(const XqGrid<T>& grid) {
  return 4ull * grid.GetSize();
}
template <class T>
uint64_t XqGridValueBytes(const XqMultiGrid<T>& grid) {
  return 4ull * grid.GetNumGrids() * grid.GetSize();
}

// Writes a grid or a multi-grid: the grid tag, then the generic data, the
// geometry and the value record (tag dataTag). False, writing nothing, only
// when the first two gave no byte.
bool XqWriteGridRecord(xqostream& os, const XqGridBase& grid, const char* tag,
                       const char* dataTag, const void* values, uint64_t valueBytes,
                       XqBinaryIOHandler& handler);

template <class G>
class XqGridWriteFxn final : public XqWriteFxn<G> {
 public:
  XqGridWriteFxn(const char* tag, const char* dataTag) : m_tag(tag), m_dataTag(dataTag) {}
  const char* GetTag() const override { return m_tag; }
  XqWriteFxnBase* CreateCopy() const override { return new XqGridWriteFxn(*this); }
  bool Write(xqostream& os, const G& grid, XqBinaryIOHandler& handler) const override {
    return XqWriteGridRecord(os, grid, m_tag, m_dataTag, grid.GetValues(), XqGridValueBytes(grid),
                             handler);
  }

 private:
  const char* m_tag;
  const char* m_dataTag;
};

// Multi-grids are written the same way, all grids in one value record.
template <class G>
using XqMultiGridWriteFxn = XqGridWriteFxn<G>;

// Reads a grid record's payload record by record into the grid.
XqBReturn XqReadGridPayload(xqistream& is, unsigned long long size,
                            XqBReturn (*readOne)(xqistream&, void*, XqBinaryIOHandler&),
                            void* grid, XqBinaryIOHandler& handler);

template <class G>
class XqGridReadFxn final : public XqReadFxn<G> {
 public:
  explicit XqGridReadFxn(const char* tag) : m_tag(tag) {}
  const char* GetTag() const override { return m_tag; }
  XqReadFxnBase* CreateCopy() const override { return new XqGridReadFxn(*this); }
  XqBReturn Read(xqistream& is, G& grid, unsigned long long size,
                 XqBinaryIOHandler& handler) const override {
    return XqReadGridPayload(
        is, size,
        [](xqistream& in, void* g, XqBinaryIOHandler& h) {
          return XqBReadTypedObject<G>(in, *static_cast<G*>(g), h);
        },
        &grid, handler);
  }

 private:
  const char* m_tag;
};

// Reads a geometry record into the grid. Geometry that would size the
// grid's values beyond what the stream still holds is refused (status 4),
// so that a few bytes of a file never make a huge array.
XqBReturn XqReadGridBaseRecord(xqistream& is, XqGridBase& grid, unsigned long long size);

template <class G>
class XqGridBaseReadFxn final : public XqReadFxn<G> {
 public:
  const char* GetTag() const override { return "XqGridBase"; }
  XqReadFxnBase* CreateCopy() const override { return new XqGridBaseReadFxn(*this); }
  XqBReturn Read(xqistream& is, G& grid, unsigned long long size,
                 XqBinaryIOHandler&) const override {
    return XqReadGridBaseRecord(is, grid, size);
  }
};

// Values of a grid: exactly 4 bytes per point, else status 4 with the grid
// unchanged; 1 when the payload is cut short.
template <class T>
XqBReturn XqReadGridValues(xqistream& is, XqGrid<T>& grid, unsigned long long size);
// Values of a multi-grid: a whole, non-zero number of grids, else status 4
// with the grid unchanged.
template <class T>
XqBReturn XqReadMultiGridValues(xqistream& is, XqMultiGrid<T>& grid, unsigned long long size);

template <class T>
class XqGridDataReadFxn final : public XqReadFxn<XqGrid<T>> {
 public:
  explicit XqGridDataReadFxn(const char* tag) : m_tag(tag) {}
  const char* GetTag() const override { return m_tag; }
  XqReadFxnBase* CreateCopy() const override { return new XqGridDataReadFxn(*this); }
  XqBReturn Read(xqistream& is, XqGrid<T>& grid, unsigned long long size,
                 XqBinaryIOHandler&) const override {
    return XqReadGridValues(is, grid, size);
  }

 private:
  const char* m_tag;
};

template <class T>
class XqMultiGridDataReadFxn final : public XqReadFxn<XqMultiGrid<T>> {
 public:
  explicit XqMultiGridDataReadFxn(const char* tag) : m_tag(tag) {}
  const char* GetTag() const override { return m_tag; }
  XqReadFxnBase* CreateCopy() const override { return new XqMultiGridDataReadFxn(*this); }
  XqBReturn Read(xqistream& is, XqMultiGrid<T>& grid, unsigned long long size,
                 XqBinaryIOHandler&) const override {
    return XqReadMultiGridValues(is, grid, size);
  }

 private:
  const char* m_tag;
};

extern template XqBReturn XqReadGridValues(xqistream&, XqGrid<int>&, unsigned long long);
extern template XqBReturn XqReadGridValues(xqistream&, XqGrid<float>&, unsigned long long);
extern template XqBReturn XqReadMultiGridValues(xqistream&, XqMultiGrid<int>&, unsigned long long);
extern template XqBReturn XqReadMultiGridValues(xqistream&, XqMultiGrid<float>&,
                                                unsigned long long);

}  // namespace XqSystem

namespace XqChem {

// The grid rows of the standard registration: writers (int grid, int
// multi-grid, float grid, float multi-grid, fixed float multi-grid) and the
// four readers' groups, each when its flag is set.
struct XqGridSelection {
  bool intGrid = true, intMultiGrid = true, floatGrid = true, floatMultiGrid = true,
       fixedFloatMultiGrid = true;
};
void XqRegisterGridWriters(XqSystem::XqBinaryIOHandler& handler, const XqGridSelection& which);
void XqRegisterGridReaders(XqSystem::XqBinaryIOHandler& handler, const XqGridSelection& which);

}  // namespace XqChem

#endif  // XQCHEM_XQBGRIDRECORDS_H
