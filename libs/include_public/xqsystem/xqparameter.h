// Parameters of a parameter interface: one declared option with its name,
// aliases, help texts, flags, legality rules, defaults and values.
//
// Every setting is kept twice: as text (what the definition text, the command
// line, parameter files and the help writers handle) and, once loaded, as
// typed values of the parameter's value type.
#ifndef XQSYSTEM_XQPARAMETER_H
#define XQSYSTEM_XQPARAMETER_H

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "xqsystem/xqconvert.h"
#include "xqsystem/xqiterbase.h"
#include "xqsystem/xqparamiter.h"
#include "xqsystem/xqtypeid.h"

namespace XqSystem {

// A legal or illegal range: low text, high text.
using XqParamRange = std::pair<std::string, std::string>;
using XqParamTextIter = XqIterBase<const std::string>;
using XqParamRangeIter = XqIterBase<const XqParamRange>;

// The abstract interface of every parameter.
class XqParameter {
 public:
  // A default alone counts as set; ask HasValue to learn whether a value was given. In the classes
  // here both tests count typed entries, not texts, so a file parameter given a name by SetValue
  // is not set until LoadValue has filled its streams.
  virtual bool IsSet(unsigned i) const { return HasDefault(i) || HasValue(i); }
  // The setters return false when they refuse their input, as a bool parameter does for
  // AddLegalValue; callers that ignore the result lose the setting silently.
  virtual bool SetName(const std::string& name) = 0;
  virtual bool SetBrief(const std::string& brief) = 0;
  virtual bool SetValue(const std::string& text) = 0;
  virtual bool SetDefault(const std::string& text) = 0;
  virtual bool AddValue(const std::string& text) = 0;
  virtual bool AddDefault(const std::string& text) = 0;
  virtual bool SetRequired(bool required) = 0;
  virtual bool SetKeyless(unsigned index) = 0;
  virtual bool SetVisibility(int visibility) = 0;
  virtual bool SetOrder(int order) = 0;
  virtual bool AddDetail(const std::string& line) = 0;
  virtual bool AddAlias(const std::string& alias) = 0;
  virtual bool AddLegalValue(const std::string& text) = 0;
  virtual bool AddIllegalValue(const std::string& text) = 0;
  virtual bool AddLegalRange(const std::string& low, const std::string& high) = 0;
  virtual bool AddIllegalRange(const std::string& low, const std::string& high) = 0;
  virtual bool SetElement(const std::string& text) = 0;
  virtual bool SetCommand(const std::string& text) = 0;
  virtual bool SetList(bool list) = 0;
  virtual bool ClearValues() = 0;
  virtual bool ClearDefaults() = 0;
  virtual std::string GetName() const = 0;
  virtual std::string GetBrief() const = 0;
  // An index past the end yields an empty string in the storage below, so an empty result can mean
  // an empty text or no text at all.
  virtual std::string GetValue(unsigned i) const = 0;
  virtual std::string GetDefault(unsigned i) const = 0;
  // The iterators returned by this interface are new objects that the caller deletes. They point
  // into the parameter's own lists, so they must not be used after the parameter is destroyed.
  virtual XqParamTextIter* GetValues() const = 0;
  virtual XqParamTextIter* GetDefaults() const = 0;
  virtual bool HasValue(unsigned i) const = 0;
  virtual bool HasDefault(unsigned i) const = 0;
  virtual bool GetRequired() const = 0;
  virtual unsigned GetKeyless() const = 0;
  virtual int GetVisibility() const = 0;
  virtual int GetOrder() const = 0;
  virtual XqParamTextIter* GetDetails() const = 0;
  virtual XqParamTextIter* GetAliases() const = 0;
  virtual XqParamTextIter* GetLegalValues() const = 0;
  virtual XqParamTextIter* GetIllegalValues() const = 0;
  virtual XqParamRangeIter* GetLegalRanges() const = 0;
  virtual XqParamRangeIter* GetIllegalRanges() const = 0;
  virtual std::string GetElement() const = 0;
  virtual std::string GetCommand() const = 0;
  virtual bool IsList() const = 0;
  // LoadValue, then (only when it succeeded) LoadDefault.
  virtual bool Load() { return LoadValue() && LoadDefault(); }
  virtual bool LoadValue() = 0;
  virtual bool LoadDefault() = 0;
  virtual bool IsLegal(const std::string& text) const = 0;
  virtual bool ContainsValue(const std::string& text) const = 0;
  // The type id tells which XqTypedParameter<T> interface the object has, while the class id tells
  // which class it is. The two file classes share the first and differ in the second.
  virtual unsigned GetTypeId() const = 0;
  virtual std::string GetClassId() const = 0;
  // No buffer length is passed, so the caller has to provide enough room beforehand; GetPackedSize
  // is the call that reports a size.
  virtual unsigned PackValues(void* buffer) const = 0;
  virtual unsigned UnpackValues(const void* buffer) = 0;
  virtual unsigned GetPackedSize() const = 0;
  // The copy is made by the class's copy constructor, texts and typed values included, and belongs
  // to the caller.
  virtual XqParameter* CreateCopy() const = 0;
  virtual ~XqParameter() = default;
};

// The typed interface of a parameter whose values are of type T.
template <class T>
class XqTypedParameter : public XqParameter {
 public:
  virtual bool AddTypedValue(const T& value) = 0;
  virtual bool AddTypedDefault(const T& value) = 0;
  virtual bool SetTypedValue(const T& value) = 0;
  virtual bool SetTypedDefault(const T& value) = 0;
  virtual bool GetTypedValue(T& out, unsigned i) const = 0;
  virtual bool GetTypedDefault(T& out, unsigned i) const = 0;
  virtual XqIterBase<const T>* GetTypedValues() const = 0;
  virtual XqIterBase<const T>* GetTypedDefaults() const = 0;
  // Value i, else default i.
  virtual bool Get(T& out, unsigned i) const = 0;
  // The typed values, or the typed defaults when there is no value.
  virtual XqIterBase<const T>* GetCurrentValues() const = 0;
};

// Process-wide id of the typed interface of T (same for every class over T).
template <class T>
unsigned XqTypedParameterTypeId() {
  // The id is keyed on the interface, not on the concrete class, so comparing it answers whether
  // typed access with T is possible.
  return static_cast<unsigned>(XqTypeId<XqTypedParameter<T>>());
}

// The storage every parameter has, and the operations on its texts.
template <class T>
class XqTypedParameterImpl : public XqTypedParameter<T> {
 public:
  // A refused name leaves the old one in place, since OneWord writes its output only on success.
  // Blanks around the word are dropped: " size " is stored as "size", while "my size" is refused.
  bool SetName(const std::string& name) override { return OneWord(name, m_name); }
  bool SetBrief(const std::string& brief) override {
    m_brief = brief;
    return true;
  }
  // Replaces the whole list by one text, where AddValue appends: after values "a" and "b",
  // SetValue("c") leaves just "c". Only the text list changes here; the typed values belong to the
  // derived classes. The argument must not refer to an element of m_values, as std::vector::assign
  // requires.
  bool SetValue(const std::string& text) override {
    m_values.assign(1, text);
    return true;
  }
  bool SetDefault(const std::string& text) override {
    m_defaults.assign(1, text);
    return true;
  }
  bool AddValue(const std::string& text) override {
    m_values.push_back(text);
    return true;
  }
  bool AddDefault(const std::string& text) override {
    m_defaults.push_back(text);
    return true;
  }
  bool SetRequired(bool required) override {
    m_required = required;
    return true;
  }
  bool SetKeyless(unsigned index) override {
    m_keyless = index;
    return true;
  }
  bool SetVisibility(int visibility) override {
    m_visibility = visibility;
    return true;
  }
  bool SetOrder(int order) override {
    m_order = order;
    return true;
  }
  bool AddDetail(const std::string& line) override {
    m_details.push_back(line);
    return true;
  }
  bool AddAlias(const std::string& alias) override {
    // The trimmed word is stored, not the caller's text, and a refused alias adds nothing.
    // Repeated aliases are kept as they come.
    std::string word;
    if (!OneWord(alias, word)) return false;
    m_aliases.push_back(word);
    return true;
  }
  // The rule is kept as unconverted text, so one that does not convert to T is still accepted at
  // this point.
  bool AddLegalValue(const std::string& text) override {
    m_legalValues.push_back(text);
    return true;
  }
  bool AddIllegalValue(const std::string& text) override {
    m_illegalValues.push_back(text);
    return true;
  }
  // The bounds are stored as given; a low text above the high one is neither swapped nor refused.
  bool AddLegalRange(const std::string& low, const std::string& high) override {
    m_legalRanges.emplace_back(low, high);
    return true;
  }
  bool AddIllegalRange(const std::string& low, const std::string& high) override {
    m_illegalRanges.emplace_back(low, high);
    return true;
  }
  bool SetElement(const std::string& text) override {
    m_element = text;
    return true;
  }
  bool SetCommand(const std::string& text) override {
    m_command = text;
    return true;
  }
  bool SetList(bool list) override {
    m_list = list;
    return true;
  }
  // Empties the texts alone. A derived class with typed values has to override this, as both
  // XqPODParameter and XqFileParameter do, or HasValue would go on reporting the old ones.
  bool ClearValues() override {
    m_values.clear();
    return true;
  }
  bool ClearDefaults() override {
    m_defaults.clear();
    return true;
  }
  std::string GetName() const override { return m_name; }
  std::string GetBrief() const override { return m_brief; }
  std::string GetValue(unsigned i) const override {
    return i < m_values.size() ? m_values[i] : std::string();
  }
  std::string GetDefault(unsigned i) const override {
    return i < m_defaults.size() ? m_defaults[i] : std::string();
  }
  XqParamTextIter* GetValues() const override { return XqMakeListIter(m_values); }
  XqParamTextIter* GetDefaults() const override { return XqMakeListIter(m_defaults); }
  bool GetRequired() const override { return m_required; }
  unsigned GetKeyless() const override { return m_keyless; }
  int GetVisibility() const override { return m_visibility; }
  int GetOrder() const override { return m_order; }
  XqParamTextIter* GetDetails() const override { return XqMakeListIter(m_details); }
  XqParamTextIter* GetAliases() const override { return XqMakeListIter(m_aliases); }
  XqParamTextIter* GetLegalValues() const override { return XqMakeListIter(m_legalValues); }
  XqParamTextIter* GetIllegalValues() const override { return XqMakeListIter(m_illegalValues); }
  XqParamRangeIter* GetLegalRanges() const override { return XqMakeListIter(m_legalRanges); }
  XqParamRangeIter* GetIllegalRanges() const override { return XqMakeListIter(m_illegalRanges); }
  std::string GetElement() const override { return m_element; }
  std::string GetCommand() const override { return m_command; }
  bool IsList() const override { return m_list; }
  unsigned GetTypeId() const override { return XqTypedParameterTypeId<T>(); }

