// Grid geometry: bounds lie spacing * dim apart around the midpoint, and the
// point count is the product of the dimensions.
#include "xqsystem/xqgrid.h"

#include "xqsystem/xqtypeid.h"

#include <utility>

namespace XqSystem {

namespace {

// Keeps the derived geometry of a grid in step with its stored dimensions, midpoint and spacing.
// Setters store a value and then call the update of each axis it affects, which recomputes the
// bounds through Bounds and the point count through UpdateSize. Setters that change a dimension
// call UpdateData last, once the new count is in place. Constructors and copying finish with the
// same axis updates.
void Bounds(float mid, unsigned dim, float spacing, float& max, float& min) {
  // The span covers dim whole spacings, not the dim - 1 gaps between points. With mid 1, dim 4 and
  // spacing 0.5, half is 1, so the bounds are 2 and 0.
  const float half = static_cast<float>(spacing * static_cast<double>(dim) * 0.5);
  max = mid + half;
  min = mid - half;
}

} // namespace

bool XqGridAbstractBase::IsTypeId(int id) const {
  return id == XqTypeId<XqGridAbstractBase>() || XqBase::IsTypeId(id);
}

XqGridBase::XqGridBase() {
  UpdateX();
  UpdateY();
  UpdateZ();
}

// Values are taken as passed, without the tests of the setters, so the caller must supply nonzero
// dimensions and a positive spacing. All four set flags start out true.
XqGridBase::XqGridBase(unsigned xdim, unsigned ydim, unsigned zdim, float xmid, float ymid,
                       float zmid, float spacing, std::string title)
    : m_title(std::move(title)),
      m_xdim(xdim), m_ydim(ydim), m_zdim(zdim),
      m_xmid(xmid), m_ymid(ymid), m_zmid(zmid),
      m_spacing(spacing),
      m_rspacing(1.0f / spacing),
      m_xmidSet(true), m_ymidSet(true), m_zmidSet(true), m_spacingSet(true) {
  UpdateX();
  UpdateY();
  UpdateZ();
}

XqGridBase::XqGridBase(const XqGridBase& other) : XqGridAbstractBase(other) {
  CopyGeometry(other);
}

XqGridBase& XqGridBase::operator=(const XqGridBase& other) {
  if (this == &other) return *this;
  XqBase::operator=(other);
  CopyGeometry(other);
  return *this;
}

// Bounds and count are recomputed from the copied values. The set flags travel along, so a copy of
// a grid without a full midpoint still reports that from GetMidpoint.
void XqGridBase::CopyGeometry(const XqGridBase& other) {
  m_title = other.m_title;
  m_xdim = other.m_xdim;
  m_ydim = other.m_ydim;
  m_zdim = other.m_zdim;
  m_xmid = other.m_xmid;
  m_ymid = other.m_ymid;
  m_zmid = other.m_zmid;
  m_spacing = other.m_spacing;
  m_rspacing = other.m_rspacing;
  m_xmidSet = other.m_xmidSet;
  m_ymidSet = other.m_ymidSet;
  m_zmidSet = other.m_zmidSet;
  m_spacingSet = other.m_spacingSet;
  UpdateX();
  UpdateY();
  UpdateZ();
}

// Dimensions, midpoint, spacing and their flags are not reset here.
void XqGridBase::Clear() {
  m_title.clear();
  XqBase::Clear();
  UpdateData();
}

int XqGridBase::GetTypeId() const { return XqTypeId<XqGridBase>(); }

// Answers to its own id and, link by link, to those of the classes above it.
bool XqGridBase::IsTypeId(int id) const {
  return id == XqTypeId<XqGridBase>() || XqGridAbstractBase::IsTypeId(id);
}

XqGridBase* XqGridBase::CreateCopy() const { return new XqGridBase(*this); }

bool XqGridBase::SetTitle(const std::string& title) {
  m_title = title;
  return true;
}

bool XqGridBase::GetDimensions(unsigned& x, unsigned& y, unsigned& z) const {
  x = m_xdim;
  y = m_ydim;
  z = m_zdim;
  return true;
}

// The coordinates are written even when the result is false, which means that at least one axis
// was never given a midpoint.
bool XqGridBase::GetMidpoint(float& x, float& y, float& z) const {
  x = m_xmid;
  y = m_ymid;
  z = m_zmid;
  return m_xmidSet && m_ymidSet && m_zmidSet;
}

bool XqGridBase::SetSpacing(float s) {
  if (!(s > 0.0f)) return false; // also refuses NaN
  m_spacing = s;
  m_rspacing = 1.0f / s;
  m_spacingSet = true;
  // All axes share one spacing, so every bound moves.
  UpdateX();
  UpdateY();
  UpdateZ();
  return true;
}

bool XqGridBase::SetMidpoint(float x, float y, float z) {
  const bool okX = SetXMid(x);
  const bool okY = SetYMid(y);
  const bool okZ = SetZMid(z);
  return okX && okY && okZ;
}

bool XqGridBase::SetXMid(float x) {
  m_xmid = x;
  m_xmidSet = true;
  UpdateX();
  return true;
}

bool XqGridBase::SetYMid(float y) {
  m_ymid = y;
  m_ymidSet = true;
  UpdateY();
  return true;
}

bool XqGridBase::SetZMid(float z) {
  m_zmid = z;
  m_zmidSet = true;
  UpdateZ();
  return true;
}

// A zero in any dimension is refused before anything is stored, so the grid is never left half
// changed.
bool XqGridBase::SetDimensions(unsigned x, unsigned y, unsigned z) {
  if (x == 0 || y == 0 || z == 0) return false;
  // Unchanged dimensions return early, which spares the UpdateData call.
  if (x == m_xdim && y == m_ydim && z == m_zdim) return true;
  m_xdim = x;
  m_ydim = y;
  m_zdim = z;
  UpdateX();
  UpdateY();
  UpdateZ();
  // Must follow the axis updates, since these set m_size.
  UpdateData();
  return true;
}

bool XqGridBase::SetXDim(unsigned n) {
  if (n == 0) return false;
  if (n == m_xdim) return true;
  m_xdim = n;
  UpdateX();
  UpdateData();
  return true;
}

bool XqGridBase::SetYDim(unsigned n) {
  if (n == 0) return false;
  if (n == m_ydim) return true;
  m_ydim = n;
  UpdateY();
  UpdateData();
  return true;
}

bool XqGridBase::SetZDim(unsigned n) {
  if (n == 0) return false;
  if (n == m_zdim) return true;
  m_zdim = n;
  UpdateZ();
  UpdateData();
  return true;
}

void XqGridBase::UpdateSize() { m_size = m_xdim * m_ydim * m_zdim; }

// Refreshing the count here lets a setter for one axis get by with a single call.
void XqGridBase::UpdateX() {
  Bounds(m_xmid, m_xdim, m_spacing, m_xmax, m_xmin);
  UpdateSize();
}

void XqGridBase::UpdateY() {
  Bounds(m_ymid, m_ydim, m_spacing, m_ymax, m_ymin);
  UpdateSize();
}

void XqGridBase::UpdateZ() {
  Bounds(m_zmid, m_zdim, m_spacing, m_zmax, m_zmin);
  UpdateSize();
}

} // namespace XqSystem
