// The plain parameter types: their text conversions and the instances of
// XqPODParameter<T>.
#include "xqpodpackimpl.h"
#include "xqpodparameterimpl.h"

namespace XqSystem {

// These specializations must come before the instantiations at the end, because a template may not
// be specialized after a use that has already instantiated it.
template <>
bool XqParamTraits<float>::FromText(const std::string& text, float& out) {
  return XqStringToFloat(text, out);
}
template <>
std::string XqParamTraits<float>::ToText(const float& value) {
  std::string text;
  // The float is widened to double for the conversion. If that fails, the result is an empty text
  // and not a partly written one.
  if (!XqDoubleToString(value, text, 'f', 6)) text.clear();
  return text;
}

template <>
bool XqParamTraits<double>::FromText(const std::string& text, double& out) {
  return XqStringToDouble(text, out);
}
template <>
std::string XqParamTraits<double>::ToText(const double& value) {
  std::string text;
  if (!XqDoubleToString(value, text, 'f', 12)) text.clear();
  return text;
}

template <>
bool XqParamTraits<int>::FromText(const std::string& text, int& out) {
  return XqStringToInt(text, out, 10);
}
template <>
std::string XqParamTraits<int>::ToText(const int& value) {
  return XqIntToString(value, 10);
}

template <>
bool XqParamTraits<unsigned int>::FromText(const std::string& text, unsigned int& out) {
  return XqStringToUInt(text, out, 10);
}
template <>
std::string XqParamTraits<unsigned int>::ToText(const unsigned int& value) {
  return XqUIntToString(value, 10);
}

template <>
bool XqParamTraits<bool>::FromText(const std::string& text, bool& out) {
  return XqStringToBool(text, out);
}
template <>
std::string XqParamTraits<bool>::ToText(const bool& value) {
  return XqBoolToString(value);
}

// A string is taken over as it is and cannot fail to convert, so an unwanted text has to be
// refused by the legality test instead.
template <>
bool XqParamTraits<std::string>::FromText(const std::string& text, std::string& out) {
  out = text;
  return true;
}
template <>
std::string XqParamTraits<std::string>::ToText(const std::string& value) {
  return value;
}

// Generates the members of XqPODParameter for these six types in this one place. A further type
// needs its own FromText and ToText above as well as a line here.
template class XqPODParameter<float>;
template class XqPODParameter<double>;
template class XqPODParameter<int>;
template class XqPODParameter<unsigned int>;
template class XqPODParameter<bool>;
template class XqPODParameter<std::string>;

}  // namespace XqSystem
