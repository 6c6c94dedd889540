// Owned walk over a heap iterator handed out by a molecule, atom or bond.
#ifndef XQCHEM_MODEL_XQWALK_H
#define XQCHEM_MODEL_XQWALK_H

#include <memory>

#include "xqsystem/xqiter.h"

namespace XqChem {

template <class T>
class XqWalk {
 public:
  explicit XqWalk(XqSystem::XqIterBase<T>* it) : m_it(it) {}
  bool Valid() const { return m_it && m_it->IsValid(); }
  T* Get() const { return m_it->CurrentPtr(); }
  void Next() { m_it->Increment(); }

 private:
  std::unique_ptr<XqSystem::XqIterBase<T>> m_it;
};

}  // namespace XqChem

#endif  // XQCHEM_MODEL_XQWALK_H
