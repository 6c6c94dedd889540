// "methylmercapto" is the methylthio group, CH3-S-: a carbon group written
// straight before "mercapto" or "sulfhydryl" (no hyphen, blank or bracket
// between them) goes on the sulfur, as in "methylmercaptoacetic acid",
// "4-(methylmercapto)phenol" and "guanidinoethylmercaptosuccinic acid". Read
// as two prefixes the group and the SH would share one parent carbon, or the
// name fail, where every writer of such names means the thioether.
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

bool NameParser::MercaptoLinksWaitingGroup(const char* at, bool& ambiguous) {
  const NameScope& scope = *Scope();
  if (m_state != ParseState::Material || scope.multiplier > 1 || !scope.pending) return false;
  // The group's name or its closing bracket ends right before the word.
  const char before = at[-1];
  if (!(before >= 'A' && before <= 'Z') && !(before >= 'a' && before <= 'z') && before != ')' &&
      before != ']') {
    return false;
  }
  // Groups bonded to the sulfur by a carbon, or by the nitrogen of a
  // saturated ring ("morpholinylmercaptobenzothiazole", a sulfenamide); a
  // waiting group with the O or S locant of an ester names its place, not a
  // link.
  auto linking = [](const XqChem::XqAtomBase& atom) {
    return atom.GetAtomicNum() == 6 || (atom.GetAtomicNum() == 7 && !atom.IsAromatic() &&
                                        atom.GetFormalCharge() == 0 && AtomOnRing(atom));
  };
  unsigned groups = 0;
  bool unlocated = false;
  for (const PendingAttachment* r = scope.pending; r; r = r->next) {
    if (r->kind != 1 || !r->atom || !linking(*r->atom)) return false;
    const std::uint32_t family = LocantFamilyOf(r->locant);
    if (family == LocantFamily::O || family == LocantFamily::S) return false;
    if (IsRoleKey(r->locant)) unlocated = true;
    ++groups;
  }
  if (groups > 1 && unlocated) {
    // "dimethylmercaptopropionic acid": two methylthio groups, or two methyls
    // beside the mercapto group; their locants would say which
    // ("2,4-dimethylmercaptopyrimidine" is 2,4-bis(methylthio)pyrimidine).
    XqSystem::XqGlobalErrorHandler.Warning(
        "Unlocated copies of a group before mercapto name either its alkylthio groups or "
        "groups beside one mercapto group: write bis(methylthio) or the locants\n");
    ambiguous = true;
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