  // The fallback works per index, unlike GetCurrentValues. With typed values {7} and typed
  // defaults {1, 2}, Get at 0 gives 7 and at 1 gives 2, although the current values are just {7}.
  bool Get(T& out, unsigned i) const override {
    // The explicit this is required: both methods are declared in a base class that depends on T,
    // where an unqualified name would not be looked up.
    return this->GetTypedValue(out, i) || this->GetTypedDefault(out, i);
  }
  XqIterBase<const T>* GetCurrentValues() const override {
    // This iterator is owned here until it is returned; when the value list is empty it must be
    // deleted before the defaults take its place. The caller gets an iterator in both cases,
    // possibly over an empty list, and deletes it.
    XqIterBase<const T>* values = this->GetTypedValues();
    values->Rewind();
    if (values->IsValid()) return values;
    delete values;
    return this->GetTypedDefaults();
  }

 protected:
  // Exactly one word (words are split at blanks, tabs and line feeds) goes
  // to out.
  static bool OneWord(const std::string& text, std::string& out) {
    // A carriage return is not a delimiter, so one at the end of a line becomes part of the word.
    const char* const delims = " \t\n";
    const std::size_t begin = text.find_first_not_of(delims);
    // Empty or all-blank text has no word and is refused.
    if (begin == std::string::npos) return false;
    const std::size_t end = text.find_first_of(delims, begin);
    // Blanks after the word are allowed, a second word is not. For "a b" the first word ends at 1
    // and the search from there finds "b" at 2, so the text is refused.
    if (end != std::string::npos && text.find_first_not_of(delims, end) != std::string::npos)
      return false;
    // For "  run  " begin is 2 and end is 5, so three characters from 2 give "run". When the word
    // reaches the end of the text, end is npos and the rest is taken whole.
    out = text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    return true;
  }

