// Tetramethyldisiloxane is 1,1,3,3-tetramethyldisiloxane and
// tetramethyldisilane 1,1,2,2-tetramethyldisilane, as chemists write them:
// an even number of unlocated copies of one group on a parent of two like
// atoms is shared alike between them, not heaped on the first. Odd numbers
// (pentamethyldisiloxane) keep the usual fill.
#include <algorithm>
#include <array>

#include "xqchem/xqmolrange.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

namespace {

bool IsCentreElement(unsigned z) { return z == 14 || z == 32 || z == 50; }

bool IsLinkElement(unsigned z) { return z == 8 || z == 16 || z == 34 || z == 52; }

// The two centres of X-X or X-Y-X (X silicon, germanium or tin, Y a
// chalcogen), uncharged, with as many hydrogens each.
bool FindTwoCentres(const Fragment& fragment, std::array<XqAtomBase*, 2>& centres) {
  std::array<XqAtomBase*, 3> atoms{};
  unsigned n = 0;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom) continue;
    if (n == atoms.size() || atom->GetFormalCharge() != 0) return false;
    atoms[n++] = atom;
  }
  if (n == 2) {
    centres = {atoms[0], atoms[1]};
  } else if (n == 3 && IsLinkElement(atoms[1]->GetAtomicNum()) &&
             atoms[1]->GetImplicitHCount() == 0 && atoms[1]->GetExplicitValence() == 2 &&
             atoms[1]->IsConnected(atoms[0]) && atoms[1]->IsConnected(atoms[2])) {
    centres = {atoms[0], atoms[2]};
  } else {
    return false;
  }
  const unsigned z = centres[0]->GetAtomicNum();
  return IsCentreElement(z) && centres[1]->GetAtomicNum() == z &&
         centres[0]->GetImplicitHCount() == centres[1]->GetImplicitHCount() &&
         centres[0]->GetExplicitValence() == 1 && centres[1]->GetExplicitValence() == 1 &&
         (n == 3 || centres[0]->IsConnected(centres[1]));
}

}  // namespace

void ShareOnTwoCentres(XqMolBase& mol, Fragment& fragment, PendingAttachment* list,
                       const XqAtomBase* excluded) {
  if (excluded) return;
  std::array<XqAtomBase*, 2> centres{};
  if (!FindTwoCentres(fragment, centres)) return;
  // Every record a single-bonded group: located ones take their atom's
  // hydrogens first; unlocated ones are whole groups of an even number of
  // copies (the list holds a group's copies last to first).
  std::array<unsigned, 2> load{};
  unsigned shared = 0;
  const PendingAttachment* groupEnd = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom || r->kind != 1) return;
    if (r->locant > Role::EveryPosition) {
      XqAtomBase* atom = FindAtomByLocant(r->locant, &fragment, 1, nullptr, 0);
      if (atom != centres[0] && atom != centres[1]) return;
      ++load[atom == centres[0] ? 0 : 1];
      continue;
    }
    if (r->locant != Role::FirstWithHydrogens || !r->multiplied) return;
    if (!groupEnd) {
      if (r->copy + 1 != r->copies || r->copies % 2 != 0) return;
    } else if (r->copy + 1 != groupEnd->copy || r->copies != groupEnd->copies) {
      return;
    }
    groupEnd = r->copy == 0 ? nullptr : r;
    ++shared;
  }
  if (shared == 0 || groupEnd) return;
  for (unsigned i = 0; i < 2; ++i)
    if (centres[i]->GetImplicitHCount() < load[i] + shared / 2) return;
  unsigned turn = 0;
  for (PendingAttachment* r = list; r; r = r->next) {
    if (r->locant != Role::FirstWithHydrogens) continue;
    AddBond(mol, centres[turn], r->atom, 1);
    turn ^= 1u;
    r->atom = nullptr;  // bonded: the placement passes skip it
  }
}

}  // namespace XqIUPAC
