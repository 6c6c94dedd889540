// Groups of an ester word located by a letter. The number before an ester
// group names the acid group it takes ("glutamic acid 5-methyl ester"), and
// a chalcogen letter the acid group's own chalcogen ("ethanethioic acid
// S-ethyl ester"); a Greek letter or N names a carbon or the nitrogen of the
// acid's skeleton ("alpha-methyl" on the alpha carbon, "N-methyl" on the
// amino nitrogen), so the groups would become the acid's prefixes and the
// ester word would make no ester.
#include "salts/letterlocatedesters.h"

#include "xqchem/xqmolrange.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {

bool IsChalcogen(unsigned z) { return z == 8 || z == 16 || z == 34 || z == 52; }

// `atom` is a chalcogen of an acid group: a terminal chalcogen whose one
// neighbour carries another terminal chalcogen (C(=O)SH, C(=S)OH).
bool IsAcidGroupChalcogen(const XqChem::XqAtomBase& atom) {
  if (!IsChalcogen(atom.GetAtomicNum()) || atom.GetExplicitDegree() != 1) return false;
  for (const XqChem::XqAtomBase& central : XqChem::XqNbrsOf(atom))
    for (const XqChem::XqAtomBase& other : XqChem::XqNbrsOf(central))
      if (&other != &atom && IsChalcogen(other.GetAtomicNum()) && other.GetExplicitDegree() == 1)
        return true;
  return false;
}

// The locant names an atom of the acid's skeleton and no acid group.
bool NamesSkeletonAtom(LocantCode locant, const Fragment& acid) {
  if (IsRoleKey(locant)) return false;
  const std::uint32_t family = LocantFamilyOf(locant);
  if (family >= LocantFamily::Alpha && family <= LocantFamily::Epsilon) return true;
  if (family == LocantFamily::N) return true;
  if (family != LocantFamily::O && family != LocantFamily::S && family != LocantFamily::Se &&
      family != LocantFamily::Te) {
    return false;
  }
  const XqChem::XqAtomBase* atom = acid.GetAtom(locant);
  // An acid group without an oxygen (a carbodithioic acid on a ring): the
  // letter O would name the ring's ortho place.
  constexpr LocantCode kOrtho = 0x0b000000;
  if (!atom && (locant == kOxygenKey || locant == (kOxygenKey | 1)))
    return acid.HasLocant(kOrtho | (locant & 1));
  return atom && !IsAcidGroupChalcogen(*atom);
}

}  // namespace

bool ReportLetterLocatedEsterGroups(const PendingAttachment* records, const Fragment& acid) {
  if (!records) return false;
  for (const PendingAttachment* r = records; r; r = r->next)
    if (!r->atom || r->kind != 1 || !NamesSkeletonAtom(r->locant, acid)) return false;
  XqSystem::XqGlobalErrorHandler.Warning(
      "The letter locant before the group of \"ester\" names an atom of the acid, not one of its "
      "acid groups: each group of an ester takes the place of an acid group's hydrogen (give the "
      "number of the acid group's carbon, \"glutamic acid 5-benzyl ester\")\n");
  return true;
}

}  // namespace XqIUPAC
