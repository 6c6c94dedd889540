// Query expressions: the trees that query atoms and bonds carry to say which
// target atoms and bonds they may stand for. Evaluation is three-valued.
#ifndef XQCHEM_XQEXPR_H
#define XQCHEM_XQEXPR_H

#include <string>

#include "xqchem/xqmolbase.h"
#include "xqsystem/xqbitvector.h"
#include "xqsystem/xqpredicate.h"

namespace XqChem {

class XqSubSearch;

// False, true or unknown. Results are pointers to the three shared constants;
// compare the values, never the pointers.
struct XqTriState {
  enum : unsigned { FalseValue = 0, TrueValue = 1, UnknownValue = 2 };
  unsigned value;

  static const XqTriState False;
  static const XqTriState True;
  static const XqTriState Unknown;

  const XqTriState* And(const XqTriState& other) const;
  const XqTriState* Or(const XqTriState& other) const;
  const XqTriState* Not() const;
  bool operator==(const XqTriState& other) const { return value == other.value; }
  bool operator!=(const XqTriState& other) const { return value != other.value; }
  bool IsFalse() const { return value == FalseValue; }
  bool IsTrue() const { return value == TrueValue; }
  bool IsUnknown() const { return value == UnknownValue; }
};

// The shared constant for a bool.
inline const XqTriState* XqTriOf(bool b) { return b ? &XqTriState::True : &XqTriState::False; }

// Type codes of the expression nodes.
namespace XqExprType {
enum : unsigned {
  And = 1,
  Or = 2,
  Not = 3,
  Const = 4,
  Element = 5,
  AromElem = 6,
  Aromatic = 7,
  Mass = 8,
  HCount = 9,
  MinHCount = 10,
  Charge = 11,
  Connect = 12,
  Degree = 13,
  HvyDegree = 13,
  MinDegree = 14,
  Implicit = 15,
  Ring = 16,
  Size = 17,
  RingBondCount = 18,
  Valence = 19,
  Hyb = 20,
  Recurs = 21,
  Stereo = 22,
  DefaultEdge = 23,
  BondOrder = 24,
  Metal = 25,
  Halogen = 26,
  IntType = 27,
  StringType = 28,
  SymClass = 29,
  Saturation = 30,
  AllowedElements = 31,
  TerminalAtom = 32,
  SingleAromBond = 33,
  DoubleAromBond = 34,
};
}

class XqExprBase {
 public:
  virtual ~XqExprBase() = default;
  virtual const XqTriState* IsEquivalent(const XqBondBase* bond) const = 0;
  virtual const XqTriState* IsEquivalent(const XqAtomBase* atom) const = 0;
  // A deep copy; null when it could not be made.
  virtual XqExprBase* CreateCopy() const = 0;
  virtual unsigned GetType() const = 0;
};

// And / Or: both children always evaluated, the right one first. A missing
// child (a copy that could not be made) evaluates as false.
class XqBinaryExpr : public XqExprBase {
 public:
  XqBinaryExpr(XqExprBase* left, XqExprBase* right) : m_left(left), m_right(right) {}
  XqBinaryExpr(const XqBinaryExpr& other);
  XqBinaryExpr& operator=(const XqBinaryExpr&) = delete;
  ~XqBinaryExpr() override;
  const XqExprBase* GetLeft() const { return m_left; }
  const XqExprBase* GetRight() const { return m_right; }
  XqExprBase* GetLeft() { return m_left; }
  XqExprBase* GetRight() { return m_right; }
  // Puts a new child in place and hands the old one to the caller.
  XqExprBase* ReplaceLeft(XqExprBase* e) { return Swap(m_left, e); }
  XqExprBase* ReplaceRight(XqExprBase* e) { return Swap(m_right, e); }

