// The interface handle: construction, deep copy, child categories and the
// visibility tests of the help writers.
#include "xqsystem/xqinterface.h"

#include "xqsystem/xqparamfactory.h"

namespace XqSystem {

// Implements the handle that owns one XqInterfaceImpl and keeps the parent links of the tree
// right. Copying clones the node and its subtree, but the cloned children start without a parent,
// so construction and assignment both end with AdoptChildren. The visibility tests search the
// whole subtree through AnyParameter.
XqInterface::XqInterface() : m_impl(new XqInterfaceImpl()) { XqRegisterParameterClasses(); }

XqInterface::XqInterface(const XqInterface& other) : m_impl(new XqInterfaceImpl(*other.m_impl)) {
  AdoptChildren();
}

XqInterface& XqInterface::operator=(const XqInterface& other) {
  if (&other == this) return *this;
  m_impl->Clear();
  *m_impl = *other.m_impl;
  AdoptChildren();
  return *this;
}

XqInterface::~XqInterface() { delete m_impl; }

// Points the parent link of every direct category at this handle.
void XqInterface::AdoptChildren() {
  // Direct children suffice, because deeper ones were adopted when their own handle was copied.
  for (XqIter<XqInterface> child(m_impl->GetInterfaces(false)); child; ++child)
    child->SetParent(this);
}

XqInterface* XqInterface::AddInterface() {
  XqInterface* child = m_impl->AddInterface();
  if (child) child->SetParent(this);
  return child;
}

namespace {

template <class Test>
bool AnyParameter(const XqInterface& itf, Test test) {
  // Own parameters come before the categories, and the first match ends the search.
  for (XqIter<const XqParameter> p(itf.GetParameters(false)); p; ++p)
    if (test(*p)) return true;
  for (XqIter<const XqInterface> child(itf.GetInterfaces(false)); child; ++child)
    if (AnyParameter(*child, test)) return true;
  return false;
}

}  // namespace

bool XqInterface::HasSimpleParameters() const {
  return AnyParameter(*this, [](const XqParameter& p) { return p.GetVisibility() == 0; });
}

bool XqInterface::HasVisibleParameters(unsigned level) const {
  return AnyParameter(*this, [level](const XqParameter& p) {
    // Level 1 accepts visibility 0 and 1 but not 2; the cast makes a negative value too large to
    // pass.
    return static_cast<unsigned>(p.GetVisibility()) <= level;
  });
}

}  // namespace XqSystem
