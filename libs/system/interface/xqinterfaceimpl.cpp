// The interface node: parameters created by class id, categories, lookups,
// deep copies and the walks over both.
#include "xqinterfacewalk.h"
#include "xqsystem/xqerror.h"
#include "xqsystem/xqparamfactory.h"

namespace XqSystem {

// Holds one node of the interface tree, which owns its parameters and child categories and deletes
// them on removal, clearing or destruction. Copies go through CopyFrom, which clones the subtree
// by copying the child handles, each of which copies its own node in turn. Lookups run over the
// recursive walks, so the first match in walk order wins. The parent link is a plain back pointer
// that the owning handle sets.
XqInterfaceImpl::XqInterfaceImpl(const XqInterfaceImpl& other) { CopyFrom(other); }

XqInterfaceImpl& XqInterfaceImpl::operator=(const XqInterfaceImpl& other) {
  // Without this test DeleteAll would destroy the very lists that CopyFrom is about to read.
  if (&other == this) return *this;
  DeleteAll();
  CopyFrom(other);
  return *this;
}

XqInterfaceImpl::~XqInterfaceImpl() { DeleteAll(); }

// Empties both lists after deleting, so that CopyFrom can append to them during an assignment.
// Name, texts and order stay; Clear resets those.
void XqInterfaceImpl::DeleteAll() {
  for (XqParameter* p : m_params) delete p;
  m_params.clear();
  for (XqInterface* itf : m_itfs) delete itf;
  m_itfs.clear();
}

// Clones of the parameters and subtrees; the parent link stays null.
void XqInterfaceImpl::CopyFrom(const XqInterfaceImpl& other) {
  m_params.reserve(other.m_params.size());
  for (const XqParameter* p : other.m_params) m_params.push_back(p->CreateCopy());
  m_itfs.reserve(other.m_itfs.size());
  // The handle's copy constructor adopts the grandchildren, but the new child itself has no parent
  // until the handle of this node adopts it.
  for (const XqInterface* itf : other.m_itfs) m_itfs.push_back(new XqInterface(*itf));
  m_parent = nullptr;
  m_name = other.m_name;
  m_brief = other.m_brief;
  m_details = other.m_details;
  m_order = other.m_order;
}

bool XqInterfaceImpl::SetName(std::string name) {
  m_name = std::move(name);
  return true;
}

bool XqInterfaceImpl::SetBrief(std::string brief) {
  m_brief = std::move(brief);
  return true;
}

bool XqInterfaceImpl::AddDetail(std::string line) {
  m_details.push_back(std::move(line));
  return true;
}

XqParamTextIter* XqInterfaceImpl::GetDetails() const { return XqMakeListIter(m_details); }

bool XqInterfaceImpl::SetOrder(int order) {
  m_order = order;
  return true;
}

bool XqInterfaceImpl::SetParent(XqInterface* parent) {
  m_parent = parent;
  return true;
}

// Returns null after a warning when the class id is not registered, so callers must test the
// result. The node owns the new parameter, and the pointer holds until it is removed or the node
// is cleared.
XqParameter* XqInterfaceImpl::AddParamter(std::string classId) {
  XqParameter* param = XqParameterRegistry().Create(classId);
  if (!param) {
    XqGlobalErrorHandler.Warning("XqInterfaceImpl::AddParamter.  Unknown classid %s",
                                 classId.c_str());
    return nullptr;
  }
  m_params.push_back(param);
  return param;
}

// Compares addresses, first in this node and then down through the categories. On true the
// parameter has been deleted and the caller's pointer is dead; on false nothing has changed.
bool XqInterfaceImpl::RemoveParameter(XqParameter* param) {
  for (auto it = m_params.begin(); it != m_params.end(); ++it) {
    if (*it == param) {
      delete param;
      m_params.erase(it);
      // Returning at once matters, as the erase has invalidated the iterator.
      return true;
    }
  }
  for (XqInterface* child : m_itfs)
    if (child->RemoveParameter(param)) return true;
  return false;
}

XqInterface* XqInterfaceImpl::AddInterface() {
  // The parent is not set here, because the node does not know its handle;
  // XqInterface::AddInterface does it.
  m_itfs.push_back(new XqInterface());
  return m_itfs.back();
}

// Works like RemoveParameter, and the deleted category takes its whole subtree with it.
bool XqInterfaceImpl::RemoveInterface(XqInterface* itf) {
  for (auto it = m_itfs.begin(); it != m_itfs.end(); ++it) {
    if (*it == itf) {
      delete itf;
      m_itfs.erase(it);
      return true;
    }
  }
  for (XqInterface* child : m_itfs)
    if (child->RemoveInterface(itf)) return true;
  return false;
}

namespace {

// First parameter of the walk whose name, else one of whose aliases, is
// equal to the name after `fold`.
template <class P, class Fold>
P* FindInWalk(XqIterBase<P>* walk, const std::string& name, Fold fold) {
  // Only the candidates are folded, so the name must arrive folded already. Aliases are tested
  // before moving on: if an earlier parameter has the alias "-o" and a later one the name "-o",
  // the earlier one is returned.
  for (XqIter<P> p(walk); p; ++p) {
    if (fold(p->GetName()) == name) return &*p;
    for (XqIter<const std::string> alias(p->GetAliases()); alias; ++alias)
      if (fold(*alias) == name) return &*p;
  }
  return nullptr;
}

// The fold for exact lookups, which leaves case as it is.
std::string Same(const std::string& text) { return text; }

template <class I>
I* FindInterfaceInWalk(XqIterBase<I>* walk, const std::string& name) {
  for (XqIter<I> itf(walk); itf; ++itf)
    if (itf->GetName() == name) return &*itf;
  return nullptr;
}

}  // namespace

XqParameter* XqInterfaceImpl::GetParameter(std::string name) {
  return FindInWalk(GetParameters(true), name, Same);
}

const XqParameter* XqInterfaceImpl::GetParameter(std::string name) const {
  return FindInWalk(GetParameters(true), name, Same);
}

XqInterface* XqInterfaceImpl::GetInterface(std::string name) {
  return FindInterfaceInWalk(GetInterfaces(true), name);
}

const XqInterface* XqInterfaceImpl::GetInterface(std::string name) const {
  return FindInterfaceInWalk(GetInterfaces(true), name);
}

XqIterBase<XqParameter>* XqInterfaceImpl::GetParameters(bool recursive) {
  if (!recursive) return SortedOrder<XqParameter>(m_params);
  // The walk over all categories is handed over and supplies the nested parameters; only the own
  // ones keep storage order.
  return RecursiveParameters<XqParameter>(m_params, GetInterfaces(true));
}

XqIterBase<const XqParameter>* XqInterfaceImpl::GetParameters(bool recursive) const {
  if (!recursive) return SortedOrder<const XqParameter>(m_params);
  return RecursiveParameters<const XqParameter>(m_params, GetInterfaces(true));
}

XqIterBase<XqInterface>* XqInterfaceImpl::GetInterfaces(bool recursive) {
  // With B stored before A and equal order numbers, this gives A, B, while the recursive walk
  // gives B, A and then the subtrees of A and of B.
  if (!recursive) return SortedOrder<XqInterface>(m_itfs);
  return RecursiveInterfaces<XqInterface>(m_itfs);
}

XqIterBase<const XqInterface>* XqInterfaceImpl::GetInterfaces(bool recursive) const {
  if (!recursive) return SortedOrder<const XqInterface>(m_itfs);
  return RecursiveInterfaces<const XqInterface>(m_itfs);
}

// Also drops the parent link, so a cleared node no longer knows its place in a tree.
bool XqInterfaceImpl::Clear() {
  DeleteAll();
  m_name.clear();
  m_brief.clear();
  m_details.clear();
  m_order = 0;
  m_parent = nullptr;
  return true;
}

// ---- case-insensitive lookup ------------------------------------------------------

XqParameter* XqFindParameterNoCase(XqInterface& itf, const std::string& name) {
  // The name is folded once here to match the folded candidates, so "-OUT" finds "-out".
  return FindInWalk(itf.GetParameters(true), XqToLowerAscii(name), XqToLowerAscii);
}

const XqParameter* XqFindParameterNoCase(const XqInterface& itf, const std::string& name) {
  return FindInWalk(itf.GetParameters(true), XqToLowerAscii(name), XqToLowerAscii);
}

}  // namespace XqSystem
