// The methylxanthines named by one word (theophylline, theobromine,
// paraxanthine) carry their methyl groups on ring nitrogens. Their parents
// come with each methyl carbon in the slot of its nitrogen; in a name the
// numbers are the ring's own, so the parser hands those slots back to the
// nitrogens: "1-methyltheophylline" names the nitrogen that already carries
// a methyl (and has no hydrogen for another), not that methyl's carbon, and
// an unlocated prefix is placed on the ring, never on a methyl. The element
// locants of the methyl carbons stay as built.
#include "rings/xanthinemethylslots.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

void ReturnXanthineMethylSlots(Fragment& fragment, TokenCode word) {
  if (word != Word::THEOPHYLLIN && word != Word::THEOBROMIN && word != Word::PARAXANTHIN) return;
  for (std::uint32_t n = 1; n <= fragment.SlotCount(); ++n) {
    XqChem::XqAtomBase* atom = fragment.Slot(n);
    if (!atom || atom->GetAtomicNum() != 6 || atom->GetExplicitDegree() != 1) continue;
    for (XqChem::XqAtomBase& ring : XqChem::XqNbrsOf(*atom))
      if (ring.GetAtomicNum() == 7) fragment.SetSlot(n, &ring);
  }
}

}  // namespace XqIUPAC
