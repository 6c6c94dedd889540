// Dichlorobenzene, benzenediol and cyclohexanedione are each sold as 1,2-,
// 1,3- and 1,4-isomers: unlocated copies of one group on a bare ring parent
// give no positions while the ring has more places than copies.
#include <algorithm>
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/nameparser.h"
#include "xqiupac/parsercleanup.h"
#include "xqiupac/parserfragments.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;

namespace {

// Whether two waiting groups are built alike as far as their first atom and
// its neighbours show: copies of one prefix or suffix are.
bool SameGroup(const XqAtomBase& a, const XqAtomBase& b) {
  auto shape = [](const XqAtomBase& atom) {
    std::vector<unsigned> keys;
    for (const XqChem::XqBondBase& bond : XqChem::XqBondsOf(atom)) {
      const XqAtomBase* nbr = bond.GetNbr(&atom);
      keys.push_back(nbr->GetAtomicNum() * 64 + bond.GetOrder() * 8 + nbr->GetImplicitHCount());
    }
    std::sort(keys.begin(), keys.end());
    return keys;
  };
  return a.GetAtomicNum() == b.GetAtomicNum() && a.GetFormalCharge() == b.GetFormalCharge() &&
         a.GetImplicitHCount() == b.GetImplicitHCount() && shape(a) == shape(b);
}

}  // namespace

bool IsUnlocatedCopiesOnRing(const Fragment& fragment, const PendingAttachment* list,
                             const XqAtomBase* excluded) {
  // A substituent (dichlorophenyl) and a parent whose unlocated groups go
  // first to a nitrogen with a hydrogen or another preferred atom keep their
  // readings; a ring nitrogen without one (pyridine) takes no group.
  if (excluded || fragment.m_preferredAtom || fragment.m_nPrimeAtom) return false;
  if (fragment.m_nAtom && fragment.m_nAtom->GetImplicitHCount() > 0) return false;
  // Nothing but unlocated copies of one group.
  unsigned count = 0;
  const PendingAttachment* first = nullptr;
  for (const PendingAttachment* r = list; r; r = r->next) {
    if (!r->atom) {
      if (r->kind == 5 || r->kind == 6) return false;  // hydro prefixes change the ring
      continue;
    }
    const bool unlocated = r->locant == Role::FirstWithHydrogens ||
                           r->locant == Role::LastWithHydrogens || r->locant == Role::MostHydrogens;
    if (!unlocated || r->gathered || (r->kind != 1 && r->kind != 2)) return false;
    if (first && (r->kind != first->kind || r->locant != first->locant ||
                  !SameGroup(*r->atom, *first->atom))) {
      return false;
    }
    if (!first) first = r;
    ++count;
  }
  if (count < 2) return false;
  const unsigned kind = first->kind;
  // Only ring atoms, and more of them free to take a group than copies.
  std::vector<const XqAtomBase*> atoms;
  const std::uint32_t scan = std::min(fragment.m_searchCount, fragment.SlotCount());
  for (std::uint32_t i = 0; i < scan; ++i) {
    const XqAtomBase* atom = fragment.m_atoms[i];
    if (!atom || std::find(atoms.begin(), atoms.end(), atom) != atoms.end()) continue;
    if (!AtomOnRing(*atom)) return false;
    atoms.push_back(atom);
  }
  // A bare ring: a group already on it (phenol, the esters of phthalate)
  // brings its own rules for where the copies go.
  for (const XqAtomBase* atom : atoms) {
    for (const XqAtomBase& nbr : XqChem::XqNbrsOf(*atom))
      if (std::find(atoms.begin(), atoms.end(), &nbr) == atoms.end()) return false;
  }
  const auto places = std::count_if(atoms.begin(), atoms.end(), [kind](const XqAtomBase* atom) {
    return atom->GetImplicitHCount() >= kind;
  });
  return places > static_cast<long>(count);
}

}  // namespace XqIUPAC
