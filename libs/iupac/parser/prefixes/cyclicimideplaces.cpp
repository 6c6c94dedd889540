// Unlocated groups before a cyclic imide. The imide nitrogen and the ring
// carbons both take a group, and the name of one group without a locant
// does not say which: "methylmaleimide" is sold as N-methylmaleimide and as
// citraconimide (3-methyl), "methylglutarimide" as the N-, 3- and
// 4-methyl imides, "nitrophthalimide" means the 3- or 4-nitro imide where
// the nitrogen, the first free place, would take it, and "aminophthalimide"
// the 3- or 4-amino imide as often as N-aminophthalimide. Usage fixes a few:
// the nitrogen of phthalimide takes one carbon group or one group through
// an oxygen or a halogen (N-methylphthalimide, N-hydroxyphthalimide), and
// succinimide has its own rule (imidenitrogengroups.cpp); copies of one
// group that take every ring hydrogen leave no choice
// ("tetrachlorophthalimide", "dimethylmaleimide").
#include "prefixes/cyclicimideplaces.h"

#include <initializer_list>
#include <vector>

#include "xqchem/xqmolrange.h"

#include "prefixes/ringcopiesbesidegroups.h"
#include "xqiupac/parserfragments.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// A group that phthalimide's nitrogen takes by usage: bonded through an
// oxygen, a halogen or a carbon without a double or triple bond to another
// element (not carboxy or cyano: "cyanophthalimide" is the 4-cyano imide).
bool IsImideNitrogenGroup(const XqAtomBase& atom) {
  const unsigned z = atom.GetAtomicNum();
  if (z == 8 || z == 9 || z == 17 || z == 35 || z == 53) return true;
  if (z != 6) return false;
  for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom))
    if (bond.GetOrder() >= 2 && !bond.IsAromatic() && bond.GetNbr(&atom)->GetAtomicNum() != 6)
      return false;
  return true;
}

}  // namespace

bool CyclicImidePrefixesPlaced(Fragment& imide, const NameScope& scope) {
  const XqAtomBase* nitrogen = imide.m_nAtom;
  if (!nitrogen || nitrogen->GetImplicitHCount() == 0) return true;
  const PendingAttachment* first = nullptr;
  unsigned count = 0;
  bool oneShape = true;
  for (const PendingAttachment* list : {scope.pending, scope.resolved}) {
    for (const PendingAttachment* r = list; r; r = r->next) {
      if (!r->atom) return true;  // hydro prefixes change the ring
      // A group on the nitrogen leaves the ring carbons to the rest
      // ("hydroxysulfosuccinimide", "N-methyl...").
      if (LocantFamilyOf(r->locant) == LocantFamily::N) return true;
      if (!IsUnlocatedRole(r->locant)) continue;
      if (r->kind != 1 || r->gathered) return true;
      if (!first) first = r;
      else if (oneShape) oneShape = GroupShapeKey(*r->atom) == GroupShapeKey(*first->atom);
      ++count;
    }
  }
  if (!first) return true;
  unsigned ringHydrogens = 0;
  for (const XqAtomBase* atom : RingSystemOf(*nitrogen))
    if (atom->GetAtomicNum() == 6) ringHydrogens += atom->GetImplicitHCount();
  if (ringHydrogens == 0 || (oneShape && count >= ringHydrogens)) return true;
  const bool nitrogenFirst = FindAtomByLocant(first->locant, &imide, 1, nullptr, 0) == nitrogen;
  if (count == 1 && nitrogenFirst && IsImideNitrogenGroup(*first->atom)) return true;
  // Copies that go to the ring carbons first have the rules of copies on a
  // chain or ring ("dimethylglutarimide").
  if (count > 1 && oneShape && !nitrogenFirst) return true;
  XqSystem::XqGlobalErrorHandler.Warning(
      "An unlocated group before a cyclic imide may sit on its nitrogen or on a ring carbon: "
      "write its locant (N-methylmaleimide, 3-methylmaleimide, 4-nitrophthalimide)\n");
  return false;
}

}  // namespace XqIUPAC
