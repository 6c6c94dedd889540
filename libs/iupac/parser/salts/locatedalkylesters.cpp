// A located alkyl word before the anion of its ester ("2-propyl acetate",
// "acetic acid 2-butyl ester", "1-methoxy-2-propyl acetate",
// "tris(1,3-dichloro-2-propyl) phosphate"): the locant just before the alkyl
// names the alkyl's attachment carbon; the prefixes before it are the
// group's own, located on it. Read as a prefix of the acid the alkyl would
// lengthen the acid's chain (pentanoate) and leave the ester an anion
// without its cation.
#include "salts/locatedalkylesters.h"

#include <cstring>

#include "loop/spelledword.h"
#include "salts/acidlocantesters.h"
#include "xqchem/xqmolrange.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// The length of the word at text: up to a blank, a component separator or
// the end.
std::size_t WordLength(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && text[n] != ';') ++n;
  return n;
}

// Whether the word at text, of length n, is word.
bool WordIs(const char* text, std::size_t n, const char* word) {
  return n == std::strlen(word) && std::strncmp(text, word, n) == 0;
}

// Whether the word at text is a class word whose parent has no numbered
// place for a group before it: the groups bond to its one atom ("2-hexyl
// chloride", "2-hexyl methyl ether", "2-propyl peroxide").
bool WordIsGroupClassWord(const char* text) {
  const std::size_t n = WordLength(text);
  for (const char* word :
       {"FLUORIDE", "CHLORIDE",  "BROMIDE", "IODIDE",     "CYANIDE",  "ALCOHOL",      "HYDROGEN",
        "ETHER",    "KETONE",    "SULFIDE", "DISULFIDE",  "SELENIDE", "TELLURIDE",    "SULFOXIDE",
        "SULFONE",  "MERCAPTAN", "AZIDE",   "ISOCYANIDE", "PEROXIDE", "HYDROPEROXIDE"}) {
    if (WordIs(text, n, word)) return true;
  }
  return false;
}

// The start of the word after the one at text, or null where none follows
// after a blank.
const char* WordAfter(const char* text) {
  const std::size_t n = WordLength(text);
  return text[n] == ' ' ? text + n + 1 : nullptr;
}

}  // namespace

bool NextWordIsEsterAnion(const char* text) {
  if (WordIsGroupClassWord(text)) return true;
  const std::size_t n = WordLength(text);
  if (WordIs(text, n, "ESTER")) return true;
  return n > 3 &&
         (std::strncmp(text + n - 3, "ATE", 3) == 0 || std::strncmp(text + n - 3, "ITE", 3) == 0);
}

bool NextWordsEndInGroupClassWord(const char* text) {
  if (WordIsGroupClassWord(text)) return true;
  // A second group with no inner carbon for the number to name ("2-butyl
  // methyl ketone"); before a longer chain or a ring the number may be a
  // place on it ("2-propyl pentyl ether", "2-butyl phenyl ether").
  const std::size_t n = WordLength(text);
  if (!WordIs(text, n, "METHYL") && !WordIs(text, n, "ETHYL") && !WordIs(text, n, "VINYL"))
    return false;
  const char* next = WordAfter(text);
  return next && WordIsGroupClassWord(next);
}

// The length of the unbranched saturated carbon chain that the slots of
// `chain` form from slot 1 on (slot i bonded to slot i+1, every bond of
// them single, no other bond between them), or 0 where slot 1 starts none.
// Groups that the word's prefixes have already bonded to the chain
// ("1-phenyl-2-propyl") may hang on it, and their slots follow the chain's.
std::uint32_t SaturatedChainLength(const Fragment& chain) {
  std::uint32_t length = 0;
  for (std::uint32_t i = 1; i <= chain.SlotCount(); ++i) {
    const XqChem::XqAtomBase* atom = chain.Slot(i);
    if (!atom || atom->GetAtomicNum() != 6 || atom->GetFormalCharge() != 0) break;
    if (i > 1 && !atom->GetBond(chain.Slot(i - 1))) break;
    length = i;
  }
  unsigned links = 0;
  for (std::uint32_t i = 1; i <= length; ++i) {
    const XqChem::XqAtomBase* atom = chain.Slot(i);
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      if (bond.GetOrder() != 1) return 0;
      for (std::uint32_t j = 1; j <= length; ++j) links += chain.Slot(j) == bond.GetNbr(atom);
    }
  }
  return length > 0 && links == 2 * (length - 1) ? length : 0;
}

bool NextWordIsChainDioate(const char* text) {
  return EndsWithLower(text, WordLength(text), "dioate");
}

