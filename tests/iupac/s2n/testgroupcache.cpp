// A stand-in for the engine's group prefix cache, linked into the test
// programs only while the library has none: it knows the keys "*C", "*CC",
// "*CCC" and "*c1ccccc1" (methyl, ethyl, propyl, phenyl; flags 1110) and
// answers false with the placeholder "BLAH" (flags 1110) for every other
// group.
#include <vector>

#include "xqchem/xqmolrange.h"
#include "xqiupac/groupcache.h"

namespace XqIUPAC {

namespace {

// The key of the few groups this stand-in knows, or the empty text.
std::string KnownKey(const NamingState& state, XqChem::XqAtomBase& p, XqChem::XqAtomBase& x) {
  XqChem::XqBondBase* link = p.GetBond(&x);
  if (link == nullptr || link->GetOrder() != 1) return {};
  std::vector<XqChem::XqAtomBase*> atoms{&x};
  std::vector<bool> seen(state.atomLimit, false);
  seen[p.GetIndex()] = seen[x.GetIndex()] = true;
  for (std::size_t i = 0; i < atoms.size(); ++i)
    for (XqChem::XqAtomBase& n : XqChem::XqNbrsOf(*atoms[i]))
      if (!seen[n.GetIndex()]) {
        seen[n.GetIndex()] = true;
        atoms.push_back(&n);
      }
  for (XqChem::XqAtomBase* a : atoms)
    if (a->GetAtomicNum() != 6 || a->GetFormalCharge() != 0) return {};
  const bool aromatic = x.IsAromatic();
  if (atoms.size() == 6 && aromatic) {
    for (XqChem::XqAtomBase* a : atoms)
      if (!a->IsAromatic() || a->GetExplicitDegree() > 2 + (a == &x ? 1u : 0u)) return {};
    return "*c1ccccc1";
  }
  if (aromatic || x.IsInRing()) return {};
  if (atoms.size() == 1 && x.GetImplicitHCount() == 3) return "*C";
  if (atoms.size() == 2 && x.GetExplicitDegree() == 2 && atoms[1]->GetImplicitHCount() == 3) return "*CC";
  if (atoms.size() == 3 && x.GetExplicitDegree() == 2 && atoms[1]->GetExplicitDegree() == 2 &&
      atoms[2]->GetImplicitHCount() == 3 && x.GetImplicitHCount() == 2)
    return "*CCC";
  return {};
}

}  // namespace

bool CacheFunctionalGroup(NamingState& state, XqChem::XqAtomBase& p, XqChem::XqAtomBase& x, GroupPrefix& out) {
  const std::string key = KnownKey(state, p, x);
  out.smiles = key;
  out.simpleMultiplier = 1;
  out.noEnclosure = 1;
  out.parentheses = 1;
  out.encloseMultiplied = 0;
  if (key == "*C") out.prefix = "methyl";
  else if (key == "*CC") out.prefix = "ethyl";
  else if (key == "*CCC") out.prefix = "propyl";
  else if (key == "*c1ccccc1") out.prefix = "phenyl";
  else {
    out.prefix = "BLAH";
    return false;
  }
  return true;
}

}  // namespace XqIUPAC