 protected:
  static XqExprBase* Swap(XqExprBase*& slot, XqExprBase* e) {
    XqExprBase* old = slot;
    slot = e;
    return old;
  }
  XqExprBase* m_left;
  XqExprBase* m_right;
};

class XqAndExpr : public XqBinaryExpr {
 public:
  using XqBinaryExpr::XqBinaryExpr;
  const XqTriState* IsEquivalent(const XqBondBase* bond) const override;
  const XqTriState* IsEquivalent(const XqAtomBase* atom) const override;
  XqExprBase* CreateCopy() const override { return new XqAndExpr(*this); }
  unsigned GetType() const override { return XqExprType::And; }
};

class XqOrExpr : public XqBinaryExpr {
 public:
  using XqBinaryExpr::XqBinaryExpr;
  const XqTriState* IsEquivalent(const XqBondBase* bond) const override;
  const XqTriState* IsEquivalent(const XqAtomBase* atom) const override;
  XqExprBase* CreateCopy() const override { return new XqOrExpr(*this); }
  unsigned GetType() const override { return XqExprType::Or; }
};

class XqNotExpr : public XqExprBase {
 public:
  explicit XqNotExpr(XqExprBase* child) : m_child(child) {}
  XqNotExpr(const XqNotExpr& other);
  XqNotExpr& operator=(const XqNotExpr&) = delete;
  ~XqNotExpr() override;
  const XqTriState* IsEquivalent(const XqBondBase* bond) const override;
  const XqTriState* IsEquivalent(const XqAtomBase* atom) const override;
  XqExprBase* CreateCopy() const override { return new XqNotExpr(*this); }
  unsigned GetType() const override { return XqExprType::Not; }
  const XqExprBase* GetChild() const { return m_child; }
  XqExprBase* GetChild() { return m_child; }

 private:
  XqExprBase* m_child;
};

// A primitive with one stored value of type V, evaluated by the derived class.
template <class Derived, class V, unsigned Code>
class XqValueExpr : public XqExprBase {
 public:
  explicit XqValueExpr(V value) : m_value(value) {}
  XqExprBase* CreateCopy() const override {
    return new Derived(static_cast<const Derived&>(*this));
  }
  unsigned GetType() const override { return Code; }
  const V& GetValue() const { return m_value; }

 protected:
  V m_value;
};

// A primitive without fields.
template <class Derived, unsigned Code>
class XqPlainExpr : public XqExprBase {
 public:
  XqExprBase* CreateCopy() const override {
    return new Derived(static_cast<const Derived&>(*this));
  }
  unsigned GetType() const override { return Code; }
};

#define XQ_ATOM_VALUE_EXPR(Name, V, Code)                                 \
  class Name : public XqValueExpr<Name, V, Code> {                        \
   public:                                                                \
    using XqValueExpr::XqValueExpr;                                       \
    const XqTriState* IsEquivalent(const XqBondBase* bond) const override; \
    const XqTriState* IsEquivalent(const XqAtomBase* atom) const override; \
  };

XQ_ATOM_VALUE_EXPR(XqElementExpr, int, XqExprType::Element)
XQ_ATOM_VALUE_EXPR(XqAromaticExpr, bool, XqExprType::Aromatic)
XQ_ATOM_VALUE_EXPR(XqMassExpr, int, XqExprType::Mass)
XQ_ATOM_VALUE_EXPR(XqHCountExpr, int, XqExprType::HCount)
XQ_ATOM_VALUE_EXPR(XqMinHCountExpr, unsigned, XqExprType::MinHCount)
XQ_ATOM_VALUE_EXPR(XqChargeExpr, int, XqExprType::Charge)
XQ_ATOM_VALUE_EXPR(XqConnectExpr, int, XqExprType::Connect)
XQ_ATOM_VALUE_EXPR(XqDegreeExpr, int, XqExprType::Degree)
XQ_ATOM_VALUE_EXPR(XqHvyDegreeExpr, int, XqExprType::HvyDegree)
XQ_ATOM_VALUE_EXPR(XqMinDegreeExpr, unsigned, XqExprType::MinDegree)
XQ_ATOM_VALUE_EXPR(XqImplicitExpr, int, XqExprType::Implicit)
XQ_ATOM_VALUE_EXPR(XqRingExpr, bool, XqExprType::Ring)
XQ_ATOM_VALUE_EXPR(XqSizeExpr, int, XqExprType::Size)
XQ_ATOM_VALUE_EXPR(XqRingBondCountExpr, int, XqExprType::RingBondCount)
XQ_ATOM_VALUE_EXPR(XqValenceExpr, int, XqExprType::Valence)
XQ_ATOM_VALUE_EXPR(XqHybExpr, int, XqExprType::Hyb)
XQ_ATOM_VALUE_EXPR(XqBondOrderExpr, int, XqExprType::BondOrder)
XQ_ATOM_VALUE_EXPR(XqIntTypeExpr, int, XqExprType::IntType)
XQ_ATOM_VALUE_EXPR(XqStringTypeExpr, std::string, XqExprType::StringType)
XQ_ATOM_VALUE_EXPR(XqSymClassExpr, int, XqExprType::SymClass)
XQ_ATOM_VALUE_EXPR(XqSaturationExpr, bool, XqExprType::Saturation)
XQ_ATOM_VALUE_EXPR(XqAllowedElementsExpr, XqSystem::XqBitVector, XqExprType::AllowedElements)
XQ_ATOM_VALUE_EXPR(XqTerminalAtomExpr, XqSystem::XqBitVector, XqExprType::TerminalAtom)

#define XQ_PLAIN_EXPR(Name, Code)                                         \
  class Name : public XqPlainExpr<Name, Code> {                           \
   public:                                                                \
    const XqTriState* IsEquivalent(const XqBondBase* bond) const override; \
    const XqTriState* IsEquivalent(const XqAtomBase* atom) const override; \
  };

XQ_PLAIN_EXPR(XqConstExpr, XqExprType::Const)
XQ_PLAIN_EXPR(XqDefaultEdgeExpr, XqExprType::DefaultEdge)
XQ_PLAIN_EXPR(XqMetalExpr, XqExprType::Metal)
XQ_PLAIN_EXPR(XqHalogenExpr, XqExprType::Halogen)
XQ_PLAIN_EXPR(XqSingleAromBondExpr, XqExprType::SingleAromBond)
XQ_PLAIN_EXPR(XqDoubleAromBondExpr, XqExprType::DoubleAromBond)

#undef XQ_ATOM_VALUE_EXPR
#undef XQ_PLAIN_EXPR

// An element with a required aromaticity.
class XqAromElemExpr : public XqExprBase {
 public:
  XqAromElemExpr(bool aromatic, int atomicNum) : m_aromatic(aromatic), m_atomicNum(atomicNum) {}
  const XqTriState* IsEquivalent(const XqBondBase* bond) const override;
  const XqTriState* IsEquivalent(const XqAtomBase* atom) const override;
  XqExprBase* CreateCopy() const override { return new XqAromElemExpr(*this); }
  unsigned GetType() const override { return XqExprType::AromElem; }
  bool IsAromatic() const { return m_aromatic; }
  int GetAtomicNum() const { return m_atomicNum; }