  std::string m_name;
  std::string m_brief;
  // Texts only; the typed counterparts live in the derived classes and can differ in number until
  // a load brings them in line.
  std::vector<std::string> m_values;
  std::vector<std::string> m_defaults;
  bool m_required = false;
  unsigned m_keyless = 0;
  int m_visibility = 0;
  int m_order = 0;
  std::vector<std::string> m_aliases;
  std::vector<std::string> m_legalValues;
  std::vector<std::string> m_illegalValues;
  std::vector<XqParamRange> m_legalRanges;
  std::vector<XqParamRange> m_illegalRanges;
  std::vector<std::string> m_details;
  std::string m_element;
  std::string m_command;
  bool m_list = false;
};

// Text conversions of the plain value types (defined for float, double,
// int, unsigned int, bool and std::string).
template <class T>
struct XqParamTraits {
  // The general template has no body, so using another type compiles but fails at link time unless
  // a specialization is supplied.
  static bool FromText(const std::string& text, T& out);
  static std::string ToText(const T& value);
};

// The conversions of the six plain types (defined with the instances).
#define XQ_PARAM_TRAITS(T)                                                   \
  template <>                                                                \
  bool XqParamTraits<T>::FromText(const std::string& text, T& out);          \
  template <>                                                                \
  std::string XqParamTraits<T>::ToText(const T& value);
// The specializations must be declared before anything uses them, since C++ forbids specializing a
// member after its implicit instantiation. The macro supplies the final semicolon itself.
XQ_PARAM_TRAITS(float)
XQ_PARAM_TRAITS(double)
XQ_PARAM_TRAITS(int)
XQ_PARAM_TRAITS(unsigned int)
XQ_PARAM_TRAITS(bool)
XQ_PARAM_TRAITS(std::string)
#undef XQ_PARAM_TRAITS

// A parameter over a plain value type: typed values and typed defaults.
template <class T>
class XqPODParameter : public XqTypedParameterImpl<T> {
 public:
  // The base versions of these six methods touch the texts alone. They are overridden because this
  // class also holds typed lists, which HasValue, HasDefault and the typed iterators read.
  bool SetValue(const std::string& text) override;
  bool SetDefault(const std::string& text) override;
  bool AddValue(const std::string& text) override;
  bool AddDefault(const std::string& text) override;
  bool ClearValues() override;
  bool ClearDefaults() override;
  // Counts typed values, so it can disagree with GetValue, which reads the texts.
  bool HasValue(unsigned i) const override { return i < m_typedValues.size(); }
  bool HasDefault(unsigned i) const override { return i < m_typedDefaults.size(); }
  bool LoadValue() override;
  bool LoadDefault() override;
  bool IsLegal(const std::string& text) const override;
  bool ContainsValue(const std::string& text) const override;
  unsigned PackValues(void* buffer) const override;
  unsigned UnpackValues(const void* buffer) override;
  unsigned GetPackedSize() const override;

