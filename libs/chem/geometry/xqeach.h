// Loops over the owned iterators that molecules, atoms and bonds hand out.
#ifndef XQCHEM_GEOMETRY_XQEACH_H
#define XQCHEM_GEOMETRY_XQEACH_H

#include <memory>

#include "xqsystem/xqiter.h"

namespace XqChem {

// Calls f with a pointer to every element of a new iterator, then deletes it.
template <class T, class F>
void XqForEach(XqSystem::XqIterBase<T>* iter, F&& f) {
  std::unique_ptr<XqSystem::XqIterBase<T>> owned(iter);
  if (!iter) return;
  for (; iter->IsValid(); iter->Increment()) f(iter->CurrentPtr());
}

// The same, stopping when f returns false; returns false when it stopped.
template <class T, class F>
bool XqForEachWhile(XqSystem::XqIterBase<T>* iter, F&& f) {
  std::unique_ptr<XqSystem::XqIterBase<T>> owned(iter);
  if (!iter) return true;
  for (; iter->IsValid(); iter->Increment())
    if (!f(iter->CurrentPtr())) return false;
  return true;
}

}  // namespace XqChem

#endif  // XQCHEM_GEOMETRY_XQEACH_H
