// A ketone suffix without a locant on a ring with no CH2 for it.
#include "prefixes/ringketonewithoutplace.h"

#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

bool RingKetoneSuffixWithoutPlace(const Fragment& fragment, const PendingAttachment& r) {
  if (!r.atom || r.kind != 2 || !IsUnlocatedRole(r.locant)) return false;
  const unsigned z = r.atom->GetAtomicNum();
  if ((z != 8 && z != 16) || r.atom->GetExplicitDegree() != 0 || r.atom->GetFormalCharge() != 0)
    return false;
  const XqChem::XqAtomBase* first = fragment.Slot(1);
  if (!first || !AtomOnRing(*first)) return false;
  for (std::uint32_t i = 1; i <= fragment.SlotCount(); ++i)
    if (const XqChem::XqAtomBase* atom = fragment.Slot(i);
        atom && atom->GetIndex() > r.atom->GetIndex())
      return false;
  return true;
}

}  // namespace XqIUPAC