 private:
  bool m_aromatic;
  int m_atomicNum;
};

// Stereo value; decided by the matcher, unknown to plain evaluation. The
// SMARTS reader may change the value of a fresh node in place.
class XqStereoExpr : public XqValueExpr<XqStereoExpr, int, XqExprType::Stereo> {
 public:
  using XqValueExpr::XqValueExpr;
  const XqTriState* IsEquivalent(const XqBondBase* bond) const override;
  const XqTriState* IsEquivalent(const XqAtomBase* atom) const override;
  void SetValue(int value) { m_value = value; }
};

// Recursive pattern: true on an atom on which the held search places its
// pattern's first atom. Owns the search object.
class XqRecursExpr : public XqExprBase {
 public:
  explicit XqRecursExpr(XqSubSearch* search) : m_search(search) {}
  XqRecursExpr(const XqRecursExpr& other);
  XqRecursExpr& operator=(const XqRecursExpr&) = delete;
  ~XqRecursExpr() override;
  const XqTriState* IsEquivalent(const XqBondBase* bond) const override;
  const XqTriState* IsEquivalent(const XqAtomBase* atom) const override;
  XqExprBase* CreateCopy() const override { return new XqRecursExpr(*this); }
  unsigned GetType() const override { return XqExprType::Recurs; }
  const XqSubSearch* GetSearch() const { return m_search; }

 private:
  XqSubSearch* m_search;
};

// True when the tree holds a stereo primitive with a value other than 0
// (through And, Or and Not only).
bool XqExprHasStereo(const XqExprBase* expr);
// True when the tree holds a terminal-atom primitive (same walk).
bool XqExprHasTerminalAtom(const XqExprBase* expr);

// Bond predicate: the bond's order equals the one held.
class XqHasOrder : public XqSystem::XqUnaryPredicate<XqBondBase> {
 public:
  explicit XqHasOrder(int order) : m_order(order) {}
  bool operator()(const XqBondBase& bond) const override {
    return bond.GetOrder() == static_cast<unsigned>(m_order);
  }
  XqHasOrder* CreateCopy() const override { return new XqHasOrder(*this); }

 private:
  int m_order;
};

class XqAtomIsInRing : public XqSystem::XqUnaryPredicate<XqAtomBase> {
 public:
  bool operator()(const XqAtomBase& atom) const override { return atom.IsInRing(); }
  XqAtomIsInRing* CreateCopy() const override { return new XqAtomIsInRing(*this); }
};

class XqBondIsInRing : public XqSystem::XqUnaryPredicate<XqBondBase> {
 public:
  bool operator()(const XqBondBase& bond) const override { return bond.IsInRing(); }
  XqBondIsInRing* CreateCopy() const override { return new XqBondIsInRing(*this); }
};

}  // namespace XqChem

#endif  // XQCHEM_XQEXPR_H
