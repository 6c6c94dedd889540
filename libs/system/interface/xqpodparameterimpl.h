// Member definitions of XqPODParameter<T>: text and typed values, and the
// legality test. Included by the one source that instantiates the template.
#ifndef XQSYSTEM_INTERFACE_PODPARAMETER_IMPL_H
#define XQSYSTEM_INTERFACE_PODPARAMETER_IMPL_H

#include "xqsystem/xqerror.h"
#include "xqsystem/xqparameter.h"

namespace XqSystem {

// ---- text operations ---------------------------------------------------------

template <class T>
bool XqPODParameter<T>::SetValue(const std::string& text) {
  // Parsing comes first, so text that does not read as a T is refused before the base class is
  // called.
  T value{};
  if (!XqParamTraits<T>::FromText(text, value)) return false;
  // The base receives the text rebuilt from the parsed value, not the caller's spelling, so equal
  // values arrive there in the same form.
  return XqTypedParameterImpl<T>::SetValue(XqParamTraits<T>::ToText(value));
}

template <class T>
bool XqPODParameter<T>::SetDefault(const std::string& text) {
  T value{};
  if (!XqParamTraits<T>::FromText(text, value)) return false;
  return XqTypedParameterImpl<T>::SetDefault(XqParamTraits<T>::ToText(value));
}

template <class T>
bool XqPODParameter<T>::AddValue(const std::string& text) {
  T value{};
  if (!XqParamTraits<T>::FromText(text, value)) return false;
  return XqTypedParameterImpl<T>::AddValue(XqParamTraits<T>::ToText(value));
}

template <class T>
bool XqPODParameter<T>::AddDefault(const std::string& text) {
  T value{};
  if (!XqParamTraits<T>::FromText(text, value)) return false;
  return XqTypedParameterImpl<T>::AddDefault(XqParamTraits<T>::ToText(value));
}

template <class T>
bool XqPODParameter<T>::ClearValues() {
  // The typed list is emptied along with the base's own clearing, so no typed value outlives its
  // text.
  m_typedValues.clear();
  return XqTypedParameterImpl<T>::ClearValues();
}

template <class T>
bool XqPODParameter<T>::ClearDefaults() {
  m_typedDefaults.clear();
  return XqTypedParameterImpl<T>::ClearDefaults();
}

namespace {

// Rebuilds a typed list from its texts; all or nothing.
template <class T>
bool LoadTyped(const std::vector<std::string>& texts, std::deque<T>& typed) {
  // The old contents go first, so a failure leaves the list empty rather than as it was: texts "3"
  // and then an unreadable one first give {3}, then {} and false. No texts at all give an empty
  // list and true.
  typed.clear();
  for (const std::string& text : texts) {
    T value{};
    if (!XqParamTraits<T>::FromText(text, value)) {
      typed.clear();
      return false;
    }
    typed.push_back(value);
  }
  return true;
}

}  // namespace

template <class T>
bool XqPODParameter<T>::LoadValue() {
  // m_values belongs to a base class that depends on T, so the name is found only through this->.
  return LoadTyped(this->m_values, m_typedValues);
}

template <class T>
bool XqPODParameter<T>::LoadDefault() {
  return LoadTyped(this->m_defaults, m_typedDefaults);
}

template <class T>
bool XqPODParameter<T>::IsLegal(const std::string& text) const {
  // Text that cannot be parsed counts as illegal; the rules themselves are applied to the typed
  // value in IsLegalValue.
  T value{};
  if (!XqParamTraits<T>::FromText(text, value)) return false;
  return IsLegalValue(value);
}

template <class T>
bool XqPODParameter<T>::ContainsValue(const std::string& text) const {
  T value{};
  if (!XqParamTraits<T>::FromText(text, value)) return false;
  // Defaults count only while no value is set. With the default 1 and the value 2, a query for 1
  // gives false; once the values are cleared it gives true. The comparison is between typed
  // values, so spelling does not matter as long as FromText gives equal results.
  const std::deque<T>& current = m_typedValues.empty() ? m_typedDefaults : m_typedValues;
  for (const T& x : current)
    if (x == value) return true;
  return false;
}

// ---- typed operations ----------------------------------------------------------

template <class T>
bool XqPODParameter<T>::AddTypedValue(const T& value) {
  // Legality is tested before anything is changed, so an illegal value leaves both the text and
  // the typed list alone.
  if (!IsLegalValue(value)) return false;
  if (!AddValue(XqParamTraits<T>::ToText(value))) return false;
  // Reached only after the text was accepted, so a refused text adds no typed entry here.
  m_typedValues.push_back(value);
  return true;
}

template <class T>
bool XqPODParameter<T>::AddTypedDefault(const T& value) {
  if (!IsLegalValue(value)) return false;
  if (!AddDefault(XqParamTraits<T>::ToText(value))) return false;
  m_typedDefaults.push_back(value);
  return true;
}

template <class T>
bool XqPODParameter<T>::SetTypedValue(const T& value) {
  if (!IsLegalValue(value)) return false;
  // Comes after the legality test, so an illegal value does not cost the caller the current ones.
  // It also makes the value pushed below replace the old entries instead of joining them.
  ClearValues();
  if (!SetValue(XqParamTraits<T>::ToText(value))) return false;
  m_typedValues.push_back(value);
  return true;
}

template <class T>
bool XqPODParameter<T>::SetTypedDefault(const T& value) {
  if (!IsLegalValue(value)) return false;
  ClearDefaults();
  if (!SetDefault(XqParamTraits<T>::ToText(value))) return false;
  m_typedDefaults.push_back(value);
  return true;
}

template <class T>
bool XqPODParameter<T>::GetTypedValue(T& out, unsigned i) const {
  // An index past the end returns false and leaves out untouched, so a caller can count i up from
  // 0 until the first false.
  if (i >= m_typedValues.size()) return false;
  out = m_typedValues[i];
  return true;
}

template <class T>
bool XqPODParameter<T>::GetTypedDefault(T& out, unsigned i) const {
  if (i >= m_typedDefaults.size()) return false;
  out = m_typedDefaults[i];
  return true;
}

// ---- legality --------------------------------------------------------------------

namespace {

// One range as bounds; an absent bound is infinite.
template <class T>
struct ParamBounds {
  // With both flags false the range has no limits and Contains accepts any value; low and high
  // mean something only when their flag is set.
  bool hasLow = false;
  bool hasHigh = false;
  T low{};
  T high{};

