// The parameter interface: a tree of categories holding typed parameters,
// configured from a parameter-definition text and given values by the
// command line and parameter files.
#ifndef XQSYSTEM_XQINTERFACE_H
#define XQSYSTEM_XQINTERFACE_H

#include <string>
#include <utility>
#include <vector>

#include "xqsystem/xqerror.h"
#include "xqsystem/xqiterbase.h"
#include "xqsystem/xqparameter.h"

namespace XqPlatform {
class xqistream;
class xqostream;
}  // namespace XqPlatform

namespace XqSystem {

class XqInterface;

// One node of an interface tree: its own parameters, its child categories
// and the category's texts. Owns its parameters and children.
class XqInterfaceImpl {
 public:
  XqInterfaceImpl() = default;
  XqInterfaceImpl(const XqInterfaceImpl& other);
  XqInterfaceImpl& operator=(const XqInterfaceImpl& other);
  ~XqInterfaceImpl();

  bool SetName(std::string name);
  std::string GetName() const { return m_name; }
  bool SetBrief(std::string brief);
  std::string GetBrief() const { return m_brief; }
  bool AddDetail(std::string line);
  XqParamTextIter* GetDetails() const;
  bool SetOrder(int order);
  int GetOrder() const { return m_order; }
  bool SetParent(XqInterface* parent);
  XqInterface* GetParent() { return m_parent; }
  const XqInterface* GetParent() const { return m_parent; }

  // A new parameter of the class id, appended; null for an unknown id.
  XqParameter* AddParamter(std::string classId);
  bool RemoveParameter(XqParameter* param);
  XqInterface* AddInterface();
  bool RemoveInterface(XqInterface* itf);
  // Exact lookup by name, then alias, over the subtree.
  XqParameter* GetParameter(std::string name);
  const XqParameter* GetParameter(std::string name) const;
  // A descendant category of exactly this name.
  XqInterface* GetInterface(std::string name);
  const XqInterface* GetInterface(std::string name) const;
  // Owned iterators: sorted own parameters/categories, or the recursive walks.
  XqIterBase<XqParameter>* GetParameters(bool recursive);
  XqIterBase<const XqParameter>* GetParameters(bool recursive) const;
  XqIterBase<XqInterface>* GetInterfaces(bool recursive);
  XqIterBase<const XqInterface>* GetInterfaces(bool recursive) const;
  bool Clear();

 private:
  void CopyFrom(const XqInterfaceImpl& other);
  void DeleteAll();

  std::vector<XqParameter*> m_params;
  std::vector<XqInterface*> m_itfs;
  XqInterface* m_parent = nullptr;
  std::string m_name;
  std::string m_brief;
  std::vector<std::string> m_details;
  int m_order = 0;
};

// The handle a program holds: owns one node and adds typed getters.
class XqInterface {
 public:
  XqInterface();
  // Configures from the text, answers help requests and parses the command
  // line; ends the process on help (0) or on an error (1).
  XqInterface(const char* text, int argc, char** argv);
  XqInterface(const XqInterface& other);
  XqInterface& operator=(const XqInterface& other);
  ~XqInterface();

  bool SetName(std::string name) { return m_impl->SetName(std::move(name)); }
  std::string GetName() const { return m_impl->GetName(); }
  bool SetBrief(std::string brief) { return m_impl->SetBrief(std::move(brief)); }
  std::string GetBrief() const { return m_impl->GetBrief(); }
  bool AddDetail(std::string line) { return m_impl->AddDetail(std::move(line)); }
  XqParamTextIter* GetDetails() const { return m_impl->GetDetails(); }
  bool SetOrder(int order) { return m_impl->SetOrder(order); }
  int GetOrder() const { return m_impl->GetOrder(); }
  bool SetParent(XqInterface* parent) { return m_impl->SetParent(parent); }
  XqInterface* GetParent() { return m_impl->GetParent(); }
  const XqInterface* GetParent() const { return m_impl->GetParent(); }
  XqParameter* AddParamter(std::string classId) { return m_impl->AddParamter(std::move(classId)); }
  XqParameter* GetParameter(std::string name) { return m_impl->GetParameter(std::move(name)); }
  const XqParameter* GetParameter(std::string name) const {
    return m_impl->GetParameter(std::move(name));
  }
  XqInterface* GetInterface(std::string name) { return m_impl->GetInterface(std::move(name)); }
  const XqInterface* GetInterface(std::string name) const {
    return m_impl->GetInterface(std::move(name));
  }
  XqIterBase<XqParameter>* GetParameters(bool recursive) { return m_impl->GetParameters(recursive); }
  XqIterBase<const XqParameter>* GetParameters(bool recursive) const {
    return static_cast<const XqInterfaceImpl*>(m_impl)->GetParameters(recursive);
  }
  XqIterBase<XqInterface>* GetInterfaces(bool recursive) { return m_impl->GetInterfaces(recursive); }
  XqIterBase<const XqInterface>* GetInterfaces(bool recursive) const {
    return static_cast<const XqInterfaceImpl*>(m_impl)->GetInterfaces(recursive);
  }
  bool RemoveParameter(XqParameter* param) { return m_impl->RemoveParameter(param); }
  bool RemoveInterface(XqInterface* itf) { return m_impl->RemoveInterface(itf); }
  bool Clear() { return m_impl->Clear(); }

