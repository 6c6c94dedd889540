// The concrete parameter classes: class ids, class type ids and the
// wildcard legality of string values.
#include <typeinfo>

#include "xqsystem/xqparameter.h"

namespace XqSystem {

namespace {

struct ClassTypeIdTag {};

// Type id of a class's own run-time type name, made once per class.
template <class X>
unsigned ClassTypeId() {
  static XqPlatform::XqOnceObject<unsigned> once;
  XqPlatform::XqOnce<unsigned, ClassTypeIdTag>::Init(
      once, [] { return new unsigned(static_cast<unsigned>(XqGetTypeId(typeid(X).name()))); });
  return *once.obj;
}

}  // namespace

#define XQ_LEAF_IDS(Class, Id)                                              \
  std::string Class::ClassIdText() { return Id; }                           \
  unsigned Class::GetClassTypeId() const { return ClassTypeId<Class>(); }

XQ_LEAF_IDS(XqFloatParameter, "float")
XQ_LEAF_IDS(XqDoubleParameter, "double")
XQ_LEAF_IDS(XqIntParameter, "int")
XQ_LEAF_IDS(XqUIntParameter, "unsigned_int")
XQ_LEAF_IDS(XqBoolParameter, "bool")
XQ_LEAF_IDS(XqStringParameter, "string")
XQ_LEAF_IDS(XqFileParameter, "file")
XQ_LEAF_IDS(XqParamFileParameter, "param_file")

#undef XQ_LEAF_IDS

// Illegal patterns exclude; when legal patterns exist one must match.
bool XqStringParameter::IsLegalValue(const std::string& value) const {
  for (const std::string& pattern : m_illegalValues)
    if (XqStringMatch(value, pattern)) return false;
  if (m_legalValues.empty()) return true;
  for (const std::string& pattern : m_legalValues)
    if (XqStringMatch(value, pattern)) return true;
  return false;
}

}  // namespace XqSystem