bool PlaceLocatedAlkylOfEster(PendingAttachment* record, const Fragment& chain, const char* blank,
                              const Fragment* acid) {
  if (!record || record->kind != 1 || !record->atom || *blank != ' ') return true;
  if (acid && AcidHydroxyAtLocant(*acid, record->locant)) return true;
  if (!LocatedAlkylRecord(*record, chain)) return true;
  if (!NextWordIsEsterAnion(blank + 1) && !NextWordsEndInGroupClassWord(blank + 1)) return true;
  // Before the anion word of a chain diacid the number may name the acid
  // group the group esterifies ("1-methyl 2-hydroxybutanedioate", "4-methyl
  // butanedioate"): the anion word places the group by it.
  const std::uint32_t n = LocantNumber(record->locant);
  const std::uint32_t length = SaturatedChainLength(chain);
  if ((n == 1 || n >= length) && NextWordIsChainDioate(blank + 1)) return true;
  // Before a class word only a carbon inside the chain is the group's:
  // locant 1 and the far end are left to the words' own rules ("1-methyl
  // hydrogen malate" names the acid group the methyl esterifies).
  const std::size_t next = WordLength(blank + 1);
  if ((n == 1 || n >= length) && !EndsWithLower(blank + 1, next, "ate") &&
      !WordIs(blank + 1, next, "ESTER")) {
    return true;
  }
  return MoveAlkylToLocatedCarbon(*record, chain);
}

bool PlaceLocatedAlkylOfLaterGroupWord(PendingAttachment* record, const Fragment& chain,
                                       const char* blank) {
  if (!record || *blank != ' ' || !LocatedAlkylRecord(*record, chain)) return true;
  if (!WordIsGroupClassWord(blank + 1)) return true;
  // Locant 1 and the far end are left to the class word's own rules, as
  // for the first group word.
  const std::uint32_t n = LocantNumber(record->locant);
  if (n == 1 || n >= SaturatedChainLength(chain)) return true;
  return MoveAlkylToLocatedCarbon(*record, chain);
}

bool PlaceLocatedAlkylOfUnnumberedParent(PendingAttachment* record, const Fragment& chain) {
  if (!record || !LocatedAlkylRecord(*record, chain)) return true;
  const std::uint32_t n = LocantNumber(record->locant);
  if (n < SaturatedChainLength(chain)) return MoveAlkylToLocatedCarbon(*record, chain);
  if (n == 1) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant %u before the alkyl group names no attachment carbon of the group, and the "
      "parent after it has no numbered place\n",
      static_cast<unsigned>(n));
  return false;
}

bool LocatedPrefixWordOpenBeforeGroupWord(const NameScope& scope, const char* blank) {
  if (*blank != ' ' || !NextWordIsEsterAnion(blank + 1)) return false;
  // The second word's own records: a locant there ("1-ethyl 4-methyl
  // butanedioate") names the acid group it esterifies, and the first
  // word's locants are read the same way.
  for (const PendingAttachment* r = scope.resolved; r && r != scope.marker; r = r->next)
    if (r->locant != 0) return false;
  bool open = false;
  for (const PendingAttachment* r = scope.marker; r && !open; r = r->next)
    open =
        r->atom && r->kind != 0 && IsPlainNumericLocant(r->locant) && LocantNumber(r->locant) > 1;
  if (!open) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "A located prefix written apart from the group word after it may be that group's or the "
      "parent's: its place is not defined\n");
  return true;
}

bool LocatedAlkylRecord(const PendingAttachment& record, const Fragment& chain) {
  if (record.kind != 1 || !record.atom || !IsPlainNumericLocant(record.locant)) return false;
  if (LocantNumber(record.locant) == 0) return false;
  return record.atom == chain.Slot(1) && SaturatedChainLength(chain) != 0;
}

bool MoveAlkylToLocatedCarbon(PendingAttachment& record, const Fragment& chain) {
  const std::uint32_t n = LocantNumber(record.locant);
  const std::uint32_t length = SaturatedChainLength(chain);
  // The far end names no other carbon than C1 ("2-ethyl" is no way to write
  // ethyl), and "2-methyl" names no carbon of methyl: the word is no ester
  // group, and the acid's prefix it would become leaves the anion without a
  // cation.
  if (n > 1 && n >= length) {
    XqSystem::XqGlobalErrorHandler.Warning(
        "The locant of the alkyl group before the ester's anion names no attachment carbon of "
        "the group: the name gives neither an ester nor a cation for the anion\n");
    return false;
  }
  record.atom = chain.Slot(n);
  record.locant = 0;
  return true;
}

}  // namespace XqIUPAC
