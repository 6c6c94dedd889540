// Substituent prefixes: each builds its group and returns the attachment
// atom, which carries one extra hydrogen per bond the caller will make.
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/fragmentrows_generated.h"
#include "xqsystem/xqerror.h"

namespace XqIUPAC {

XqAtomBase* BuildSubstituent(XqMolBase& mol, unsigned token) {
  const NotationRow* row = FindSubstituentsRow(token);
  if (!row) {
    XqSystem::XqGlobalErrorHandler.Warning("No substituent for token %u", token);
    return nullptr;
  }
  switch (row->form) {
    case SubstituentsNotation:
      return BuildNotationRow(mol, *row, nullptr).ret;
    case SubstituentsChain: {
      FragmentPtr chain = BuildCarbonChain(mol, static_cast<std::uint32_t>(row->args[0]), false);
      return chain ? chain->Slot(1) : nullptr;
    }
    case SubstituentsPicryl: {
      FragmentPtr ring = BuildBenzeneRing(mol, 0);
      for (std::uint32_t k : {2u, 4u, 6u}) {
        XqAtomBase* group = BuildSubstituent(mol, static_cast<unsigned>(row->args[0]));
        AddBond(mol, ring->Slot(k), group, 1);
      }
      return ring->Slot(1);
    }
    default:
      return nullptr;
  }
}

}  // namespace XqIUPAC
