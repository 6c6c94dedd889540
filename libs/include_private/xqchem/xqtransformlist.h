// An ordered list of owned coordinate transforms, applied first to last.
#ifndef XQCHEM_XQTRANSFORMLIST_H
#define XQCHEM_XQTRANSFORMLIST_H

#include <deque>

#include "xqchem/xqtransform.h"
#include "xqsystem/xqiter.h"

namespace XqChem {

// Owned transforms in order of application.
class XqTransformList {
 public:
  XqTransformList() = default;
  XqTransformList(const XqTransformList& other);
  XqTransformList& operator=(const XqTransformList& other);
  ~XqTransformList();

  // Takes ownership of the transform and appends it.
  void Append(XqTransBase* transform);
  void Clear();
  void AppendCopies(const XqTransformList& other);
  // Appends the inverses of this list, last transform first, to target, so
  // that applying target after this list undoes it. False at the first
  // transform without an inverse.
  bool AppendInverse(XqTransformList& target) const;
  // Iterator over the held transforms; valid while the list is unchanged.
  XqSystem::XqIter<XqTransBase> GetTransforms() const;

 private:
  mutable std::deque<XqTransBase*> m_list;
};

}  // namespace XqChem

#endif  // XQCHEM_XQTRANSFORMLIST_H
