// Mononuclear and chain parent hydrides of the element-stem tokens.
#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/fragmentrows_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

// Builds either a single atom or a singly bonded chain of n atoms from the element's row, whose
// hydrogen count applies unless the caller passes a nonzero one. The modifier's hydrogen and
// charge changes reach only the single atom.
FragmentPtr BuildElementHydride(XqMolBase& mol, unsigned token, unsigned modifier,
                                std::uint32_t n, std::uint32_t hydrogens) {
  const NotationRow* row = FindHydridesRow(token);
  if (!row) {
    XqSystem::XqGlobalErrorHandler.Warning("No element hydride for token %u", token);
    return nullptr;
  }
  const unsigned z = row->atoms[0].atomicNum;
  const unsigned h = hydrogens ? hydrogens : row->atoms[0].hydrogens;
  auto fragment = std::make_unique<Fragment>(n);
  // Zero also takes this branch and yields a fragment without atoms.
  if (n != 1) {
    for (std::uint32_t k = 1; k <= n; ++k) {
      XqAtomBase* atom = mol.NewAtom(z);
      atom->SetIntType(static_cast<int>(NumericLocant(k)));
      atom->SetImplicitHCount(h);
      fragment->m_atoms[k - 1] = atom;
      // The full hydrogen count is set before AddBond, which adjusts it for the new bond.
      if (k > 1) AddBond(mol, atom, fragment->m_atoms[k - 2], 1);
    }
    return fragment;
  }
  XqAtomBase* atom = mol.NewAtom(z);
  fragment->m_atoms[0] = atom;
  int hydrogenCount = static_cast<int>(h);
  int charge = 0;
  if (const NotationRow* change = FindHydridemodifiersRow(modifier)) {
    hydrogenCount += change->args[0];
    charge = change->args[1];
  }
  // The sum is signed so that a modifier can take hydrogens away: 3 with a change of -1 gives 2,
  // and a negative result is held at 0.
  atom->SetImplicitHCount(static_cast<unsigned>(hydrogenCount > 0 ? hydrogenCount : 0));
  atom->SetFormalCharge(charge);
  return fragment;
}

}  // namespace XqIUPAC
