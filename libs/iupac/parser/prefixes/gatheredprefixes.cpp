// Unlocated methylol groups of the trivial names of formaldehyde adducts all
// sit on one carbon: trimethylolpropane is 1,1,1-tris(hydroxymethyl)propane
// and dimethylolpropionic acid 2,2-bis(hydroxymethyl)propanoic acid. They
// take the first carbon of the parent that can carry them all; on a parent
// without such a carbon (dimethylolurea) they keep the usual spread.
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

bool IsGathered(const PendingAttachment* r) {
  return r->gathered && r->atom && r->kind == 1 && r->locant == Role::MostHydrogens;
}

}  // namespace

void GatherOnOneCarbon(XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                       const XqAtomBase* excluded, unsigned reserved) {
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next)
    if (IsGathered(r)) ++count;
  if (count < 2) return;
  XqAtomBase* target = nullptr;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan && !target; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || atom->GetAtomicNum() != 6) continue;
    const unsigned need = atom == excluded ? count + reserved : count;
    if (atom->GetImplicitHCount() >= need) target = atom;
  }
  if (!target) return;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!IsGathered(r)) continue;
    AddBond(mol, target, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace XqIUPAC
