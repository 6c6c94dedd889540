// Class identity of plain generic-data containers.
#include "xqsystem/xqheader.h"

#include "xqsystem/xqtypeid.h"

namespace XqSystem {

int XqContainer::GetTypeId() const { return XqTypeId<XqContainer>(); }

bool XqContainer::IsTypeId(int id) const {
  return id == XqTypeId<XqContainer>() || XqBase::IsTypeId(id);
}

XqContainer* XqContainer::CreateCopy() const { return new XqContainer(*this); }

} // namespace XqSystem
