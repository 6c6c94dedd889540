// A located alkyl word before the anion of its ester ("2-propyl acetate",
// "acetic acid 2-butyl ester"): with no other group in the word for the
// locant to place, it names the alkyl's attachment carbon. Read as a prefix
// of the acid it would lengthen the acid's chain (pentanoate) and leave the
// ester an anion without its cation.
#include "salts/locatedalkylesters.h"

#include <cstring>

#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The next word at text (after the blank) ends in -ate or is "ESTER".
bool NextWordIsEsterAnion(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && text[n] != ';') ++n;
  if (n == 5 && std::strncmp(text, "ESTER", 5) == 0) return true;
  return n > 3 && std::strncmp(text + n - 3, "ATE", 3) == 0;
}

// The slots of `chain` are an unbranched saturated carbon chain and
// nothing else: every neighbour a slot atom, every bond single, one bond
// fewer than atoms.
bool IsPlainAlkylChain(const Fragment& chain) {
  const std::uint32_t length = chain.SlotCount();
  unsigned bonds = 0;
  for (std::uint32_t i = 1; i <= length; ++i) {
    const XqChem::XqAtomBase* atom = chain.Slot(i);
    if (!atom || atom->GetAtomicNum() != 6 || atom->GetFormalCharge() != 0) return false;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (bond.GetOrder() != 1) return false;
      const XqChem::XqAtomBase* other = bond.GetNbr(atom);
      bool inChain = false;
      for (std::uint32_t j = 1; j <= length; ++j) inChain = inChain || chain.Slot(j) == other;
      if (!inChain) return false;
      ++bonds;
    }
  }
  return bonds == 2 * (length - 1);
}

}  // namespace

bool PlaceLocatedAlkylOfEster(PendingAttachment* record, const Fragment& chain, const char* blank) {
  if (!record || record->next || record->kind != 1 || !record->atom || *blank != ' ') return true;
  const LocantCode locant = record->locant;
  const std::uint32_t n = (locant >> 8) & 0xffff;
  if ((locant & 0xff0000ff) != 0x7f000000 || n == 0) return true;
  if (record->atom != chain.Slot(1) || !IsPlainAlkylChain(chain)) return true;
  if (!NextWordIsEsterAnion(blank + 1)) return true;
  // The far end names no other carbon than C1 ("2-ethyl" is no way to write
  // ethyl), and "2-methyl" names no carbon of methyl: the word is no ester
  // group, and the acid's prefix it would become leaves the anion without a
  // cation.
  if (n > 1 && n >= chain.SlotCount()) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locant of the alkyl group before the ester's anion names no attachment carbon of "
        "the group: the name gives neither an ester nor a cation for the anion\n");
    return false;
  }
  record->atom = chain.Slot(n);
  record->locant = 0;
  return true;
}

}  // namespace XqIUPAC
