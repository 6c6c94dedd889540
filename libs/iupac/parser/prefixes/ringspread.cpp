// As many unlocated groups as a ring has atoms to take them: one on each
// (hexamethylcyclohexane is 1,2,3,4,5,6-hexamethylcyclohexane, heptaphenyl-
// cycloheptane has a phenyl on every carbon). Gathered two to a carbon the
// groups would leave other ring atoms bare, which no such name means.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

// The scanned atoms of fragment, each once, when they close one ring: every
// atom bonded to two others of them.
bool ScannedAtomsFormOneRing(const std::vector<XqAtomBase*>& atoms) {
  if (atoms.size() < 3) return false;
  for (XqAtomBase* atom : atoms) {
    unsigned inRing = 0;
    for (XqChem::XqBondBase& bond : XqChem::XqBondsOf(*atom)) {
      XqAtomBase* nbr = bond.GetNbr(atom);
      if (std::find(atoms.begin(), atoms.end(), nbr) != atoms.end()) ++inRing;
    }
    if (inRing != 2) return false;
  }
  return true;
}

}  // namespace

void SpreadOverRingAtoms(XqMolBase& mol, const Fragment& fragment, PendingAttachment* list,
                         const XqAtomBase* excluded, unsigned reserved) {
  unsigned count = 0;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) continue;
    // Only a list of unlocated single-bonded groups.
    if (r->kind != 1 || r->locant != Role::FirstWithHydrogens) return;
    ++count;
  }
  // A parent whose unlocated groups go first to a nitrogen or another
  // preferred atom (tetramethyl-p-phenylenediamine) keeps that rule.
  if (count < 2 || fragment.m_preferredAtom || fragment.m_nAtom || fragment.m_nPrimeAtom) return;
  std::vector<XqAtomBase*> atoms;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (atom && std::find(atoms.begin(), atoms.end(), atom) == atoms.end()) atoms.push_back(atom);
  }
  if (!ScannedAtomsFormOneRing(atoms)) return;
  std::vector<XqAtomBase*> free;
  for (XqAtomBase* atom : atoms) {
    const unsigned need = atom == excluded ? 1 + reserved : 1;
    if (atom->GetImplicitHCount() >= need) free.push_back(atom);
  }
  if (free.size() != count) return;
  auto target = free.begin();
  for (PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) continue;
    AddBond(mol, *target++, r->atom, 1);
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace XqIUPAC
