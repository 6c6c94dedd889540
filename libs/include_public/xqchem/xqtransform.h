// Polymorphic coordinate transforms: quaternion rotation, Euler rotation,
// 3x3 matrix and translation (the list of transforms is xqtransformlist.h).
#ifndef XQCHEM_XQTRANSFORM_H
#define XQCHEM_XQTRANSFORM_H

namespace XqChem {

class XqTransBase {
 public:
  // Apply to n xyz points in place.
  virtual bool Transform(float* pts, unsigned n) const = 0;
  virtual bool Transform(double* pts, unsigned n) const = 0;
  // Apply to the x and y of n points stored as xyz triples; z is untouched.
  virtual bool Transform2D(float* pts, unsigned n) const = 0;
  virtual ~XqTransBase() = default;
  virtual XqTransBase* CreateCopy() const = 0;
  // A new transform that undoes this one; the caller owns it.
  virtual XqTransBase* CreateInverse() const = 0;
  // The equivalent rigid motion x' = M x + t.
  virtual void GetTransform(double* M, double* t) const = 0;
  virtual void GetTransform(double* M, float* t) const = 0;
  virtual void GetTransform(float* M, double* t) const = 0;
  virtual void GetTransform(float* M, float* t) const = 0;
};

class XqQuaternion : public XqTransBase {
 public:
  XqQuaternion() = default;
  XqQuaternion(double w, double x, double y, double z);
  XqQuaternion(float w, float x, float y, float z);
  // (cos(angle/2), sin(angle/2) axis); the axis is not normalised.
  XqQuaternion(const double* axis, double angle);
  XqQuaternion(const float* axis, float angle);

  void Set(const double* q);
  void Set(const float* q);
  void Get(double* q) const;
  void Get(float* q) const;

  bool Transform(float* pts, unsigned n) const override;
  bool Transform(double* pts, unsigned n) const override;
  // A quaternion has no 2D form: reports a warning and changes nothing.
  bool Transform2D(float* pts, unsigned n) const override;
  XqTransBase* CreateCopy() const override;
  XqTransBase* CreateInverse() const override;
  void GetTransform(double* M, double* t) const override;
  void GetTransform(double* M, float* t) const override;
  void GetTransform(float* M, double* t) const override;
  void GetTransform(float* M, float* t) const override;

 private:
  double m_q[4] = {1.0, 0.0, 0.0, 0.0};
};

class XqEuler : public XqTransBase {
 public:
  XqEuler() = default;
  explicit XqEuler(const double* angles);
  explicit XqEuler(const float* angles);
  XqEuler(double phi, double theta, double psi);
  XqEuler(float phi, float theta, float psi);

  void Set(const double* angles);
  void Set(const float* angles);
  void Get(double* angles) const;
  void Get(float* angles) const;

  bool Transform(float* pts, unsigned n) const override;
  bool Transform(double* pts, unsigned n) const override;
  // Turns (x, y) about z by phi alone.
  bool Transform2D(float* pts, unsigned n) const override;
  XqTransBase* CreateCopy() const override;
  XqTransBase* CreateInverse() const override;
  void GetTransform(double* M, double* t) const override;
  void GetTransform(double* M, float* t) const override;
  void GetTransform(float* M, double* t) const override;
  void GetTransform(float* M, float* t) const override;

 private:
  double m_angles[3] = {0.0, 0.0, 0.0};  // phi, theta, psi
};

class XqRotMatrix : public XqTransBase {
 public:
  XqRotMatrix() = default;
  explicit XqRotMatrix(const double* m);
  explicit XqRotMatrix(const float* m);

  void Set(const double* m);
  void Set(const float* m);
  void Get(double* m) const;
  void Get(float* m) const;

  bool Transform(float* pts, unsigned n) const override;
  bool Transform(double* pts, unsigned n) const override;
  bool Transform2D(float* pts, unsigned n) const override;
  XqTransBase* CreateCopy() const override;
  XqTransBase* CreateInverse() const override;
  void GetTransform(double* M, double* t) const override;
  void GetTransform(double* M, float* t) const override;
  void GetTransform(float* M, double* t) const override;
  void GetTransform(float* M, float* t) const override;

 private:
  double m_m[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};

// A translation, kept in single precision.
class XqTranslation : public XqTransBase {
 public:
  XqTranslation() = default;
  explicit XqTranslation(const double* v);
  explicit XqTranslation(const float* v);
  XqTranslation(double x, double y, double z);
  XqTranslation(float x, float y, float z);

  void Set(const double* v);
  void Set(const float* v);
  void Get(double* v) const;
  void Get(float* v) const;
  XqTranslation& operator+=(const XqTranslation& other);

  bool Transform(float* pts, unsigned n) const override;
  bool Transform(double* pts, unsigned n) const override;
  bool Transform2D(float* pts, unsigned n) const override;
  XqTransBase* CreateCopy() const override;
  XqTransBase* CreateInverse() const override;
  void GetTransform(double* M, double* t) const override;
  void GetTransform(double* M, float* t) const override;
  void GetTransform(float* M, double* t) const override;
  void GetTransform(float* M, float* t) const override;

 private:
  float m_v[3] = {0.0f, 0.0f, 0.0f};
};

}  // namespace XqChem

#endif  // XQCHEM_XQTRANSFORM_H