  bool AddTypedValue(const T& value) override;
  bool AddTypedDefault(const T& value) override;
  bool SetTypedValue(const T& value) override;
  bool SetTypedDefault(const T& value) override;
  bool GetTypedValue(T& out, unsigned i) const override;
  bool GetTypedDefault(T& out, unsigned i) const override;
  XqIterBase<const T>* GetTypedValues() const override { return XqMakeListIter(m_typedValues); }
  XqIterBase<const T>* GetTypedDefaults() const override {
    return XqMakeListIter(m_typedDefaults);
  }
  // Whether a value passes the legal and illegal values and ranges.
  virtual bool IsLegalValue(const T& value) const;

 protected:
  // A deque, because the iterators hand out the address of an element as const T*. With T = bool a
  // std::vector would pack its elements into bits, which have no such address; std::deque<bool>
  // holds real bool objects.
  std::deque<T> m_typedValues;
  std::deque<T> m_typedDefaults;
};

// Including units do not instantiate these classes themselves but rely on one explicit
// instantiation elsewhere. A further value type needs its own entry here and its own XqParamTraits
// conversions.
extern template class XqPODParameter<float>;
extern template class XqPODParameter<double>;
extern template class XqPODParameter<int>;
extern template class XqPODParameter<unsigned int>;
extern template class XqPODParameter<bool>;
extern template class XqPODParameter<std::string>;

// Supplies the identity and copying of a concrete class. It leaves the access at public, so the
// members after it are public too. A class derived from a leaf must use the macro again, or
// CreateCopy would return an object of the leaf class and drop the derived part.
#define XQ_PARAMETER_LEAF(Class)                               \
 public:                                                       \
  static std::string ClassIdText();                            \
  std::string GetClassId() const override { return ClassIdText(); } \
  XqParameter* CreateCopy() const override { return new Class(*this); }

// Values, loading and legality come from XqPODParameter<float>; the leaf adds only its ids and its
// copy. GetClassTypeId is introduced in each leaf, not in XqParameter, so it cannot be called
// through the abstract interface.
class XqFloatParameter : public XqPODParameter<float> {
  XQ_PARAMETER_LEAF(XqFloatParameter)
  virtual unsigned GetClassTypeId() const;
};

class XqDoubleParameter : public XqPODParameter<double> {
  XQ_PARAMETER_LEAF(XqDoubleParameter)
  virtual unsigned GetClassTypeId() const;
};

class XqIntParameter : public XqPODParameter<int> {
  XQ_PARAMETER_LEAF(XqIntParameter)
  virtual unsigned GetClassTypeId() const;
};

class XqUIntParameter : public XqPODParameter<unsigned int> {
  XQ_PARAMETER_LEAF(XqUIntParameter)
  virtual unsigned GetClassTypeId() const;
};

// Takes no legal or illegal values or ranges.
class XqBoolParameter : public XqPODParameter<bool> {
  XQ_PARAMETER_LEAF(XqBoolParameter)
  bool AddLegalValue(const std::string&) override { return false; }
  // Refusing without storing keeps the rule lists of a bool parameter empty, so the iterators over
  // them have nothing to walk.
  bool AddIllegalValue(const std::string&) override { return false; }
  bool AddLegalRange(const std::string&, const std::string&) override { return false; }
  bool AddIllegalRange(const std::string&, const std::string&) override { return false; }
  virtual unsigned GetClassTypeId() const;
};

// Legal and illegal values are wildcard patterns; ranges are refused.
class XqStringParameter : public XqPODParameter<std::string> {
  XQ_PARAMETER_LEAF(XqStringParameter)
  bool AddLegalRange(const std::string&, const std::string&) override { return false; }
  // Pattern rules still go through the inherited AddLegalValue and AddIllegalValue; only ranges
  // are turned away.
  bool AddIllegalRange(const std::string&, const std::string&) override { return false; }
  // The text already is the value, so no conversion is needed. Passing it to the virtual
  // IsLegalValue makes both tests agree, also in a derived class that overrides only that one.
  bool IsLegal(const std::string& text) const override { return IsLegalValue(text); }
  bool IsLegalValue(const std::string& value) const override;
  virtual unsigned GetClassTypeId() const;
};

}  // namespace XqSystem

#include "xqsystem/xqparamfile.h"

#endif  // XQSYSTEM_XQPARAMETER_H
