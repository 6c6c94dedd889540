// Salt and adduct components written as separate words: unbonded pieces of
// the molecule, ionic or, without the ionic flag, with their negative
// charges turned into hydrogens.
#include <vector>

#include "xqchem/xqmolbase.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/fragmentrows_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

namespace {
// A negative charge c becomes |c| more hydrogens.
void Protonate(XqAtomBase* atom) {
  int charge = atom->GetFormalCharge();
  if (charge >= 0) return;
  atom->SetImplicitHCount(atom->GetImplicitHCount() + static_cast<unsigned>(-charge));
  atom->SetFormalCharge(0);
}
}  // namespace

bool BuildIon(XqMolBase& mol, unsigned token, bool ionic) {
  const NotationRow* row = FindIonsRow(token);
  if (!row) {
    XqSystem::XqGlobalErrorHandler.Warning("No ion for token %u", token);
    return false;
  }
  switch (row->form) {
    case IonsNotation: {
      XqAtomBase* made[32];
      std::vector<XqAtomBase*> heap;
      XqAtomBase** atoms = made;
      if (row->atomCount > 32) {
        heap.resize(row->atomCount);
        atoms = heap.data();
      }
      BuildNotationRow(mol, *row, nullptr, atoms);
      if (!ionic)
        for (std::uint16_t i = 0; i < row->atomCount; ++i) Protonate(atoms[i]);
      return true;
    }
    case IonsGroupAnion: {
      FragmentPtr fragment = BuildFragment(mol, token);
      if (!fragment) return false;
      if (!ionic && fragment->m_groupAtom1) {
        fragment->m_groupAtom1->SetImplicitHCount(1);
        fragment->m_groupAtom1->SetFormalCharge(0);
      }
      return true;
    }
    case IonsFirstAnion: {
      FragmentPtr fragment = BuildFragment(mol, token);
      if (!fragment) return false;
      if (ionic) return true;
      for (XqAtomBase* atom : fragment->m_atoms) {
        if (!atom || atom->GetFormalCharge() >= 0) continue;
        atom->SetImplicitHCount(static_cast<unsigned>(-atom->GetFormalCharge()));
        atom->SetFormalCharge(0);
        break;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace XqIUPAC
