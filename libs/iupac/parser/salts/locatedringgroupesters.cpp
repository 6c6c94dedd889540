// A located ring group word before the anion of its ester whose number
// names no place of the group: "2-mesityl acetate" is neither mesityl
// acetate, whose group takes no number, nor the 2-mesitylacetate anion,
// which has no cation.
#include "salts/locatedringgroupesters.h"

#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

// Whether the word at text ends in -ate or -ite, an anion's ending, in
// either case; class words ("disulfide") keep their own rules.
bool NextWordIsAteAnion(const char* text) {
  std::size_t n = 0;
  while (text[n] != '\0' && text[n] != ' ' && text[n] != ';') ++n;
  if (n < 4) return false;
  auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  const char a = lower(text[n - 3]);
  return (a == 'a' || a == 'i') && lower(text[n - 2]) == 't' && lower(text[n - 1]) == 'e';
}

}  // namespace

bool LocatedRingGroupOfEsterUnplaced(const PendingAttachment* record, const Fragment* group,
                                     const char* blank) {
  if (!record || record->kind != 1 || !record->atom || *blank != ' ') return false;
  if (!IsPlainNumericLocant(record->locant) || LocantNumber(record->locant) < 2) return false;
  if ((group && record->atom != group->Slot(1)) || !AtomOnRing(*record->atom)) return false;
  // A bracket before the blank closes a group whose number is the anion's
  // ("3-(indol-3-yl) lactate").
  if (blank[-1] == ')' || !NextWordIsAteAnion(blank + 1)) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The locant before the ring group of an ester names no place of the group's bond: the "
      "name gives neither an ester nor a cation for the anion (mesityl acetate, "
      "2-mesitylacetate)\n");
  return true;
}

}  // namespace XqIUPAC
