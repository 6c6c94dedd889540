// Menthol's descriptors on the numbering of its systematic name.
#include "loop/mentholdescriptors.h"

#include "xqiupac/fragment.h"

namespace XqIUPAC {

namespace {

// Records that fail this test neither block the renumbering nor undergo it.
bool IsLocatedCentre(const StereoRecord& record) {
  return !record.taken && (record.code == 'R' || record.code == 'S') &&
         IsPlainNumericLocant(record.locant);
}

}  // namespace

void NumberMentholDescriptors(std::vector<StereoRecord>& records) {
  bool cyclohexanolOnly = false;
  for (const StereoRecord& record : records) {
    if (!IsLocatedCentre(record)) continue;
    const std::uint32_t n = LocantNumber(record.locant);
    // Nothing has been changed yet, so one foreign position leaves the whole list as written.
    if (n != 1 && n != 2 && n != 5) return;
    // Position 1 occurs in both numberings, so 1R alone decides nothing.
    if (n != 1) cyclohexanolOnly = true;
  }
  if (!cyclohexanolOnly) return;
  for (StereoRecord& record : records) {
    if (!IsLocatedCentre(record)) continue;
    const std::uint32_t n = LocantNumber(record.locant);
    // Only 5 can reach the last case; 1R,2S,5R becomes 3R,4S,1R.
    record.locant = NumericLocant(n == 1 ? 3 : n == 2 ? 4 : 1);
  }
}

}  // namespace XqIUPAC