  bool Contains(const T& v) const {
    // Both ends belong to the range, and operator< is the only comparison T needs. With low 3 and
    // high 9, the values 3 and 9 are inside and 10 is not.
    return (!hasLow || !(v < low)) && (!hasHigh || !(high < v));
  }
};

bool IsInfinityText(const std::string& text) { return text == "inf" || text == "-inf"; }

// False for a malformed pair.
template <class T>
bool MakeBounds(const XqParamRange& range, ParamBounds<T>& b) {
  const std::string& first = range.first;
  const std::string& second = range.second;
  if (IsInfinityText(first)) {
    // Two infinite ends leave no number to bound the range, so the pair is malformed, even "-inf"
    // with "inf".
    if (IsInfinityText(second)) return false;
    T x{};
    if (!XqParamTraits<T>::FromText(second, x)) return false;
    // The infinite end tells which side is open, wherever it stands in the pair: "inf 5" means 5
    // and up, just like "5 inf", and "-inf 5" means 5 and down, just like "5 -inf".
    if (first == "inf") {
      b.hasLow = true;
      b.low = x;
    } else {
      b.hasHigh = true;
      b.high = x;
    }
    return true;
  }
  T a{};
  if (!XqParamTraits<T>::FromText(first, a)) return false;
  if (second == "inf") {
    b.hasLow = true;
    b.low = a;
    return true;
  }
  if (second == "-inf") {
    b.hasHigh = true;
    b.high = a;
    return true;
  }
  T c{};
  if (!XqParamTraits<T>::FromText(second, c)) return false;
  b.hasLow = b.hasHigh = true;
  // The ends may come in either order: "9 3" gives a = 9 and c = 3, so low becomes 3 and high 9.
  b.low = c < a ? c : a;
  b.high = c < a ? a : c;
  return true;
}

}  // namespace

template <class T>
bool XqPODParameter<T>::IsLegalValue(const T& value) const {
  // Exclusions are tested before permissions and win over them: with the legal range 1 to 10 and
  // the illegal value 5, 6 is accepted and 5 is refused.
  const char* name = this->m_name.c_str();
  for (const std::string& text : this->m_illegalValues) {
    T x{};
    if (!XqParamTraits<T>::FromText(text, x))
      XqGlobalErrorHandler.Error("Cannot interpret illegal value %s, of parameter %s", text.c_str(),
                                 name);
    if (x == value) return false;
  }
  for (const XqParamRange& range : this->m_illegalRanges) {
    ParamBounds<T> b;
    if (!MakeBounds(range, b)) {
      XqGlobalErrorHandler.Error("Invalid illegal range for parameter %s is (%s to %s)", name,
                                 range.first.c_str(), range.second.c_str());
      // A malformed range makes the answer false rather than being skipped, so a broken definition
      // refuses the value instead of letting it through.
      return false;
    }
    if (b.Contains(value)) return false;
  }
  // Without legal entries the parameter is open, and whatever was not excluded above is legal.
  if (this->m_legalValues.empty() && this->m_legalRanges.empty()) return true;
  for (const std::string& text : this->m_legalValues) {
    T x{};
    if (!XqParamTraits<T>::FromText(text, x))
      XqGlobalErrorHandler.Error("Cannot interpret legal value %s, of parameter %s", text.c_str(),
                                 name);
    if (x == value) return true;
  }
  // One match in the legal values or ranges is enough, so the ranges are tried only when no single
  // legal value matched.
  for (const XqParamRange& range : this->m_legalRanges) {
    ParamBounds<T> b;
    if (!MakeBounds(range, b)) {
      XqGlobalErrorHandler.Error("Invalid legal range for parameter %s is (%s to %s)", name,
                                 range.first.c_str(), range.second.c_str());
      return false;
    }
    if (b.Contains(value)) return true;
  }
  // Legal entries exist but none matched.
  return false;
}

}  // namespace XqSystem

#endif  // XQSYSTEM_INTERFACE_PODPARAMETER_IMPL_H
