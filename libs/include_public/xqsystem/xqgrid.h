// Regular three-dimensional grids: the same spacing along all three axes,
// placed by their midpoint. XqGridBase keeps the bounds and the point count
// consistent with the dimensions, midpoint and spacing through every change.
#ifndef XQSYSTEM_XQGRID_H
#define XQSYSTEM_XQGRID_H

#include "xqsystem/xqbase.h"

#include <string>

namespace XqSystem {

class XqGridAbstractBase : public XqBase {
public:
  bool IsTypeId(int id) const override;
};

class XqGridBase : public XqGridAbstractBase {
public:
  // One point at the origin, spacing 0.5, nothing marked as set.
  XqGridBase();
  // Takes the values as they are; every flag is set.
  XqGridBase(unsigned xdim, unsigned ydim, unsigned zdim, float xmid, float ymid, float zmid,
             float spacing, std::string title);
  XqGridBase(const XqGridBase& other);
  XqGridBase& operator=(const XqGridBase& other);
  ~XqGridBase() override = default;

  // Empties the title and the generic data; the geometry stays.
  void Clear() override;
  int GetTypeId() const override;
  bool IsTypeId(int id) const override;
  XqGridBase* CreateCopy() const override;

  virtual std::string GetTitle() const { return m_title; }
  virtual bool SetTitle(const std::string& title);
  virtual float GetSpacing() const { return m_spacing; }
  virtual bool HasSpacing() const { return m_spacingSet; }
  virtual unsigned GetSize() const { return m_size; }
  virtual bool GetDimensions(unsigned& x, unsigned& y, unsigned& z) const;
  virtual unsigned GetXDim() const { return m_xdim; }
  virtual unsigned GetYDim() const { return m_ydim; }
  virtual unsigned GetZDim() const { return m_zdim; }
  // Always writes the midpoint; true only when all three were set.
  virtual bool GetMidpoint(float& x, float& y, float& z) const;
  virtual float GetXMid() const { return m_xmid; }
  virtual float GetYMid() const { return m_ymid; }
  virtual float GetZMid() const { return m_zmid; }
  virtual bool HasTitle() const { return !m_title.empty(); }
  virtual bool HasXMid() const { return m_xmidSet; }
  virtual bool HasYMid() const { return m_ymidSet; }
  virtual bool HasZMid() const { return m_zmidSet; }
  // False, changing nothing, unless s is above 0.
  virtual bool SetSpacing(float s);
  virtual bool SetMidpoint(float x, float y, float z);
  virtual bool SetXMid(float x);
  virtual bool SetYMid(float y);
  virtual bool SetZMid(float z);
  // False, changing nothing, for a dimension of 0.
  virtual bool SetDimensions(unsigned x, unsigned y, unsigned z);
  virtual bool SetXDim(unsigned n);
  virtual bool SetYDim(unsigned n);
  virtual bool SetZDim(unsigned n);
  // Called after the dimensions changed and at the end of Clear, for grids
  // that hold values per point.
  virtual void UpdateData() {}

  float GetXMin() const { return m_xmin; }
  float GetXMax() const { return m_xmax; }
  float GetYMin() const { return m_ymin; }
  float GetYMax() const { return m_ymax; }
  float GetZMin() const { return m_zmin; }
  float GetZMax() const { return m_zmax; }

private:
  void UpdateX();
  void UpdateY();
  void UpdateZ();
  void UpdateSize();
  void CopyGeometry(const XqGridBase& other);

  std::string m_title;
  unsigned m_xdim = 1, m_ydim = 1, m_zdim = 1;
  float m_xmid = 0, m_ymid = 0, m_zmid = 0;
  float m_spacing = 0.5f;
  float m_rspacing = 2.0f;
  bool m_xmidSet = false, m_ymidSet = false, m_zmidSet = false, m_spacingSet = false;
  float m_xmax = 0, m_ymax = 0, m_zmax = 0;
  float m_xmin = 0, m_ymin = 0, m_zmin = 0;
  unsigned m_size = 1;
};

} // namespace XqSystem

#endif
