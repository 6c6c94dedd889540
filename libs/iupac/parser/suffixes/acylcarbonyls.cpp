// The carbonyl endings of the acids: the aldehyde, acyl and -yl groups
// (with a replacement's doubly bonded atom), the chalcogen acyl groups, the
// acyl halides and pseudohalides, the acyloxy group and the aldehyde's
// oximes and hydrazones.
#include "suffixes/acylrecipes.h"
#include "xqiupac/fragmentbuilders.h"
#include "xqiupac/parserfragments.h"
#include "xqiupac/parserwords_generated.h"

namespace XqIUPAC {

using XqChem::XqAtomBase;
using XqChem::XqMolBase;

AcylRecipe BuildCarbonylRecipe(AcylBuilder& b, TokenCode suffix, TokenCode modifier) {
  XqMolBase& mol = b.mol;
  Fragment& f = b.f;
  XqAtomBase* acyl = b.acyl;
  switch (suffix) {
    case Word::ALDEHYDE:
    case Word::OYL:
    case Word::YL: b.Doubly(modifier); break;
    case Word::OSELENOYL: b.On(acyl, 34, 2, 0); break;
    case Word::OTELLUROYL: b.On(acyl, 52, 2, 0); break;
    case Word::OTHIOYL: b.On(acyl, 16, 2, 0); break;
    case Word::AZIDE:
    case Word::BROMIDE:
    case Word::CHLORIDE:
    case Word::CYANIDE:
    case Word::FLUORIDE:
    case Word::IODIDE:
    case Word::ISOCYANATE:
    case Word::ISOCYANIDE:
    case Word::ISOSELENOCYANATE:
    case Word::ISOTELLUROCYANATE:
    case Word::ISOTHIOCYANATE: {
      XqAtomBase* group = BuildSubstituent(mol, suffix);
      if (!group) return AcylRecipe::Failed;
      b.Doubly(modifier);
      AddBond(mol, acyl, group, 1);
      break;
    }
    case Word::OXY: {
      b.Doubly(modifier);
      XqAtomBase* oxygen = b.On(acyl, 8, 1, 1);
      f.SetSlot(1, oxygen);
      break;
    }
    case Word::OXIME:
    case Word::ALDOXIME:
    case Word::HYDRAZONE:
    case Word::SELENOXIME:
    case Word::TELLUROXIME:
    case Word::THIOXIME: {
      // The aldehyde's oxime: C=N-OH, its N the E/Z position.
      FragmentPtr group =
          BuildFragment(mol, suffix == Word::ALDOXIME ? TokenCode{Word::OXIME} : suffix);
      XqAtomBase* nitrogen = group ? FirstAtom(*group) : nullptr;
      if (!nitrogen) return AcylRecipe::Failed;
      AddBond(mol, acyl, nitrogen, 2);
      MergeLocantMaps(0, *group, f, 0);
      f.SetLocant(Role::DoubleBond, nitrogen);
      break;
    }
    default: return AcylRecipe::NotMine;
  }
  return AcylRecipe::Built;
}

}  // namespace XqIUPAC