  // A new child category whose parent is this handle.
  XqInterface* AddInterface();
  bool HasSimpleParameters() const;
  bool HasVisibleParameters(unsigned level) const;

  // Value `index` of the named parameter, else its default; T's default
  // value (with a warning) when there is none.
  template <class T>
  T Get(std::string name, unsigned index = 0) const;
  // The named parameter exists, is set at the index and holds T values.
  template <class T>
  bool Has(std::string name, unsigned index = 0) const;

 private:
  void AdoptChildren();

  XqInterfaceImpl* m_impl;
};

template <class T>
T XqInterface::Get(std::string name, unsigned index) const {
  T value{};
  const XqParameter* param = GetParameter(name);
  if (!param) {
    XqGlobalErrorHandler.Warning("XqInterface::Get, requesting value of non-existant parameter %s",
                                 name.c_str());
    return value;
  }
  if (!param->IsSet(index)) {
    XqGlobalErrorHandler.Warning("XqInterface::Get, requesting value of unset parameter %s",
                                 name.c_str());
    return value;
  }
  if (param->GetTypeId() != XqTypedParameterTypeId<T>()) {
    XqGlobalErrorHandler.Warning("XqInterface::Get, requested parameter %s is not of requested type",
                                 name.c_str());
    return value;
  }
  if (!static_cast<const XqTypedParameter<T>*>(param)->Get(value, index))
    XqGlobalErrorHandler.Warning("XqInterface::Get, parameter %s is not set", name.c_str());
  return value;
}

template <class T>
bool XqInterface::Has(std::string name, unsigned index) const {
  const XqParameter* param = GetParameter(name);
  return param && param->IsSet(index) && param->GetTypeId() == XqTypedParameterTypeId<T>();
}

// ---- lookups and checks ----------------------------------------------------

// First parameter of the whole interface whose name or alias equals the
// text, ignoring the case of A to Z.
XqParameter* XqFindParameterNoCase(XqInterface& itf, const std::string& name);
const XqParameter* XqFindParameterNoCase(const XqInterface& itf, const std::string& name);

// Collects the keyless parameters in keyless order and checks their numbering.
bool KeylessCheck(XqInterface& itf, std::vector<XqParameter*>& keyless);

// Every required parameter has a value or a default (reports at `level`).
bool CheckRequiredParameters(XqInterface& itf, unsigned level);
// The required parameters and the blocks of a requirement text (may be null).
bool HasRequired(XqInterface& itf, const char* requirements, unsigned level);

// ---- reading ---------------------------------------------------------------

// Reads one level of a parameter-definition text into the interface.
bool Configure(XqInterface& itf, XqPlatform::xqistream& in);
bool Configure(XqInterface& itf, const char* text);

// Reads a parameter file (one key and its values a line) into the interface.
bool ReadParameterFile(XqInterface& itf, XqPlatform::xqistream& in, bool overwrite, unsigned level);
bool XqReadParameterFile(XqInterface& itf, XqPlatform::xqistream& in, bool overwrite,
                         unsigned level);

// Gives the parameters their values from argv[1..argc-1]; problems are
// reported at `level`.
bool ParseCommandLine(XqInterface& itf, int argc, char** argv, const char* requirements,
                      unsigned level);
// The light parser for grouped single-letter switches and positional arguments.
bool ParseCommandLineLW(XqInterface& itf, int argc, char** argv, const char* requirements,
                        unsigned level);

// Answers "--help", "--itf", "--latex" and (optionally) an empty command
// line; true when the command line was a help request.
bool HelpRequest(XqInterface& itf, int argc, char** argv, bool summaryWhenNoArguments,
                 XqPlatform::xqostream& out);

}  // namespace XqSystem

#endif  // XQSYSTEM_XQINTERFACE_H
