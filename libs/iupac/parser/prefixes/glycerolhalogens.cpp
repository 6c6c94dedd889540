// Halogen prefixes with a locant on glycerol name its halohydrins: every
// carbon of glycerol bears a hydroxy, and "1-chloroglycerol" and
// "1,3-dichloroglycerol" are 3-chloropropane-1,2-diol and
// 1,3-dichloropropan-2-ol, the halogen in place of that carbon's hydroxy.
// Beside the hydroxy on the same carbon it would name a compound no chemist
// means. Amino and mercapto with a locant take a hydroxy's place the same
// way: "1-aminoglycerol" is 3-aminopropane-1,2-diol, "1-mercaptoglycerol"
// thioglycerol.
#include "prefixes/glycerolhydroxy.h"

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A lone atom of a prefix (chloro, bromo, amino, mercapto) with a locant of
// its own.
bool IsLocatedHalogenRecord(const PendingAttachment& r) {
  if (r.kind != 1 || !r.atom || r.atom->GetExplicitDegree() != 0) return false;
  if (r.locant == Role::FirstWithHydrogens || r.locant == Role::MostHydrogens) return false;
  const unsigned element = r.atom->GetAtomicNum();
  return element == 7 || element == 9 || element == 16 || element == 17 || element == 35 ||
         element == 53;
}

// The hydrogens the atom keeps in the hydroxy's place: NH2, SH, a halogen none.
unsigned HydrogensInPlace(unsigned element) {
  return element == 7 ? 2 : element == 16 ? 1 : 0;
}

}  // namespace

bool NameParser::HalogensForGlycerolHydroxyls() {
  NameScope& scope = *Scope();
  Fragment* f = m_fragment.get();
  if (!f) return true;
  for (PendingAttachment** list : {&scope.pending, &scope.resolved}) {
    for (PendingAttachment** link = list; *link;) {
      PendingAttachment* r = *link;
      if (!IsLocatedHalogenRecord(*r)) {
        link = &r->next;
        continue;
      }
      XqAtomBase* oxygen = HydroxyOxygenOn(FindAtomByLocant(r->locant, f, 1, nullptr, 0));
      if (!oxygen) {
        // A locant glycerol lacks, or a hydroxy another group took.
        XqSystem::XqGlobalErrorHandler.Warning(
            "A halogen on glycerol with no hydroxy at its locant to take the place of\n");
        return false;
      }
      XqAtomBase* halogen = r->atom;
      oxygen->SetAtomicNum(halogen->GetAtomicNum());
      oxygen->SetImplicitHCount(HydrogensInPlace(halogen->GetAtomicNum()));
      if (scope.marker == r) scope.marker = r->next;
      *link = r->next;
      r->next = nullptr;
      FreeAttachmentRecords(r);
      m_mol->DeleteAtom(halogen);
    }
  }
  return true;
}

}  // namespace XqIUPAC
