// An ordered list of owned transforms.
#include "xqchem/xqtransformlist.h"

namespace XqChem {

XqTransformList::XqTransformList(const XqTransformList& other) { AppendCopies(other); }

XqTransformList& XqTransformList::operator=(const XqTransformList& other) {
  if (&other == this) return *this;
  Clear();
  AppendCopies(other);
  return *this;
}

XqTransformList::~XqTransformList() { Clear(); }

void XqTransformList::Append(XqTransBase* transform) {
  if (transform) m_list.push_back(transform);
}

void XqTransformList::Clear() {
  for (XqTransBase* transform : m_list) delete transform;
  m_list.clear();
}

void XqTransformList::AppendCopies(const XqTransformList& other) {
  // Walk by position over the original length: other may be this very list,
  // whose iterators the appends would invalidate.
  const size_t count = other.m_list.size();
  for (size_t i = 0; i < count; ++i) m_list.push_back(other.m_list[i]->CreateCopy());
}

bool XqTransformList::AppendInverse(XqTransformList& target) const {
  // Walk by position: target may be this very list.
  for (size_t i = m_list.size(); i-- > 0;) {
    XqTransBase* inverse = m_list[i]->CreateInverse();
    if (!inverse) return false;
    target.m_list.push_back(inverse);
  }
  return true;
}

XqSystem::XqIter<XqTransBase> XqTransformList::GetTransforms() const {
  return XqSystem::XqIter<XqTransBase>(new XqSystem::XqDequePtrIter<XqTransBase>(&m_list));
}

}  // namespace XqChem
