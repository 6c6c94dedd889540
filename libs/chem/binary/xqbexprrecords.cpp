// The "XqExprBase" record: one expression tree, its type byte first, then a
// value or the operands as nested records.
#include <cstring>
#include <memory>
#include <string>

#include "xqchem/xqbqueryrecords.h"
#include "xqplatform/xqmemstream.h"
#include "xqsystem/xqerror.h"

namespace XqChem {

using namespace XqSystem;

namespace {

// The value of the expression when it is one of the classes Es.
template <class E, class... Es>
bool ValueOf(const XqExprBase& expr, int& value) {
  if (const auto* e = dynamic_cast<const E*>(&expr)) {
    value = static_cast<int>(e->GetValue());
    return true;
  }
  if constexpr (sizeof...(Es) > 0)
    return ValueOf<Es...>(expr, value);
  else
    return false;
}

// The one-byte value of a primitive of the given type code.
bool ByteValueOf(const XqExprBase& expr, unsigned type, int& value) {
  switch (type) {
    case XqExprType::Element: return ValueOf<XqElementExpr>(expr, value);
    case XqExprType::Aromatic: return ValueOf<XqAromaticExpr>(expr, value);
    case XqExprType::Mass: return ValueOf<XqMassExpr>(expr, value);
    case XqExprType::HCount: return ValueOf<XqHCountExpr>(expr, value);
    case XqExprType::MinHCount: return ValueOf<XqMinHCountExpr>(expr, value);
    case XqExprType::Charge: return ValueOf<XqChargeExpr>(expr, value);
    case XqExprType::Connect: return ValueOf<XqConnectExpr>(expr, value);
    case XqExprType::Degree: return ValueOf<XqDegreeExpr, XqHvyDegreeExpr>(expr, value);
    case XqExprType::MinDegree: return ValueOf<XqMinDegreeExpr>(expr, value);
    case XqExprType::Implicit: return ValueOf<XqImplicitExpr>(expr, value);
    case XqExprType::Ring: return ValueOf<XqRingExpr>(expr, value);
    case XqExprType::Size: return ValueOf<XqSizeExpr>(expr, value);
    case XqExprType::RingBondCount: return ValueOf<XqRingBondCountExpr>(expr, value);
    case XqExprType::Valence: return ValueOf<XqValenceExpr>(expr, value);
    case XqExprType::Hyb: return ValueOf<XqHybExpr>(expr, value);
    case XqExprType::Stereo: return ValueOf<XqStereoExpr>(expr, value);
    case XqExprType::BondOrder: return ValueOf<XqBondOrderExpr>(expr, value);
    default: return false;
  }
}

// Writes the payload after the type byte; false when the format does not
// carry this kind of expression.
bool WriteBody(xqostream& out, const XqExprBase& expr, unsigned type, XqBinaryIOHandler& handler) {
  int value = 0;
  switch (type) {
    // A tree is written whole or not at all: an operand the format does not
    // carry fails the tree that holds it.
    case XqExprType::And:
    case XqExprType::Or: {
      const auto* both = dynamic_cast<const XqBinaryExpr*>(&expr);
      if (!both || !both->GetLeft() || !both->GetRight()) return false;
      return XqBWriteTypedObject<XqExprBase>(out, *both->GetLeft(), handler) &&
             XqBWriteTypedObject<XqExprBase>(out, *both->GetRight(), handler);
    }
    case XqExprType::Not: {
      const auto* no = dynamic_cast<const XqNotExpr*>(&expr);
      if (!no || !no->GetChild()) return false;
      return XqBWriteTypedObject<XqExprBase>(out, *no->GetChild(), handler);
    }
    case XqExprType::Const:
    case XqExprType::DefaultEdge:
    case XqExprType::Metal:
    case XqExprType::Halogen:
      return true;
    case XqExprType::AromElem: {
      const auto* e = dynamic_cast<const XqAromElemExpr*>(&expr);
      if (!e) return false;
      out.put(static_cast<char>(e->GetAtomicNum()));
      out.put(e->IsAromatic() ? 1 : 0);
      return true;
    }
    case XqExprType::IntType:
    case XqExprType::SymClass: {
      if (!(type == XqExprType::IntType ? ValueOf<XqIntTypeExpr>(expr, value)
                                        : ValueOf<XqSymClassExpr>(expr, value)))
        return false;
      const int32_t v = value;
      out.put(XqBIntByteOrderMark());
      out.write(&v, sizeof v);
      return true;
    }
    case XqExprType::StringType: {
      const auto* e = dynamic_cast<const XqStringTypeExpr*>(&expr);
      if (!e) return false;
      const std::string& text = e->GetValue();
      XqBWriteDataLength(out, static_cast<unsigned>(text.size()));
      out.write(text.data(), text.size());
      return true;
    }
    default:
      if (!ByteValueOf(expr, type, value)) return false;
      // A hydrogen count below 0 is the SMARTS reader's bare "H", which
      // stands for one hydrogen: written as 1 it keeps its meaning.
      if (type == XqExprType::HCount && value < 0) value = 1;
      // The low 8 bits: 0 to 255 survive, a charge -128 to 127.
      out.put(static_cast<char>(value & 0xFF));
      return true;
  }
}

// Reads one nested operand record into a new expression, or null.
XqExprBase* ReadOperand(xqistream& in, XqBinaryIOHandler& handler) {
  XqExprBase* operand = nullptr;
  XqBReadTypedObject<XqExprBase*>(in, operand, handler);
  return operand;
}

// The expression a payload describes, or null.
XqExprBase* Build(xqistream& in, int type, XqBinaryIOHandler& handler) {
  switch (type) {
    case XqExprType::And:
    case XqExprType::Or: {
      std::unique_ptr<XqExprBase> first(ReadOperand(in, handler));
      std::unique_ptr<XqExprBase> second(ReadOperand(in, handler));
      if (!first || !second) return nullptr;
      if (type == XqExprType::And) return new XqAndExpr(first.release(), second.release());
      return new XqOrExpr(first.release(), second.release());
    }
    case XqExprType::Not: {
      XqExprBase* operand = ReadOperand(in, handler);
      return operand ? new XqNotExpr(operand) : nullptr;
    }
    case XqExprType::Element: return new XqElementExpr(in.get());
    case XqExprType::Mass: return new XqMassExpr(in.get());
    case XqExprType::HCount: return new XqHCountExpr(in.get());
    case XqExprType::MinHCount: return new XqMinHCountExpr(static_cast<unsigned>(in.get()));
    case XqExprType::Charge: {
      const int byte = in.get();
      return new XqChargeExpr(static_cast<signed char>(byte));
    }
    case XqExprType::Connect: return new XqConnectExpr(in.get());
    case XqExprType::Degree: return new XqDegreeExpr(in.get());
    case XqExprType::MinDegree: return new XqMinDegreeExpr(static_cast<unsigned>(in.get()));
    case XqExprType::Implicit: return new XqImplicitExpr(in.get());
    case XqExprType::Size: return new XqSizeExpr(in.get());
    case XqExprType::RingBondCount: return new XqRingBondCountExpr(in.get());
    case XqExprType::Valence: return new XqValenceExpr(in.get());
    case XqExprType::Hyb: return new XqHybExpr(in.get());
    case XqExprType::Stereo: return new XqStereoExpr(in.get());
    case XqExprType::BondOrder: return new XqBondOrderExpr(in.get());
    case XqExprType::AromElem: {
      const int element = in.get();
      const int flag = in.get();
      return new XqAromElemExpr(flag != 0, element);
    }
    case XqExprType::Aromatic: return new XqAromaticExpr(in.get() != 0);
    case XqExprType::Ring: return new XqRingExpr(in.get() != 0);
    // The "any atom" and "any bond" of a pattern (SMARTS "*" and "~", the
    // always-true leaf under Not): without it the atom or bond would come
    // back without an expression, which no search accepts.
    case XqExprType::Const: return new XqConstExpr();
    case XqExprType::DefaultEdge: return new XqDefaultEdgeExpr();
    case XqExprType::Metal: return new XqMetalExpr();
    case XqExprType::Halogen: return new XqHalogenExpr();
    case XqExprType::IntType:
    case XqExprType::SymClass: {
      const bool swap = XqBIntNeedsSwap(static_cast<char>(in.get()));
      int32_t value = 0;
      XqBReadSwapped4(in, &value, swap);
      if (type == XqExprType::IntType) return new XqIntTypeExpr(value);
      return new XqSymClassExpr(value);
    }
    case XqExprType::StringType: {
      const uint64_t n = XqBReadDataLength(in);
      if (n == 0) return nullptr;
      // No more than the payload holds.
      std::string text;
      for (uint64_t i = 0; i < n; ++i) {
        const int byte = in.get();
        if (byte < 0) break;
        text.push_back(static_cast<char>(byte));
      }
      text.resize(std::strlen(text.c_str()));
      return new XqStringTypeExpr(text);
    }
    // Recursive patterns and the kinds the format does not carry build
    // nothing.
    default: return nullptr;
  }
}

}  // namespace

bool XqExprWriteFxn::Write(xqostream& os, const XqExprBase& expr, XqBinaryIOHandler& handler) const {
  const unsigned type = expr.GetType();
  // Operands are written one level deeper each: a stream object is large,
  // so it lives on the heap.
  auto body = std::make_unique<XqPlatform::xqosstream>();
  body->put(static_cast<char>(type));
  // Recursive patterns and the kinds past the table are not carried: the
  // write fails and leaves nothing, since a tree read back without them
  // would stand for another pattern.
  if (type == XqExprType::Recurs || type < XqExprType::And || type > XqExprType::SymClass) {
    XqGlobalErrorHandler.Warning("attempt to write unknown expression to XqBinary file");
    return false;
  }
  if (!WriteBody(*body, expr, type, handler)) {
    // An operand that failed has said so.
    const bool logical =
        type == XqExprType::And || type == XqExprType::Or || type == XqExprType::Not;
    if (!logical)
      XqGlobalErrorHandler.Warning("attempt to write unknown expression to XqBinary file");
    return false;
  }
  XqBWriteRecord(os, "XqExprBase", body->str());
  return true;
}

XqBReturn XqExprReadFxn::Read(xqistream& is, XqExprBase*& expr, unsigned long long size,
                              XqBinaryIOHandler& handler) const {
  std::string payload;
  if (size >= (1ull << 32) || !XqBReadPayload(is, size, payload)) return XqSystem::XqBIncorrectSize;
  // Operands nest one record per level; a stream object is large, so on
  // the heap deep trees stay cheap.
  auto in = std::make_unique<XqPlatform::xqisstream>(payload.data(), payload.size(), false);
  XqExprBase* built = Build(*in, in->get(), handler);
  if (!built) return XqSystem::XqBNoParentClass;
  expr = built;
  return XqSystem::XqBSuccess;
}

}  // namespace XqChem
